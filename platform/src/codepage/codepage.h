// codepage.h -- the layer's ANSI code page, CP949: what the game's "A" calls pass as text.
#pragma once

#include <cstddef>
#include <string>

// Decodes CP949 bytes; a byte sequence that is not valid CP949 becomes U+FFFD and decoding goes on.
std::u32string Cp949ToUtf32(const char* bytes, size_t length);
std::string Cp949ToUtf8(const char* bytes, size_t length);
std::string Utf32ToUtf8(const std::u32string& text);
