// gui_resources.cpp -- GetGuiResources, a USER32 call, over GDI's count of live objects; and the
// GetCurrentProcess handle (KERNEL32's) that it takes.
#include <windows.h>

#include "gdi/handles.h"

HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)); }

DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags) {
    if (process != GetCurrentProcess() || flags != GR_GDIOBJECTS) return 0;
    return gdi::Handles::Counted();
}
