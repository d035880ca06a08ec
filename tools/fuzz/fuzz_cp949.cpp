// fuzz_cp949.cpp -- libFuzzer entry: the CP949 decoder on any bytes, held to what codepage.h promises.
#include "codepage/codepage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool promise) {
    if (!promise) std::abort();
}

// Decodes well-formed UTF-8 (as our encoder writes it); false on anything else.
bool DecodeUtf8(const std::string& s, std::u32string* out) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kMin[len]) return false;
        out->push_back(c);
        i += len;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::u32string text = Cp949ToUtf32(bytes, size);
    // One or two bytes per character, so never more characters than bytes and never fewer than half.
    Check(text.size() <= size && text.size() * 2 >= size);
    bool allAscii = true;
    for (size_t i = 0; i < size; ++i) allAscii = allAscii && data[i] < 0x80;
    if (allAscii) Check(text == std::u32string(data, data + size));
    for (char32_t c : text) Check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
    // Invalid bytes become U+FFFD and decoding goes on: a line feed, which is never part of a two-byte
    // character, splits the text exactly where it stands.
    const size_t half = size / 2;
    const std::string joined = std::string(bytes, half) + "\n" + std::string(bytes + half, size - half);
    Check(Cp949ToUtf32(joined.data(), joined.size()) ==
          Cp949ToUtf32(bytes, half) + U"\n" + Cp949ToUtf32(bytes + half, size - half));
    // The UTF-8 form is well formed and says the same; decoding keeps no state from one call to the next.
    const std::string utf8 = Cp949ToUtf8(bytes, size);
    std::u32string back;
    Check(DecodeUtf8(utf8, &back) && back == text);
    Check(Cp949ToUtf32(bytes, size) == text);
    return 0;
}
