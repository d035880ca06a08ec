// versioninfo.h -- compiles a VERSIONINFO statement into the binary VS_VERSIONINFO layout.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rc2table {

// The fixed part (VS_FIXEDFILEINFO) as the script states it.
struct FixedFileInfo {
    uint16_t fileVersion[4] = {0, 0, 0, 0};
    uint16_t productVersion[4] = {0, 0, 0, 0};
    uint32_t fileFlagsMask = 0;
    uint32_t fileFlags = 0;
    uint32_t fileOs = 0;
    uint32_t fileType = 0;
    uint32_t fileSubtype = 0;
};

// A BLOCK (children only) or a VALUE (text or binary data, no children).
struct VersionNode {
    std::string key;
    bool isText = false;
    std::u16string text;          // without its terminating zero
    std::vector<uint8_t> binary;  // little-endian words and double words as written
    std::vector<VersionNode> children;
};

// A version block that cannot be written: a key that is not UTF-8, or a structure over 64 KiB.
class VersionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole resource: VS_VERSION_INFO with the fixed part, then the top-level blocks. Every structure
// starts on a 32-bit boundary; keys and text values are UTF-16 with a terminating zero; a text value's
// length counts UTF-16 units including that zero, a binary value's counts bytes. Throws VersionError.
std::vector<uint8_t> CompileVersionInfo(const FixedFileInfo& fixed, const std::vector<VersionNode>& blocks);

// UTF-8 to UTF-16; false for malformed input.
bool Utf8ToUtf16(const std::string& in, std::u16string* out);

}  // namespace rc2table
