// text.h -- lettering with FreeType, fonts found through fontconfig by family and style.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace qvart {

// Glyph coverage of a text run: alpha 0..255, width x height, with the run's ink box inside it.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;  // exclusive right/bottom
};

struct TextStyle {
    std::string family;  // fontconfig family, e.g. "Nanum Brush Script"
    std::string style;   // e.g. "Regular", "Bold", "ExtraBold"
    int pixelSize = 32;
    double tracking = 0;  // extra pixels between glyphs
    double embolden = 0;  // pixels added to every stroke's width
    // Hand lettering: each glyph turned by up to this many degrees and lifted by up to `bounce` pixels,
    // both drawn from a fixed-seed generator.
    double jitterDegrees = 0;
    double bounce = 0;
    uint32_t seed = 1;
};

// Renders UTF-8 text; exits with a message if the font is not installed (the pictures must not silently change).
TextMask RenderText(const std::string& utf8, const TextStyle& style);

// Releases fontconfig's state once all text is drawn.
void ReleaseFonts();

// Draws the mask with its ink box's top-left at (x, y). Exact mode keeps pixels at >= half coverage only.
void DrawText(Canvas& c, const TextMask& m, int x, int y, Colour colour, Fill mode = Fill::Smooth);

}  // namespace qvart
