/* frame_client.c WIDTH HEIGHT -- prints "W H", the client area that the system leaves inside a window of the
 * game's styles (an overlapped window with a client edge, as src/shell/main.cpp makes it) of that outer size,
 * from the frame AdjustWindowRectEx gives. The Wine runs compare the game's window with it, as the frame's
 * metrics are the system's and differ from one release to the next. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: frame_client WIDTH HEIGHT\n");
        return 2;
    }
    RECT frame = {0, 0, 0, 0};
    if (!AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CLIENTEDGE)) {
        fprintf(stderr, "AdjustWindowRectEx failed: %lu\n", GetLastError());
        return 1;
    }
    printf("%d %d\n", atoi(argv[1]) - (frame.right - frame.left), atoi(argv[2]) - (frame.bottom - frame.top));
    return 0;
}
