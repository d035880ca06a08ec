// font_file.h -- where the one system font's file is: the seam between text (FreeType) and the platform's way
// of finding fonts. The desktop asks fontconfig (font_file_fontconfig.cpp); the page has its subset font packed
// beside it (font_file_packed.cpp). A program links one of them.
#pragma once

#include <string>

namespace gdi {
// The file and face index of the Korean-capable scalable face that text draws with; false when there is none.
bool FindFontFile(std::string* file, int* index);
// Why there is none, for the one warning, with what would bring one.
const char* NoFontFileReason();
}  // namespace gdi
