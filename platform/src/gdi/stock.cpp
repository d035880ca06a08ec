// stock.cpp -- the stock objects, entered into the handle table uncounted, as the system does not count them.
#include "stock.h"

namespace gdi {

namespace {

struct Stock {
    Bitmap bitmap;
    Brush brushes[6];  // WHITE, LTGRAY, GRAY, DKGRAY, BLACK, NULL
    Pen pens[3];       // WHITE, BLACK, NULL
    Font systemFont;
    Font guiFont;

    Stock() {
        bitmap.stock = true;
        bitmap.surface.Allocate(1, 1, true);
        static const COLORREF kBrushColours[5] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
        for (int i = 0; i < 6; ++i) {
            brushes[i].stock = true;
            brushes[i].hollow = (i == NULL_BRUSH);
            brushes[i].color = (i < 5) ? kBrushColours[i] : 0;
        }
        for (Pen& p : pens) p.stock = true;
        pens[0].color = 0xFFFFFF;
        pens[1].color = 0x000000;
        pens[2].style = PS_NULL;
        systemFont.stock = true;
        guiFont.stock = true;
        Enter(&bitmap, false);
        for (Brush& b : brushes) Enter(&b, false);
        for (Pen& p : pens) Enter(&p, false);
        Enter(&systemFont, false);
        Enter(&guiFont, false);
    }
};

// Never destroyed: handles may still be used while other statics are torn down at exit.
Stock& StockObjects() {
    static Stock* stock = new Stock;
    return *stock;
}

}  // namespace

Bitmap* StockBitmap() { return &StockObjects().bitmap; }
Pen* StockPen(int index) { return &StockObjects().pens[index - WHITE_PEN]; }
Brush* StockBrush(int index) { return &StockObjects().brushes[index]; }
Font* StockFont(int index) { return index == DEFAULT_GUI_FONT ? &StockObjects().guiFont : &StockObjects().systemFont; }

}  // namespace gdi
