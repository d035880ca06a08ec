// time.cpp -- timeGetTime: the backend's millisecond clock, wrapping at 2^32 as the system's does.
#include <windows.h>

#include "backend.h"

DWORD WINAPI timeGetTime(void) { return backend::Ticks(); }
