// scene_fixture.h -- helpers for the scene tests: a game window on the headless backend and reference
// renderings of a text to compare frames with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game.h"
#include "game_run.h"
#include "graphicGDI.h"
#include "headless.h"
#include "frames.h"
#include "pictures.h"
#include "memory_dc.h"
#include "user32/qv_test_reset.h"

namespace scenetest {

using qvtest::OpenGameWindow;

using qvtest::CountOther;
using qvtest::FrameColour;

// Draws `text` in black at `pos` with the anchor code `align` on a 640 x 480 screen of `background`, as the
// scenes draw their texts, and tells whether the frame shows exactly that within the rectangle.
inline ::testing::AssertionResult ShowsText(const HeadlessFrame& f, const std::string& text, Coord2 pos, int align,
                                            COLORREF background, int left, int top, int right, int bottom) {
    qvtest::MemoryDC ref(640, 480, background);
    GDIDrawText(ref.dc(), pos, text.c_str(), 0, align);
    int differing = 0;
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (ref.At(x, y) != background) ++ink;
            if (ref.At(x, y) != FrameColour(f, x, y)) ++differing;
        }
    }
    if (ink == 0) return ::testing::AssertionFailure() << "the reference text left no ink in the rectangle";
    if (differing != 0) return ::testing::AssertionFailure() << differing << " pixels differ from the reference";
    return ::testing::AssertionSuccess();
}

}  // namespace scenetest
