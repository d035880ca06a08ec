// versioninfo.cpp -- VS_VERSIONINFO in the binary form that resource compilers write.
#include "versioninfo.h"

namespace rc2table {
namespace {

void PutWord(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

// Low word first, and PutWord puts the low byte first, so 0xFEEF04BD is stored as BD 04 EF FE on
// any host.
void PutDword(std::vector<uint8_t>& b, uint32_t v) {
    PutWord(b, v & 0xffff);
    PutWord(b, v >> 16);
}

// Overwrites a word already in the buffer, for lengths known only after the content is written.
// Taking size_t lets an oversized length throw here, where PutWord would silently drop the high
// bits.
void SetWord(std::vector<uint8_t>& b, size_t at, size_t v) {
    if (v > 0xffff) throw VersionError("version block larger than 64 KiB");
    b[at] = static_cast<uint8_t>(v & 0xff);
    b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
}

// Counts from the start of the buffer, so it gives correct boundaries only while the buffer holds
// the resource from its first byte.
void Align4(std::vector<uint8_t>& b) {
    while (b.size() % 4 != 0) b.push_back(0);
}

void PutKey(std::vector<uint8_t>& b, const std::string& key) {
    std::u16string wide;
    if (!Utf8ToUtf16(key, &wide)) throw VersionError("version key is not UTF-8: " + key);
    for (char16_t c : wide) PutWord(b, c);
    PutWord(b, 0);
}

// Header, key, value, children; wLength ends with the last byte written (no trailing padding),
// while each child starts aligned inside its parent.
void EmitNode(std::vector<uint8_t>& b, const VersionNode& n) {
    // Children append to the same buffer, so the node's start must be kept for patching its length
    // at the end. From an aligned start, key "A" with text "ab" takes 6 header bytes, 4 for the
    // key, 2 of padding and 6 of text: wLength is 18, the value length 3.
    size_t start = b.size();
    PutWord(b, 0);
    size_t valueLength = 0;  // blocks carry no value
    if (n.children.empty()) valueLength = n.isText ? n.text.size() + 1 : n.binary.size();
    PutWord(b, 0);
    SetWord(b, start + 2, valueLength);
    PutWord(b, n.isText || !n.children.empty() ? 1 : 0);
    PutKey(b, n.key);
    Align4(b);
    if (n.children.empty()) {
        if (n.isText) {
            for (char16_t c : n.text) PutWord(b, c);
            PutWord(b, 0);
        } else {
            b.insert(b.end(), n.binary.begin(), n.binary.end());
        }
    }
    for (const VersionNode& child : n.children) {
        // This padding precedes the child's start, so it counts in the parent's length but not in
        // the child's or its preceding sibling's.
        Align4(b);
        EmitNode(b, child);
    }
    SetWord(b, start, b.size() - start);
}

}  // namespace

std::vector<uint8_t> CompileVersionInfo(const FixedFileInfo& f, const std::vector<VersionNode>& blocks) {
    std::vector<uint8_t> b;
    PutWord(b, 0);
    PutWord(b, 52);  // sizeof(VS_FIXEDFILEINFO)
    PutWord(b, 0);   // binary value
    // The 6 header bytes and 32 key bytes end at 38; padding moves the fixed part to 40, and its
    // 13 double words end at 92.
    PutKey(b, "VS_VERSION_INFO");
    Align4(b);
    PutDword(b, 0xFEEF04BDu);  // signature
    PutDword(b, 0x00010000u);  // structure version 1.0
    // Widened before the shift because uint16_t would promote to signed int. Version 1,2,3,4 gives
    // 0x00010002, then 0x00030004.
    PutDword(b, (uint32_t{f.fileVersion[0]} << 16) | f.fileVersion[1]);
    PutDword(b, (uint32_t{f.fileVersion[2]} << 16) | f.fileVersion[3]);
    PutDword(b, (uint32_t{f.productVersion[0]} << 16) | f.productVersion[1]);
    PutDword(b, (uint32_t{f.productVersion[2]} << 16) | f.productVersion[3]);
    PutDword(b, f.fileFlagsMask);
    PutDword(b, f.fileFlags);
    PutDword(b, f.fileOs);
    PutDword(b, f.fileType);
    PutDword(b, f.fileSubtype);
    PutDword(b, 0);  // file date, never set by scripts
    PutDword(b, 0);
    for (const VersionNode& block : blocks) {
        Align4(b);
        EmitNode(b, block);
    }
    SetWord(b, 0, b.size());
    return b;
}

// On failure, out keeps the units decoded before the malformed sequence.
bool Utf8ToUtf16(const std::string& in, std::u16string* out) {
    out->clear();
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        uint32_t cp;
        size_t extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xe0) == 0xc0) {
            cp = c & 0x1f;
            extra = 1;
        } else if ((c & 0xf0) == 0xe0) {
            cp = c & 0x0f;
            extra = 2;
        } else if ((c & 0xf8) == 0xf0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // Checked before the loop reads ahead, so a sequence cut off by the end of the string
        // fails.
        if (i + extra >= in.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Smallest code point for each count of continuation bytes, which rejects overlong forms:
        // C0 80 decodes to 0, below 0x80.
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        // Above the 16-bit range a surrogate pair is needed: U+1F600 leaves 0xF600, giving D83D
        // DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out->push_back(static_cast<char16_t>(0xd800 + (cp >> 10)));
            out->push_back(static_cast<char16_t>(0xdc00 + (cp & 0x3ff)));
        } else {
            out->push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace rc2table
