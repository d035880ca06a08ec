// text.h -- the text unit's view for tests (no Win32 counterpart): the chosen face and a "no font" switch.
#pragma once

#include <string>

// true: behave as a system where no Korean-capable font is found (font_file.h); false: look for one again.
// Either way the next text call starts afresh, with the one-time warning re-armed.
namespace gdi::text {
void ForceNoFont(bool none);
// The chosen face has a glyph of its own for ch (false when there is no face).
bool HasGlyph(char32_t ch);
// The file of the chosen face, empty when there is none.
std::string FontFile();
// Pixels of the 16-pixel text cell above the baseline.
int Ascent();
// The size the chosen face is drawn at, in pixels per em (0 when there is no face).
int PixelsPerEm();
}  // namespace gdi::text
