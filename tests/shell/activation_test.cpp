// activation_test.cpp -- the window procedure's focus flag: any activation but WA_INACTIVE gives focus, whatever
// the high word (set while the window is minimised) holds.
#include <gtest/gtest.h>

#include <windows.h>

#include "game.h"

LRESULT CALLBACK WindowProc(HWND hwnd, UINT Message, WPARAM wParam, LPARAM lParam);

namespace {

TEST(Activation, AnyStateButInactiveGivesFocus) {
    const struct {
        WPARAM wParam;
        BOOL focused;
    } cases[] = {
        {WA_ACTIVE, TRUE},
        {WA_CLICKACTIVE, TRUE},
        {WA_INACTIVE, FALSE},
        {MAKEWPARAM(WA_ACTIVE, 1), TRUE},
        {MAKEWPARAM(WA_INACTIVE, 1), FALSE},
    };
    for (const auto& c : cases) {
        is_focused = !c.focused;
        EXPECT_EQ(WindowProc(nullptr, WM_ACTIVATE, c.wParam, 0), 0);
        EXPECT_EQ(is_focused, c.focused) << "wParam " << c.wParam;
    }
}

}  // namespace
