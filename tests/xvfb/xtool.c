/* xtool.c -- what the real-window tests ask of the X server: a window's UTF-8 title and size, and a polite close. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int PrintName(Display* d, Window w) {
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) != Success ||
        data == NULL) {
        return 1;
    }
    fwrite(data, 1, count, stdout);
    putchar('\n');
    XFree(data);
    return 0;
}

static int PrintSize(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    printf("%dx%d\n", a.width, a.height);
    return 0;
}

/* The close box's request: WM_PROTOCOLS with WM_DELETE_WINDOW, as a window manager sends it. */
static int Close(Display* d, Window w) {
    XEvent e;
    memset(&e, 0, sizeof(e));
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s name|size|close WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (d == NULL) return 3;
    Window w = (Window)strtoul(argv[2], NULL, 0);
    int rc = 2;
    if (strcmp(argv[1], "name") == 0) rc = PrintName(d, w);
    if (strcmp(argv[1], "size") == 0) rc = PrintSize(d, w);
    if (strcmp(argv[1], "close") == 0) rc = Close(d, w);
    XCloseDisplay(d);
    return rc;
}
