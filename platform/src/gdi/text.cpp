// text.cpp -- TextOutA in the one system font: a Korean-capable face (its file from font_file.h), rendered by
// FreeType to one-bit glyphs in a 16-pixel cell, as a system bitmap font draws.
#include "text.h"

#include "colour.h"
#include "dc.h"
#include "font_file.h"
#include "codepage/codepage.h"
#include "text_report.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCellHeight = 16;

struct Glyph {
    int advance = 0;
    int left = 0;  // from the pen position to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int height = 0;
    // The ink, as runs of drawn pixels along each row: drawing walks these, never the blank pixels.
    struct Run {
        int row, col, n;
    };
    std::vector<Run> runs;
};

struct Typeface {
    bool looked = false;  // the search ran (found or not)
    bool forcedNone = false;
    bool warned = false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string file;
    int ascent = 13;
    int ppem = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Process-wide and never destroyed: the face is opened once and shared by every DC.
Typeface& Face() {
    static Typeface* f = new Typeface;
    return *f;
}

void Close(Typeface& f) {
    f.glyphs.clear();
    if (f.face != nullptr) FT_Done_Face(f.face);
    if (f.library != nullptr) FT_Done_FreeType(f.library);
    f.face = nullptr;
    f.library = nullptr;
    f.file.clear();
}

bool Open(Typeface& f) {
    std::string file;
    int index = 0;
    if (f.forcedNone || !gdi::FindFontFile(&file, &index)) return false;
    if (FT_Init_FreeType(&f.library) != 0) {
        f.library = nullptr;
        return false;
    }
    if (FT_New_Face(f.library, file.c_str(), index, &f.face) != 0 || !FT_IS_SCALABLE(f.face)) {
        Close(f);
        return false;
    }
    // Size the face so that its ascender and descender fill the 16-pixel cell.
    const double span = double(f.face->ascender) - double(f.face->descender);
    if (span <= 0) {
        Close(f);
        return false;
    }
    const int ppem = std::max(1, int(std::lround(kCellHeight * double(f.face->units_per_EM) / span)));
    if (FT_Set_Pixel_Sizes(f.face, 0, ppem) != 0) {
        Close(f);
        return false;
    }
    const int ascent = int(std::lround(double(f.face->ascender) * ppem / f.face->units_per_EM));
    f.ascent = std::min(std::max(ascent, 1), kCellHeight);
    f.ppem = ppem;
    f.file = file;
    return true;
}

// The font, opened on first use; nullptr (with one warning) when the system has none.
Typeface* Ready() {
    Typeface& f = Face();
    if (!f.looked) {
        f.looked = true;
        Open(f);
    }
    if (f.face != nullptr) return &f;
    if (!f.warned) {
        f.warned = true;
        std::fprintf(stderr, "text: %s; text is not drawn\n", gdi::NoFontFileReason());
    }
    return nullptr;
}

const Glyph& GlyphFor(Typeface& f, char32_t ch) {
    auto it = f.glyphs.find(ch);
    if (it != f.glyphs.end()) return it->second;
    Glyph g;
    // A character the face lacks draws as its missing-glyph shape, as a system font does.
    const FT_UInt index = FT_Get_Char_Index(f.face, ch);
    if (FT_Load_Glyph(f.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
        const FT_GlyphSlot slot = f.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.advance = int((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        const unsigned char* top = bm.pitch >= 0 ? bm.buffer : bm.buffer + size_t(g.height - 1) * size_t(-bm.pitch);
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* row = top + std::ptrdiff_t(y) * bm.pitch;
            auto on = [&](int x) {
                return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
            };
            for (int x = 0; x < g.width;) {
                if (!on(x)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < g.width && on(x)) ++x;
                g.runs.push_back(Glyph::Run{y, start, x - start});
            }
        }
    }
    return f.glyphs.emplace(ch, std::move(g)).first->second;
}

int64_t Extent(Typeface& f, const std::u32string& text) {
    int64_t extent = 0;
    for (char32_t ch : text) extent += GlyphFor(f, ch).advance;
    return extent;
}

}  // namespace

void gdi::text::ForceNoFont(bool none) {
    Typeface& f = Face();
    Close(f);
    f.forcedNone = none;
    f.looked = false;
    f.warned = false;
}

bool gdi::text::HasGlyph(char32_t ch) {
    Typeface* f = Ready();
    return f != nullptr && FT_Get_Char_Index(f->face, ch) != 0;
}

std::string gdi::text::FontFile() {
    Typeface* f = Ready();
    return f ? f->file : std::string();
}

int gdi::text::Ascent() {
    Typeface* f = Ready();
    return f ? f->ascent : 0;
}

int gdi::text::PixelsPerEm() {
    Typeface* f = Ready();
    return f ? f->ppem : 0;
}

using namespace gdi;

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int c) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr || c < 0 || (c > 0 && text == nullptr)) return FALSE;
    if (c == 0) return TRUE;
    core::ReportText(timeGetTime(), x, y, text, c);  // for tests that read what is drawn (text_report.h)
    Typeface* f = Ready();
    if (f == nullptr) return FALSE;
    const std::u32string chars = Cp949ToUtf32(text, static_cast<size_t>(c));
    // Each glyph looked up once, into scratch kept from call to call (the layer runs on one thread).
    static std::vector<const Glyph*>& glyphs = *new std::vector<const Glyph*>;
    glyphs.clear();
    int64_t extent = 0;
    for (char32_t ch : chars) {
        glyphs.push_back(&GlyphFor(*f, ch));
        extent += glyphs.back()->advance;
    }

    // Positions in 64 bits: a reference point near the ends of the int range must not overflow.
    int64_t left = x;
    const UINT horizontal = dc->textAlign & TA_CENTER;
    if (horizontal == TA_RIGHT) left = x - extent;
    if (horizontal == TA_CENTER) left = x - extent / 2;
    int64_t top = y;
    const UINT vertical = dc->textAlign & TA_BASELINE;
    if (vertical == TA_BOTTOM) top = int64_t(y) - kCellHeight;
    if (vertical == TA_BASELINE) top = int64_t(y) - f->ascent;

    Surface& s = DcSurface(dc);
    if (dc->bkMode == OPAQUE) s.FillRect(left, top, left + extent, top + kCellHeight, RgbFromColorref(dc->bkColor));
    const uint32_t ink = RgbFromColorref(dc->textColor);
    const int64_t baseline = top + f->ascent;
    // The glyphs that reach the surface (no glyph reaches back a cell, so the rest of a text that has passed the
    // right edge by one is left out), and the box their ink may cover, taken for writing once rather than once a
    // run of ink (not opaque: the ink's gaps keep what is under them).
    size_t shown = 0;
    int64_t boxLeft = INT64_MAX, boxTop = INT64_MAX, boxRight = INT64_MIN, boxBottom = INT64_MIN;
    for (int64_t pen = left; shown < glyphs.size() && pen - kCellHeight < s.Width(); pen += glyphs[shown++]->advance) {
        const Glyph& g = *glyphs[shown];
        if (g.runs.empty()) continue;
        boxLeft = std::min(boxLeft, pen + g.left);
        boxRight = std::max(boxRight, pen + g.left + g.width);
        boxTop = std::min(boxTop, baseline - g.top);
        boxBottom = std::max(boxBottom, baseline - g.top + g.height);
    }
    boxLeft = std::max<int64_t>(boxLeft, 0);
    boxTop = std::max<int64_t>(boxTop, 0);
    boxRight = std::min<int64_t>(boxRight, s.Width());
    boxBottom = std::min<int64_t>(boxBottom, s.Height());
    if (boxRight <= boxLeft || boxBottom <= boxTop) return TRUE;
    const Surface::Writer out = s.Write(int(boxLeft), int(boxTop), int(boxRight), int(boxBottom), false);
    const bool white = NearerIsWhite(ink);
    int64_t pen = left;
    for (size_t i = 0; i < shown; pen += glyphs[i++]->advance) {
        const Glyph& g = *glyphs[i];
        for (const Glyph::Run& run : g.runs) {
            const int64_t py = baseline - g.top + run.row;
            const int64_t x0 = std::max<int64_t>(pen + g.left + run.col, boxLeft);
            const int64_t x1 = std::min<int64_t>(pen + g.left + run.col + run.n, boxRight);
            if (py < boxTop || py >= boxBottom || x1 <= x0) continue;
            if (s.Mono()) {
                for (int64_t px = x0; px < x1; ++px) out.MonoSet(int(px), int(py), white);
            } else {
                std::fill(out.RgbRow(int(py)) + x0, out.RgbRow(int(py)) + x1, ink);
            }
        }
    }
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int c, SIZE* size) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr || size == nullptr || c < 0 || (c > 0 && text == nullptr)) return FALSE;
    Typeface* f = Ready();
    if (f == nullptr) return FALSE;
    const int64_t extent = (c == 0) ? 0 : Extent(*f, Cp949ToUtf32(text, static_cast<size_t>(c)));
    size->cx = static_cast<LONG>(std::min<int64_t>(extent, INT32_MAX));
    size->cy = c == 0 ? 0 : kCellHeight;  // as on the system, an empty text has no height either
    return TRUE;
}
