// entry.cpp -- the program's main(): the layer's options first, then the game's WinMain as the system's
// start-up code calls it.
#include <windows.h>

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
    return layer::Finish(WinMain(&module, nullptr, emptyCommandLine, SW_SHOWDEFAULT));
}
