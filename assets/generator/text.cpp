// text.cpp -- FreeType rendering of a text run, with optional per-glyph turn and lift for a hand-made look.
#include "text.h"

#include "pi.h"
#include "rng.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace qvart {
namespace {

[[noreturn]] void Die(const std::string& what) {
    std::fprintf(stderr, "text: %s\n", what.c_str());
    std::exit(1);
}

// Paths are cached under "family:style", so fontconfig is searched once per pair. The function
// either returns a usable path or ends the program, so callers need no error check.
std::string FindFont(const std::string& family, const std::string& style) {
    static std::map<std::string, std::string> cache;
    std::string key = family + ":" + style;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (!FcInit()) Die("fontconfig failed to start");
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // Both substitution steps must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults already filled in.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) Die("no font for " + key);
    FcChar8* file = nullptr;
    FcChar8* got = nullptr;
    FcPatternGetString(match, FC_FILE, 0, &file);
    // fontconfig always answers with something; refuse a substitute, since it would change the pictures.
    bool same = false;
    // A font may carry several family names, for instance in different languages, so every entry
    // is compared until the index runs out. The comparison is exact, including case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch; ++i)
        same = same || family == reinterpret_cast<const char*>(got);
    // The string belongs to the match pattern, so it is copied before that pattern is destroyed.
    std::string path = file ? reinterpret_cast<const char*>(file) : "";
    FcPatternDestroy(match);
    if (!same || path.empty())
        Die("font '" + family + "' is not installed (on Debian: fonts-nanum, fonts-nanum-extra)");
    cache[key] = path;
    return path;
}

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes, each adding six bits.
        // For EB 94 B1, extra is 2 and cp goes 0x0B, 0x2D4, 0xB531.
        int extra = c < 0x80 ? 0 : (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3f);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

// Works in three passes: each glyph is rendered into its own bitmap, the bitmaps are optionally
// thickened, then all are merged into one mask while the ink box is measured.
TextMask RenderText(const std::string& utf8, const TextStyle& style) {
    std::string path = FindFont(style.family, style.style);
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) Die("FreeType failed to start");
    FT_Face face;
    if (FT_New_Face(lib, path.c_str(), 0, &face)) Die("cannot open " + path);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize));

    struct Placed {
        int x, y, w, h;
        std::vector<uint8_t> a;
    };
    std::vector<Placed> glyphs;
    Lcg rng(style.seed);
    double penX = 0;
    int pad = style.pixelSize;  // room for turned glyphs
    for (char32_t cp : Decode(utf8)) {
        // Turn is drawn before lift, and a setting of zero draws nothing. Reordering these, or
        // switching one off, changes the values every later glyph gets from the same seed.
        double turn = style.jitterDegrees > 0 ? rng.Range(-style.jitterDegrees, style.jitterDegrees) : 0;
        double lift = style.bounce > 0 ? rng.Range(-style.bounce, style.bounce) : 0;
        double rad = turn * kPi / 180;
        FT_Matrix m;
        // FreeType matrices are 16.16 fixed point, where 0x10000 is 1.0. A turn of 5 degrees gives
        // xx = 65286 and yx = 5711.
        m.xx = static_cast<FT_Fixed>(std::cos(rad) * 0x10000);
        m.xy = static_cast<FT_Fixed>(-std::sin(rad) * 0x10000);
        m.yx = static_cast<FT_Fixed>(std::sin(rad) * 0x10000);
        m.yy = static_cast<FT_Fixed>(std::cos(rad) * 0x10000);
        FT_Vector delta{0, 0};
        // The transform takes effect while a glyph loads, so it must be set before FT_Load_Char.
        // It applies to outlines only, hence FT_LOAD_NO_BITMAP.
        FT_Set_Transform(face, &m, &delta);
        if (FT_Load_Char(face, cp, FT_LOAD_NO_BITMAP)) Die("cannot load a glyph");
        FT_GlyphSlot g = face->glyph;
        if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL)) Die("cannot render a glyph");
        Placed p;
        p.w = static_cast<int>(g->bitmap.width);
        p.h = static_cast<int>(g->bitmap.rows);
        // The pen stays fractional and is rounded per glyph, so rounding errors do not add up
        // along the line.
        p.x = static_cast<int>(std::lround(penX)) + g->bitmap_left + pad;
        // The baseline lies at row pad + pixelSize. bitmap_top counts upward from it while rows
        // count downward, so it is subtracted.
        p.y = pad + style.pixelSize - g->bitmap_top + static_cast<int>(std::lround(lift));
        p.a.resize(static_cast<size_t>(p.w) * p.h);
        // The glyph slot is reused by the next load, so the pixels are copied out. Source rows are
        // pitch bytes apart, which can differ from the width.
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.a[static_cast<size_t>(y) * p.w + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
        glyphs.push_back(std::move(p));
        // Advances are in 1/64 pixel: 1920 with a tracking of 9 moves the pen 39 pixels.
        penX += g->advance.x / 64.0 + style.tracking;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    // Heavier strokes: spread every glyph pixel over a disc (glyphs overlap their own contours, so growing
    // the outlines themselves would leave gaps).
    if (style.embolden > 0) {
        int r = static_cast<int>(std::ceil(style.embolden));
        for (Placed& p : glyphs) {
            // The disc reaches r pixels past every edge, so the bitmap grows by r on each side and
            // its origin later moves back by r to keep the glyph centred.
            int w = p.w + 2 * r, h = p.h + 2 * r;
            std::vector<uint8_t> grown(static_cast<size_t>(w) * h, 0);
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x) {
                    uint8_t a = p.a[static_cast<size_t>(y) * p.w + x];
                    if (a == 0) continue;
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx) {
                            // d is the distance beyond the disc's radius, and coverage fades to
                            // zero over one pixel. With embolden 2.2, a full pixel three columns
                            // away has d = 0.8 and gets 51.
                            double d = std::sqrt(dx * dx + dy * dy) - style.embolden;
                            if (d > 1) continue;
                            uint8_t v = d <= 0 ? a : static_cast<uint8_t>(a * (1 - d));
                            uint8_t& o = grown[static_cast<size_t>(y + r + dy) * w + (x + r + dx)];
                            // Taking the maximum instead of a sum keeps overlapping discs within
                            // 255.
                            o = std::max(o, v);
                        }
                }
            p.a = std::move(grown);
            p.x -= r;
            p.y -= r;
            p.w = w;
            p.h = h;
        }
    }

    TextMask out;
    out.width = static_cast<int>(penX) + 3 * pad;
    out.height = 3 * pad + style.pixelSize;
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    // The box starts inside out, with right and bottom still 0, so the first inked pixel sets all
    // four sides. Without ink it stays that way and DrawText's loops do not run.
    out.inkLeft = out.width;
    out.inkTop = out.height;
    for (const Placed& p : glyphs) {
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                int tx = p.x + x, ty = p.y + y;
                uint8_t a = p.a[static_cast<size_t>(y) * p.w + x];
                if (a == 0 || tx < 0 || ty < 0 || tx >= out.width || ty >= out.height) continue;
                uint8_t& d = out.alpha[static_cast<size_t>(ty) * out.width + tx];
                d = std::max(d, a);
                out.inkLeft = std::min(out.inkLeft, tx);
                out.inkTop = std::min(out.inkTop, ty);
                out.inkRight = std::max(out.inkRight, tx + 1);
                out.inkBottom = std::max(out.inkBottom, ty + 1);
            }
    }
    return out;
}

// Cached paths are plain string copies and outlive this call.
void ReleaseFonts() { FcFini(); }

void DrawText(Canvas& c, const TextMask& m, int x, int y, Colour colour, Fill mode) {
    for (int ty = m.inkTop; ty < m.inkBottom; ++ty)
        for (int tx = m.inkLeft; tx < m.inkRight; ++tx) {
            uint8_t a = m.alpha[static_cast<size_t>(ty) * m.width + tx];
            // Subtracting the ink corner removes the padding: with inkLeft 150 and x 100, mask
            // column 150 lands on canvas column 100.
            int dx = x + tx - m.inkLeft, dy = y + ty - m.inkTop;
            if (mode == Fill::Exact) {
                if (a >= 128) c.Set(dx, dy, colour);
            } else {
                c.Blend(dx, dy, colour, a / 255.0);
            }
        }
}

}  // namespace qvart
