// timeapi.h -- the multimedia millisecond clock.
#pragma once

#include "types.h"

// Milliseconds since the layer started, as an unsigned 32-bit count that wraps after about 49.7 days.
DWORD WINAPI timeGetTime(void);
