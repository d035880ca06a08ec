// main.cpp -- the entry point, the game window and its window procedure.
#include "game.h"
#include "mouse.h"

HWND m_hwnd = nullptr;
HINSTANCE g_hInst = nullptr;
// PlayMain reads the keyboard only while this is TRUE.
BOOL is_focused = FALSE;
// Cleared and set anew in each live tick of PlayMain; while it stays FALSE, break_natural runs.
BOOL inputLR = FALSE;

// The frame globals of the drawing code.
HDC hdc = nullptr;
HDC memDC = nullptr;
HBITMAP hBitmap = nullptr;
HBITMAP OldBitmap = nullptr;
PAINTSTRUCT ps;
RECT crt;

static const char kClassName[] = "QuorvaneEngine";

LRESULT CALLBACK WindowProc(HWND hwnd, UINT Message, WPARAM wParam, LPARAM lParam) {
    // Stored on every message because CreateWindowExA already sends some before it returns the
    // handle.
    m_hwnd = hwnd;
    switch (Message) {
        case WM_CREATE: return 0;
        // Only the low word holds the activation state; the high word tells whether the window is
        // minimized.
        case WM_ACTIVATE: is_focused = LOWORD(wParam) != WA_INACTIVE ? TRUE : FALSE; return 0;
        case WM_LBUTTONDOWN:
            mouseLBpress = TRUE;
            // Button-up leaves this flag set, so a press and release between two ticks is not lost
            // here.
            mouseLBtemp = TRUE;
            return 0;
        case WM_LBUTTONUP: mouseLBpress = FALSE; return 0;
        case WM_RBUTTONDOWN:
            mouseRBpress = TRUE;
            mouseRBtemp = TRUE;
            return 0;
        case WM_RBUTTONUP: mouseRBpress = FALSE; return 0;
        case WM_DESTROY:
            // GameLoop tests procSelecter, not WM_QUIT, so this call is what ends it: it runs the
            // current scene's Quit and selects index 0.
            QuitGame();
            PostQuitMessage(0);
            return 0;
        default: return DefWindowProcA(hwnd, Message, wParam, lParam);
    }
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    g_hInst = hInstance;

    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(WNDCLASSEXA);
    wc.style = 0;
    wc.lpfnWndProc = WindowProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // With a null brush the system's background erase paints nothing, so frames are not wiped
    // between draws.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = kClassName;
    wc.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);

    // Both start-up failures end the program with a failure status, so scripts and launchers can tell.
    if (!RegisterClassExA(&wc)) {
        MessageBoxA(nullptr, "Window Registration Failed!", "Error!", MB_OK | MB_ICONWARNING);
        return 1;
    }

    // 660 x 523 is the outer size, borders and caption included, which leaves room for the 640 x
    // 480 view.
    HWND hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, GAMETITLE, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 660, 523, nullptr, nullptr, hInstance, nullptr);
    if (hwnd == nullptr) {
        MessageBoxA(nullptr, "Window Creation Failed!", "Error!", MB_OK | MB_ICONWARNING);
        return 1;
    }

    ShowWindow(hwnd, SW_SHOW);
    // Returns once procSelecter is 0; the first scene is set up inside, after the window exists.
    GameLoop();
    return 0;
}
