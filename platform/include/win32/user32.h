// user32.h -- windows, the message queue, keyboard and mouse state, painting and bitmap loading.
// One contract line per call; docs/win32-subset.md lists the whole subset.
#pragma once

#include "types.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, WNDCLASSEX;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

// Messages
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1

// Window styles
#define WS_OVERLAPPED 0x00000000L
#define WS_CAPTION 0x00C00000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_VISIBLE 0x10000000L
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_EX_CLIENTEDGE 0x00000200L
#define CW_USEDEFAULT ((int)0x80000000)

#define SW_HIDE 0
#define SW_SHOW 5
#define SW_SHOWDEFAULT 10

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// Message boxes
#define MB_OK 0x00000000L
#define MB_ICONWARNING 0x00000030L
#define IDOK 1

// System icons and cursors
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDC_ARROW MAKEINTRESOURCEA(32512)

// Virtual keys
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B

// The buttons and keys down in a mouse message's wParam
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// Bitmap loading
#define IMAGE_BITMAP 0
#define LR_DEFAULTCOLOR 0x00000000
#define LR_LOADFROMFILE 0x00000010

// Registers a class; 0 when cbSize is not sizeof(WNDCLASSEXA), a field is missing, or the name is taken.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc);
// Makes the one window of a registered class; sends WM_CREATE before returning; NULL when the class is unknown,
// a window already exists or the backend cannot open one (no display). Outer size minus 20 x 43 is the client size.
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Shows the window; the first show activates it (WM_ACTIVATE, WA_ACTIVE). Returns whether it was visible before.
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow);
// Default handling: WM_CLOSE destroys the window (WM_DESTROY is sent synchronously); everything else returns 0.
LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Sets WM_QUIT pending with the exit code. It is retrieved before any queued message (everything the layer
// queues is input), whatever the filter; GetMessageA returns 0 for it.
void WINAPI PostQuitMessage(int exitCode);
// Never blocks: reports whether a message waits (PM_NOREMOVE keeps it, PM_REMOVE takes it). Also pumps input.
BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
// Takes the next message, waiting for one; returns 0 for WM_QUIT, -1 for a bad argument, otherwise non-zero.
BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Accepted and ignored: the game reads no character messages. Returns FALSE.
BOOL WINAPI TranslateMessage(const MSG* msg);
// Calls the window procedure of msg->hwnd; returns its result (0 when the window is gone).
LRESULT WINAPI DispatchMessageA(const MSG* msg);
// System icon/cursor handles (instance NULL); NULL for anything else.
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
// Prints "caption: text" on stderr and shows a modal box where a display exists. Returns IDOK.
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// Bit 15 set while the key is down. Only keys that reach our own window are known (not other applications').
SHORT WINAPI GetAsyncKeyState(int vKey);
// The cursor in screen coordinates (window origin plus client position; may lie outside the window).
BOOL WINAPI GetCursorPos(LPPOINT point);
// Screen to client coordinates of hwnd.
BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point);
// (0, 0, client width, client height); a minimised window gives 0 x 0.
BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect);
// Accepted; the game repaints every frame, so no WM_PAINT is generated.
BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
// The window's paint DC: a client-sized surface; EndPaint shows it without blocking.
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A bitmap resource (type RT_BITMAP) by integer id from our own module, as a device-dependent bitmap; NULL if absent.
HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name);
// IMAGE_BITMAP with LR_LOADFROMFILE: a BMP file as a device-dependent bitmap; NULL when missing or malformed.
HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

// Entry point the game defines.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
