// main.cpp -- qv_fontfile: prints the file and the face index of the font that the desktop's text draws with
// (the layer's own fontconfig look-up, font_file_fontconfig.cpp), one a line, so that the browser build subsets
// that very face.
#include "font_file.h"

#include <cstdio>
#include <string>

int main() {
    std::string file;
    int index = 0;
    if (!gdi::FindFontFile(&file, &index)) {
        std::fprintf(stderr, "qv_fontfile: %s\n", gdi::NoFontFileReason());
        return 1;
    }
    std::printf("%s\n%d\n", file.c_str(), index);
    return 0;
}
