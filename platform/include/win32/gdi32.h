// gdi32.h -- GDI objects, copies, pixels, shapes and text (the software GDI fills this in).
#pragma once

#include "types.h"

#define NULL_BRUSH 5
HGDIOBJ WINAPI GetStockObject(int object);
