// icon_test.cpp -- the window's icon: the program's own from its icon resource, which LoadIconA also loads.
#include <gtest/gtest.h>

#include <windows.h>

#include "headless.h"
#include "png.h"
#include "resource.h"
#include "user32/qv_test_reset.h"

#include <string>

namespace {

// The program's module, as WinMain is handed it: the layer's programs are one module each, so any handle names it.
int g_module;
// Only the address of g_module matters, never its value: it gives a non-null handle, while a null
// one asks LoadIconA for the system's icons.
HINSTANCE Self() { return reinterpret_cast<HINSTANCE>(&g_module); }

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// Resets the layer before anything else, because each case registers the same class name again.
// The result is CreateWindowExA's own, so the caller has to check it for null.
HWND OpenWith(HICON icon) {
    user32::ResetForTests();
    headless::Start(HeadlessScript());
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PlainProc;
    wc.hIcon = icon;
    wc.lpszClassName = "IconTestWindow";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "IconTestWindow", "t", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 660, 523,
                           nullptr, nullptr, nullptr, nullptr);
}

TEST(WindowIcon, IsTheProgramsOwnAt64PixelsWhateverTheClassNames) {
    // The 64-pixel picture the generator drew the icon file's image from.
    PngPicture want;
    std::string why;
    ASSERT_TRUE(ReadPng(std::string(QV_ASSET_GEN_DIR) + "/icon-64.png", &want, &why)) << why;
    const HINSTANCE self = Self();
    // All three handles are loaded here, once, before the first OpenWith, so each is used after a
    // reset that came later than its loading.
    const struct {
        const char* what;
        HICON icon;
    } cases[] = {
        {"no icon", nullptr},
        {"the system's generic icon", LoadIconA(nullptr, IDI_APPLICATION)},
        {"the program's icon resource", LoadIconA(self, MAKEINTRESOURCEA(IDI_QUORVANE))},
    };
    for (const auto& c : cases) {
        ASSERT_NE(OpenWith(c.icon), nullptr) << c.what;
        const HeadlessFrame& icon = headless::WindowIcon();
        // The size checks are ASSERTs so that a picture of another size ends the test before the
        // loop below uses the icon's indexes on want.pixels.
        ASSERT_EQ(icon.width, 64) << c.what;
        ASSERT_EQ(icon.height, 64) << c.what;
        size_t differ = 0;
        // Counts the mismatches so that a wrong icon gives one message per case, not one per
        // pixel.
        for (size_t i = 0; i < icon.pixels.size(); ++i) differ += icon.pixels[i] != want.pixels[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u) << c.what << ": pixels unlike icon-64.png";
    }
}

TEST(WindowIcon, LoadIconTakesTheProgramsIconResourcesAndTheSystemsOwn) {
    const HINSTANCE self = Self();
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_NE(LoadIconA(self, MAKEINTRESOURCEA(IDI_QUORVANE)), nullptr);
    EXPECT_EQ(LoadIconA(self, MAKEINTRESOURCEA(IDI_QUORVANE)), LoadIconA(self, MAKEINTRESOURCEA(IDI_QUORVANE)))
        << "an icon resource is loaded once, as the system shares it";
    // The module is the one that just gave an icon, so the null comes from the id.
    EXPECT_EQ(LoadIconA(self, MAKEINTRESOURCEA(IDB_PLAYER)), nullptr) << "a bitmap is no icon";
    EXPECT_EQ(LoadIconA(self, "NOSUCHICON"), nullptr);
    // The same id loads with Self() above; only the null module differs.
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(IDI_QUORVANE)), nullptr) << "not one of the system's icons";
}

}  // namespace
