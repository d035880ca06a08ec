// windows.h -- our Win32 subset for Linux: only what the game calls. See docs/win32-subset.md.
// On Windows the game includes the SDK's windows.h instead; this folder is not on that include path.
#pragma once

#include "win32/types.h"
#include "win32/user32.h"
#include "win32/gdi32.h"
#include "win32/msimg32.h"
#include "win32/timeapi.h"
#include "win32/mmsystem.h"
