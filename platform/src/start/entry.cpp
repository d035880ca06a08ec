// entry.cpp -- the program's main(): the layer's options first, then the game's WinMain as the system's
// start-up code calls it.
#include <windows.h>

#include <cstdlib>

#include "layer_start.h"

// The program's module handle: distinct and non-null, as the system's start-up code passes it.
struct HINSTANCE__ {
    int unused;
};

int main(int argc, char** argv) {
    int status = 0;
    if (!layer::Start(argc, argv, &status)) return status;
    static HINSTANCE__ module;
    static char emptyCommandLine[] = "";
    status = layer::Finish(WinMain(&module, nullptr, emptyCommandLine, SW_SHOWDEFAULT));
#ifdef __EMSCRIPTEN__
    // In a page, main() has given the browser its turns many times over, and returns to no caller that would end
    // the program with its status: the page learns it from exit().
    std::exit(status);
#endif
    return status;
}
