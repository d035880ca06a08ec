/* xtool.c -- what the real-window tests ask of the X server: a window's UTF-8 title and size, and a polite close. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs one command per process on the default display. main opens the connection, reads the window
   id and hands both to a function that asks the server or sends it a message; that function's
   result becomes the exit status. The exception is Wm, which takes no window id and loops on the
   server's events, keeping the geometry it must restore in its own locals. */
static int PrintName(Display* d, Window w) {
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    /* The length counts 32-bit units, so up to 4096 bytes of title are read. A window without the
       property still yields Success, with data left NULL, hence both tests. */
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
    /* XSendEvent only queues the request. The sync waits until the server has handled it, not
       until the window's client has reacted. */
    XSync(d, False);
    return 0;
}

/* The one service of a window manager that fullscreen needs on a bare X server: windows are mapped and
 * configured as they ask, and a _NET_WM_STATE request to add or remove _NET_WM_STATE_FULLSCREEN moves the
 * window over the whole screen and back. Runs until killed. */
static int Wm(Display* d) {
    Window root = DefaultRootWindow(d);
    Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    Atom full = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    /* Only one client at a time may redirect the root's requests. The sync makes the server rule
       on this before "ready" is printed, so windows mapped after that line are sure to come here. */
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    int savedX = 0, savedY = 0;
    /* A width of 0 means that nothing has been saved yet, since no X window is 0 wide. */
    unsigned savedW = 0, savedH = 0;
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            /* The server held the map back and sent this event instead, so without this call the
               window would stay unmapped. */
            XMapWindow(d, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
            XWindowChanges c;
            c.x = e.xconfigurerequest.x;
            c.y = e.xconfigurerequest.y;
            c.width = e.xconfigurerequest.width;
            c.height = e.xconfigurerequest.height;
            c.border_width = e.xconfigurerequest.border_width;
            c.sibling = e.xconfigurerequest.above;
            c.stack_mode = e.xconfigurerequest.detail;
            /* The mask names the fields the client really asked for; the others in c are ignored. */
            XConfigureWindow(d, e.xconfigurerequest.window, (unsigned)e.xconfigurerequest.value_mask, &c);
        } else if (e.type == ClientMessage && e.xclient.message_type == state &&
                   ((Atom)e.xclient.data.l[1] == full || (Atom)e.xclient.data.l[2] == full)) {
            Window w = e.xclient.window;
            const long action = e.xclient.data.l[0]; /* 0 remove, 1 add, 2 toggle */
            Atom* atoms = NULL;
            Atom type;
            int format;
            unsigned long count = 0, after;
            int isFull = 0;
            if (XGetWindowProperty(d, w, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                                   (unsigned char**)&atoms) == Success &&
                atoms != NULL) {
                for (unsigned long i = 0; i < count; ++i) isFull |= atoms[i] == full;
                XFree(atoms);
            }
            /* A request for the state the window already has matches neither branch: add (1) on a
               fullscreen window gives wantFull 1 and isFull 1, so the saved geometry is not
               overwritten with the screen's. */
            const int wantFull = action == 2 ? !isFull : action == 1;
            if (wantFull && !isFull) {
                XWindowAttributes a;
                XGetWindowAttributes(d, w, &a);
                savedX = a.x;
                savedY = a.y;
                savedW = (unsigned)a.width;
                savedH = (unsigned)a.height;
                XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, (unsigned char*)&full, 1);
                XMoveResizeWindow(d, w, 0, 0, (unsigned)DisplayWidth(d, DefaultScreen(d)),
                                  (unsigned)DisplayHeight(d, DefaultScreen(d)));
            } else if (!wantFull && isFull) {
                XDeleteProperty(d, w, state);
                if (savedW > 0) XMoveResizeWindow(d, w, savedX, savedY, savedW, savedH);
            }
        }
        XFlush(d);
    }
}

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(NULL);
    if (d == NULL) return 3;
    if (argc == 2 && strcmp(argv[1], "wm") == 0) return Wm(d);
    if (argc != 3) {
        fprintf(stderr, "usage: %s name|size|close WINDOW-ID, or %s wm\n", argv[0], argv[0]);
        return 2;
    }
    /* Base 0 takes the id in hex or decimal: 0x1a and 26 are the same window. */
    Window w = (Window)strtoul(argv[2], NULL, 0);
    /* Stays 2 when no command name matches. */
    int rc = 2;
    if (strcmp(argv[1], "name") == 0) rc = PrintName(d, w);
    if (strcmp(argv[1], "size") == 0) rc = PrintSize(d, w);
    if (strcmp(argv[1], "close") == 0) rc = Close(d, w);
    XCloseDisplay(d);
    return rc;
}
