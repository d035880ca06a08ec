// dc.cpp -- memory device contexts and the attributes every DC carries.
#include "dc.h"

#include "stock.h"

namespace gdi {

// Leaves all four slots null, and a second call is harmless because the swaps skip null slots. A
// memory DC must then be reset or destroyed before any drawing, since DcSurface dereferences its
// bitmap.
void ReleaseSelections(Dc* dc) {
    SwapBitmap(dc, nullptr);
    SwapSelection(dc->pen, static_cast<Pen*>(nullptr));
    SwapSelection(dc->brush, static_cast<Brush*>(nullptr));
    SwapSelection(dc->font, static_cast<Font*>(nullptr));
}

void ResetDc(Dc* dc, bool memory) {
    ReleaseSelections(dc);
    // A paint DC keeps a null bitmap here, because DcSurface takes its pixels from target instead.
    if (memory) SwapBitmap(dc, StockBitmap());
    SwapSelection(dc->pen, StockPen(BLACK_PEN));
    SwapSelection(dc->brush, StockBrush(WHITE_BRUSH));
    SwapSelection(dc->font, StockFont(SYSTEM_FONT));
    dc->bkColor = 0xFFFFFF;
    dc->textColor = 0x000000;
    dc->bkMode = OPAQUE;
    dc->textAlign = TA_TOP | TA_LEFT;
    // Under this default a shrinking StretchBlt ANDs the merged pixels, so dark ones win.
    dc->stretchMode = BLACKONWHITE;
}

}  // namespace gdi

using namespace gdi;

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    // Every DC of the layer has the screen's format, so any valid reference (or none) gives the same kind.
    if (hdc != nullptr && LiveDc(hdc) == nullptr) return nullptr;
    Dc* dc = Make<Dc>(true);
    ResetDc(dc, true);
    return dc->handle;
}

BOOL WINAPI DeleteDC(HDC hdc) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr || dc->isPaintDC) return FALSE;  // the paint DC is given back with EndPaint
    // Must come before Destroy: otherwise the selected bitmap's selectedIn would still name this
    // DC, and the pen, brush and font counts would stay one too high.
    ReleaseSelections(dc);
    Destroy(dc);
    return TRUE;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr) return CLR_INVALID;
    const COLORREF old = dc->bkColor;
    // Dropping the top byte means a stored colour can never equal CLR_INVALID (0xFFFFFFFF), so
    // callers can tell a returned colour from a failure.
    dc->bkColor = color & 0xFFFFFF;
    return old;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    Dc* dc = LiveDc(hdc);
    return dc ? dc->bkColor : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr) return CLR_INVALID;
    const COLORREF old = dc->textColor;
    dc->textColor = color & 0xFFFFFF;
    return old;
}

COLORREF WINAPI GetTextColor(HDC hdc) {
    Dc* dc = LiveDc(hdc);
    return dc ? dc->textColor : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    Dc* dc = LiveDc(hdc);
    // Zero can signal failure because TRANSPARENT is 1 and OPAQUE is 2.
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    const int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

int WINAPI GetBkMode(HDC hdc) {
    Dc* dc = LiveDc(hdc);
    return dc ? dc->bkMode : 0;
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    Dc* dc = LiveDc(hdc);
    // TA_CENTER (6) includes the TA_RIGHT bit (2), and TA_BASELINE (24) includes TA_BOTTOM (8), so
    // each serves as the mask of its whole field. A lone 4 or 16 passes the mask but matches no
    // alignment and is refused, as is TA_UPDATECP (1).
    const UINT horizontal = align & TA_CENTER;
    const UINT vertical = align & TA_BASELINE;
    const bool known = (align & ~UINT(TA_CENTER | TA_BASELINE)) == 0 &&
                       (horizontal == TA_LEFT || horizontal == TA_RIGHT || horizontal == TA_CENTER) &&
                       (vertical == TA_TOP || vertical == TA_BOTTOM || vertical == TA_BASELINE);
    // Zero is a valid alignment (TA_TOP | TA_LEFT), so failure needs GDI_ERROR.
    if (dc == nullptr || !known) return GDI_ERROR;
    const UINT old = dc->textAlign;
    dc->textAlign = align;
    return old;
}

UINT WINAPI GetTextAlign(HDC hdc) {
    Dc* dc = LiveDc(hdc);
    return dc ? dc->textAlign : GDI_ERROR;
}

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
    Dc* dc = LiveDc(hdc);
    // HALFTONE is refused too, leaving the mode unchanged.
    if (dc == nullptr || (mode != BLACKONWHITE && mode != WHITEONBLACK && mode != COLORONCOLOR)) return 0;
    const int old = dc->stretchMode;
    dc->stretchMode = mode;
    return old;
}

int WINAPI GetStretchBltMode(HDC hdc) {
    Dc* dc = LiveDc(hdc);
    return dc ? dc->stretchMode : 0;
}
