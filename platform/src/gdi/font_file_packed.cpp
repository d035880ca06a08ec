// font_file_packed.cpp -- the page's font file: the subset of the desktop's face that the build packs with the
// page, at QV_PACKED_FONT (cmake/FontSubset.cmake names the path for the build and for this file alike).
#include "font_file.h"

#include <cstdio>

#ifndef QV_PACKED_FONT
#error "QV_PACKED_FONT: the path of the packed font, set by the build"
#endif

bool gdi::FindFontFile(std::string* file, int* index) {
    // Opened here only to tell a missing file from an unreadable face: FreeType opens it again.
    std::FILE* f = std::fopen(QV_PACKED_FONT, "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    *file = QV_PACKED_FONT;
    *index = 0;
    return true;
}

const char* gdi::NoFontFileReason() { return "the font packed with the page (" QV_PACKED_FONT ") is missing"; }
