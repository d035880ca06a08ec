// codepage.cpp -- CP949 decoding through the C library's iconv.
#include "codepage.h"

#include <iconv.h>

#include <cstdint>

namespace {

// Decodes one CP949 character (one or two bytes) at p; returns its length, or 0 when invalid.
size_t DecodeOne(iconv_t cd, const char* p, size_t avail, char32_t* out) {
    // One byte is tried before two: a lead byte on its own is an incomplete sequence, which iconv
    // reports as an error, so the second pass adds its trail byte.
    for (size_t len = 1; len <= 2 && len <= avail; ++len) {
        // Puts the shared converter back in its initial state, so a failed attempt cannot affect
        // the next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {p[0], len > 1 ? p[1] : '\0'};
        char* inPtr = in;
        size_t inLeft = len;
        uint32_t cp = 0;
        char* outPtr = reinterpret_cast<char*>(&cp);
        size_t outLeft = sizeof(cp);
        // Success needs the whole input consumed and all four output bytes filled, which is
        // exactly one UTF-32 character.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0 && outLeft == 0) {
            *out = static_cast<char32_t>(cp);
            return len;
        }
    }
    return 0;
}

}  // namespace

std::u32string Cp949ToUtf32(const char* bytes, size_t length) {
    std::u32string text;
    // One converter for the process: the layer runs on one thread.
    static iconv_t cd = iconv_open("UTF-32LE", "CP949");
    size_t i = 0;
    while (i < length) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        // ASCII bypasses iconv, so it still decodes when the converter could not be opened; every
        // other byte then becomes U+FFFD.
        if (b < 0x80) {
            text.push_back(b);
            ++i;
            continue;
        }
        char32_t c = 0;
        const size_t used = (cd == reinterpret_cast<iconv_t>(-1)) ? 0 : DecodeOne(cd, bytes + i, length - i, &c);
        if (used == 0) {
            text.push_back(U'\uFFFD');
            // Skips just the bad byte, so the one after it gets its own chance: 0x81 0x20 gives
            // U+FFFD and then a space.
            ++i;
        } else {
            text.push_back(c);
            i += used;
        }
    }
    return text;
}

std::string Utf32ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+AC00 becomes EA B0 80.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Invalid input bytes therefore come out as EF BF BD, the UTF-8 form of U+FFFD.
std::string Cp949ToUtf8(const char* bytes, size_t length) { return Utf32ToUtf8(Cp949ToUtf32(bytes, length)); }
