// shell_window_test.cpp -- the game window's class and creation through the Windows shell: the program's icon
// in place of the generic one, and the Korean title from the window's first message on.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "resource.h"
#include "shell_test_window.h"
#include "shell_window.h"

namespace {

// "Quorvane엔진dev" as the game stores it, in CP949.
const char kTitleCp949[] =
    "Quorvane\xbf\xa3\xc1\xf8"
    "dev";
const wchar_t kTitle[] =
    L"Quorvane\xc5d4\xc9c4"
    L"dev";

std::wstring g_titleAtCreate;
std::wstring g_titleAtShow;
int g_messages = 0;

// The text the window holds, as another process (a taskbar, a screen reader) reads it. Within the process
// GetWindowTextW would ask the window's own ANSI procedure, which gives it in the system's code page.
std::wstring TitleOf(HWND hwnd) {
    wchar_t text[64] = L"";
    DefWindowProcW(hwnd, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    return text;
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ++g_messages;
    if (message == WM_CREATE) g_titleAtCreate = TitleOf(hwnd);
    if (message == WM_SHOWWINDOW && g_titleAtShow.empty()) g_titleAtShow = TitleOf(hwnd);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

ATOM Register(const char* name, HICON icon, HICON smallIcon) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    return ShellRegisterClassEx(&wc);
}

TEST(ShellWindow, TitleIsTheKoreanOneFromCreationOn) {
    ASSERT_NE(Register("ShellTitleTest", LoadIconA(nullptr, IDI_APPLICATION), LoadIconA(nullptr, IDI_APPLICATION)), 0);
    g_messages = 0;
    HWND hwnd = ShellCreateWindowEx(WS_EX_CLIENTEDGE, "ShellTitleTest", kTitleCp949, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                    CW_USEDEFAULT, CW_USEDEFAULT, 660, 523, nullptr, nullptr, GetModuleHandleA(nullptr),
                                    nullptr);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_GT(g_messages, 0) << "the game's procedure gets the messages";
    EXPECT_EQ(g_titleAtCreate, kTitle);
    EXPECT_EQ(g_titleAtShow, kTitle);
    EXPECT_EQ(TitleOf(hwnd), kTitle);
    // The ANSI form reads it back in the system's code page, as for any window.
    char ansi[64] = "";
    EXPECT_GT(GetWindowTextA(hwnd, ansi, 64), 0);
    DestroyWindow(hwnd);
}

TEST(ShellWindow, GenericIconBecomesTheProgramsAndOwnIconsStay) {
    const HICON generic = LoadIconA(nullptr, IDI_APPLICATION);
    const HICON own = LoadIconA(nullptr, IDI_WARNING);
    struct Case {
        const char* name;
        HICON large, small;
        bool largeIsProgram, smallIsProgram;
    } cases[] = {
        {"ShellIconGeneric", generic, generic, true, true},
        {"ShellIconOwn", own, own, false, false},
        {"ShellIconNoSmall", generic, nullptr, true, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Register(c.name, c.large, c.small), 0) << c.name;
        HWND hwnd = ShellCreateWindowEx(0, c.name, "icon", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr) << c.name;
        const HICON large = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICON));
        const HICON small = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICONSM));
        if (c.largeIsProgram) {
            EXPECT_NE(large, generic) << c.name;
            ICONINFO info = {};
            ASSERT_TRUE(GetIconInfo(large, &info)) << c.name;
            BITMAP bm = {};
            GetObjectA(info.hbmColor, sizeof(bm), &bm);
            EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXICON)) << c.name << ": the size the system shows";
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        } else {
            EXPECT_EQ(large, c.large) << c.name;
        }
        if (c.smallIsProgram) {
            EXPECT_NE(small, generic) << c.name;
            EXPECT_NE(small, large) << c.name << ": the small icon is its own size";
        } else if (c.small != nullptr) {
            EXPECT_EQ(small, c.small) << c.name;
        }
        DestroyWindow(hwnd);
    }
}

// The icon's AND mask, which a system that ignores alpha draws through, hides exactly the transparent pixels:
// inverted, the icon would be its square of a background with the picture cut out of it.
TEST(ShellWindow, TheProgramIconsMaskIsSetExactlyWhereItsPixelsAreTransparent) {
    const int size = 32;
    const HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUORVANE), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    ASSERT_NE(info.hbmColor, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = size;
    bi.bmiHeader.biHeight = -size;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> colour(size * size), mask(size * size);
    ASSERT_EQ(GetDIBits(dc, info.hbmColor, 0, size, colour.data(), &bi, DIB_RGB_COLORS), size);
    ASSERT_EQ(GetDIBits(dc, info.hbmMask, 0, size, mask.data(), &bi, DIB_RGB_COLORS), size);
    int transparent = 0, opaque = 0;
    for (int i = 0; i < size * size; ++i) {
        const bool clear = (colour[i] >> 24) == 0;
        const bool masked = (mask[i] & 0xffffff) != 0;
        EXPECT_EQ(masked, clear) << "pixel " << i % size << ", " << i / size;
        (clear ? transparent : opaque) += 1;
    }
    EXPECT_GT(transparent, 0) << "the corners are transparent";
    EXPECT_GT(opaque, 0);
    DeleteDC(dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

}  // namespace

// WM_DPICHANGED as an attacker or a confused driver may send it: with no rectangle it changes nothing, and a
// rectangle far off every screen or larger than one still leaves the window whole on its monitor's work area.
TEST(ShellWindow, AScaleChangeKeepsTheWindowOnItsMonitorAndANullRectangleIsIgnored) {
    HWND hwnd = shelltest::OpenShellWindow("ShellDpiTest", DefWindowProcA, WS_EX_CLIENTEDGE,
                                           WS_VISIBLE | WS_OVERLAPPEDWINDOW, 50, 40, 660, 523);
    ASSERT_NE(hwnd, nullptr);
    RECT before, after;
    GetWindowRect(hwnd, &before);
    EXPECT_EQ(SendMessageA(hwnd, WM_DPICHANGED, MAKEWPARAM(192, 192), 0), 0);
    GetWindowRect(hwnd, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    MONITORINFO info = {sizeof(info), {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    const RECT work = info.rcWork;
    const struct {
        const char* what;
        RECT suggested;
    } cases[] = {
        {"far to the right and below", {30000, 30000, 30660, 30523}},
        {"far to the left and above", {-2000000000, -2000000000, -1999999340, -1999999477}},
        {"larger than the screen", {-500, -500, 20000, 20000}},
    };
    for (const auto& c : cases) {
        SendMessageA(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&c.suggested));
        GetWindowRect(hwnd, &after);
        EXPECT_GE(after.left, work.left) << c.what;
        EXPECT_GE(after.top, work.top) << c.what;
        EXPECT_LE(after.right, work.right) << c.what;
        EXPECT_LE(after.bottom, work.bottom) << c.what;
        EXPECT_GT(after.right - after.left, 0) << c.what;
    }
    DestroyWindow(hwnd);
}
