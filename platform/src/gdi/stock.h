// stock.h -- the stock objects: made with the first one asked for, never deleted.
#pragma once

#include "objects.h"

namespace gdi {

// The 1 x 1 monochrome bitmap of a new memory DC.
Bitmap* StockBitmap();
// By GetStockObject's index: WHITE_PEN ... NULL_PEN, WHITE_BRUSH ... NULL_BRUSH, SYSTEM_FONT or DEFAULT_GUI_FONT.
Pen* StockPen(int index);
Brush* StockBrush(int index);
Font* StockFont(int index);

}  // namespace gdi
