// picture.h -- the real-window tests' questions about pictures, answered by our own readers instead of an image
// tool's printed wording: screenshots and icons as PNG files, and the Windows icon file's images.
#pragma once

#include "png.h"

#include <string>

namespace qvpicture {

struct Rect {
    int w = 0, h = 0, x = 0, y = 0;
};

// Reads a rectangle written WxH+X+Y; false unless it is one and lies inside a WIDTH x HEIGHT picture.
bool ParseRect(const char* text, int width, int height, Rect* r);

// Reads a PNG file, or the Nth image of an .ico file named as FILE[N]. On failure returns false and says why.
bool Load(const std::string& name, PngPicture* out, std::string* why);

// Runs one picture subcommand (argv[1] and its arguments), printing its answer; the exit status, 2 for a
// command it does not know or a bad argument.
int Command(int argc, char** argv);

}  // namespace qvpicture
