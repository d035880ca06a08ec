// pen.cpp -- cosmetic pens: a solid one-pixel line or none.
#include "objects.h"

using namespace gdi;

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
    // Wider pens are geometric (round ends, centred on the outline) and the game never asks for one.
    if ((style != PS_SOLID && style != PS_NULL) || width < 0 || (style == PS_SOLID && width > 1)) return nullptr;
    Pen* p = Make<Pen>(true);
    p->style = style;
    p->color = color & 0xFFFFFF;
    return p->handle;
}
