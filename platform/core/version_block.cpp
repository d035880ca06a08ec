// version_block.cpp -- reads the product version from the fixed part of a version block.
#include "version_block.h"

#include <cstdint>

namespace core {

namespace {

constexpr uint32_t kFixedSignature = 0xFEEF04BD;

uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const unsigned char* p) { return U16(p) | (U16(p + 2) << 16); }

}  // namespace

bool ProductVersion(const unsigned char* data, size_t size, std::string* out) {
    // The block's header: length, value length, type, then its UTF-16 key up to a zero, padded to 4 bytes.
    if (data == nullptr || size < 6) return false;
    size_t at = 6;
    while (at + 1 < size && U16(data + at) != 0) at += 2;
    at = (at + 2 + 3) & ~size_t{3};
    const size_t valueLength = U16(data + 2);
    if (valueLength < 24 || at + 24 > size || U32(data + at) != kFixedSignature) return false;
    const uint32_t ms = U32(data + at + 16);
    const uint32_t ls = U32(data + at + 20);
    *out = std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) + "." +
           std::to_string(ls & 0xFFFF);
    return true;
}

}  // namespace core
