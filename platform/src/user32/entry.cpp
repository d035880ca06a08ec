// entry.cpp -- the program's main(): hands over to the game's WinMain as the system's start-up code does.
#include <windows.h>

// The program's module handle: distinct and non-null, as the system's start-up code passes it.
struct HINSTANCE__ {
    int unused;
};

int main() {
    static HINSTANCE__ module;
    static char emptyCommandLine[] = "";
    return WinMain(&module, nullptr, emptyCommandLine, SW_SHOWDEFAULT);
}
