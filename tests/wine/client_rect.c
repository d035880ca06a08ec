/* client_rect.c CLASS [WIDTH HEIGHT] -- prints "X Y W H", the client area on the screen of the top-level
 * window of that class, as the system reports it. With a size, it first gives the window that client
 * through the system's own call, SetWindowPos, with the frame that AdjustWindowRectEx gives for the window's
 * styles. The Wine runs resize and locate the game's window so: without a window manager, Wine 10 keeps its
 * window's size when another X client resizes the X window, and its X window need not hold the client edge. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        fprintf(stderr, "usage: client_rect CLASS [WIDTH HEIGHT]\n");
        return 2;
    }
    HWND hwnd = FindWindowA(argv[1], NULL);
    if (hwnd == NULL) {
        fprintf(stderr, "no window of class %s\n", argv[1]);
        return 1;
    }
    if (argc == 4) {
        RECT outer = {0, 0, atoi(argv[2]), atoi(argv[3])};
        AdjustWindowRectEx(&outer, (DWORD)GetWindowLongA(hwnd, GWL_STYLE), FALSE,
                           (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE));
        /* Another process's window: the call returns once the window's own thread has moved it. */
        if (!SetWindowPos(hwnd, NULL, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
            fprintf(stderr, "SetWindowPos failed: %lu\n", GetLastError());
            return 1;
        }
    }
    RECT client = {0, 0, 0, 0};
    POINT origin = {0, 0};
    GetClientRect(hwnd, &client);
    ClientToScreen(hwnd, &origin);
    printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
}
