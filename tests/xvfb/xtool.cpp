/* xtool.cpp -- what the real-window tests ask of the X server: a window's UTF-8 title, size and state, a polite
 * close, a maximise request and the end of fullscreen as a pager sends them, the window's icon, another client's
 * window to hold the focus or to cover the game's, an i3-like workspace that takes the window out of sight,
 * whether a window manager owns the screen, and a window's pixels (or a rectangle's) as a PNG file. The questions
 * about pictures (picture.h) need no X server; one writes a picture, as a BMP file for the game to read; and one
 * tells where the title's start button is (title_layout.h). */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "picture.h"
#include "png.h"
#include "title_layout.h"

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

/* Sends a 32-bit client message of TYPE about window W to TO, with up to four data words. */
static void SendClientMessage(Display* d, Window to, long mask, Window w, const char* type, long l0, long l1, long l2,
                              long l3) {
    XEvent e;
    memset(&e, 0, sizeof(e));
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, type, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    XSendEvent(d, to, False, mask, &e);
    XSync(d, False);
}

/* The close box's request: WM_PROTOCOLS with WM_DELETE_WINDOW, as a window manager sends it. */
static int Close(Display* d, Window w) {
    SendClientMessage(d, w, NoEventMask, w, "WM_PROTOCOLS", (long)XInternAtom(d, "WM_DELETE_WINDOW", False),
                      CurrentTime, 0, 0);
    return 0;
}

/* The maximise request a pager or a title bar button makes: _NET_WM_STATE, add (1) both maximised states, as a
 * normal application (1), sent to the root window for the window manager to carry out. */
static int Maximise(Display* d, Window w) {
    SendClientMessage(d, DefaultRootWindow(d), SubstructureRedirectMask | SubstructureNotifyMask, w, "_NET_WM_STATE", 1,
                      (long)XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                      (long)XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False), 1);
    return 0;
}

/* The window's own icon, the first image of its _NET_WM_ICON: with no point, its size as WxH; with one, that
 * pixel as #RRGGBBAA, as `pixel` prints a picture with alpha. Fails when the window has no icon. */
static int PrintIcon(Display* d, Window w, int argc, char** argv) {
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 20, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == NULL || format != 32 || count < 2) {
        if (data != NULL) XFree(data);
        return 1;
    }
    const unsigned long* v = (const unsigned long*)data; /* Xlib hands 32-bit items over as longs */
    const unsigned long width = v[0], height = v[1];
    int rc = 0;
    if (width == 0 || height == 0 || count < 2 + width * height) {
        rc = 1;
    } else if (argc == 3) {
        printf("%lux%lu\n", width, height);
    } else {
        const long x = atol(argv[3]), y = atol(argv[4]);
        if (x < 0 || y < 0 || (unsigned long)x >= width || (unsigned long)y >= height) {
            rc = 1;
        } else {
            const unsigned long p = v[2 + (unsigned long)y * width + (unsigned long)x] & 0xFFFFFFFFul;
            printf("#%06lX%02lX\n", p & 0xFFFFFFul, p >> 24);
        }
    }
    XFree(data);
    return rc;
}

/* The window manager's own end of fullscreen, as its key or a pager asks for it: _NET_WM_STATE, remove (0)
 * _NET_WM_STATE_FULLSCREEN, as a pager (2), sent to the root window. */
static int EndFullscreen(Display* d, Window w) {
    SendClientMessage(d, DefaultRootWindow(d), SubstructureRedirectMask | SubstructureNotifyMask, w, "_NET_WM_STATE", 0,
                      (long)XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False), 0, 2);
    return 0;
}

/* The window's _NET_WM_STATE, one atom name a line without the prefix (MAXIMIZED_VERT, FULLSCREEN, ...). */
static int PrintState(Display* d, Window w) {
    Atom* atoms = NULL;
    Atom type;
    int format;
    unsigned long count = 0, after;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, (unsigned char**)&atoms) != Success) {
        return 1;
    }
    for (unsigned long i = 0; i < count; ++i) {
        char* name = XGetAtomName(d, atoms[i]);
        if (name == NULL) continue;
        puts(strncmp(name, "_NET_WM_STATE_", 14) == 0 ? name + 14 : name);
        XFree(name);
    }
    if (atoms != NULL) XFree(atoms);
    return 0;
}

/* A second client's window, titled "other", 200 x 100 at the given place (the position asked for as a user's,
 * so that a window manager keeps it). Prints its id once it is mapped, takes the input focus, then runs until
 * killed. */
static int Other(Display* d, int x, int y, int width, int height) {
    Window root = DefaultRootWindow(d);
    Window w = XCreateSimpleWindow(d, root, x, y, width, height, 0, 0, WhitePixel(d, DefaultScreen(d)));
    XSizeHints hints;
    memset(&hints, 0, sizeof(hints));
    hints.flags = USPosition | USSize;
    hints.x = x;
    hints.y = y;
    hints.width = width;
    hints.height = height;
    XSetWMNormalHints(d, w, &hints);
    XStoreName(d, w, "other");
    XSelectInput(d, w, StructureNotifyMask);
    XMapWindow(d, w);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) break;
    }
    printf("0x%lx\n", (unsigned long)w);
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}

/* Whether a window manager owns the screen: the WM_S0 selection has an owner, and the root names the manager's
 * check window, which the manager sets once it redirects the root's requests. */
/* A workspace as i3 keeps one: the window is put in a frame of this client's, and taken out of sight by unmapping
 * the frame, the window itself staying mapped (unviewable) with its WM_STATE Withdrawn. Prints "ready" once
 * framed; then each line of stdin, "hide" or "show", is carried out and answered with "ok". */
static void SetWmState(Display* d, Window w, long state) {
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    const long value[2] = {state, None};
    XChangeProperty(d, w, wmState, wmState, 32, PropModeReplace, (const unsigned char*)value, 2);
}

static int Workspace(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    Window frame = XCreateSimpleWindow(d, DefaultRootWindow(d), a.x, a.y, a.width, a.height, 0, 0,
                                       BlackPixel(d, DefaultScreen(d)));
    XAddToSaveSet(d, w);  // back on the root when this client goes
    XReparentWindow(d, w, frame, 0, 0);
    XMapWindow(d, frame);
    SetWmState(d, w, NormalState);
    XSync(d, False);
    printf("ready\n");
    fflush(stdout);
    char line[64];
    while (fgets(line, sizeof(line), stdin) != NULL) {
        if (strncmp(line, "hide", 4) == 0) {
            XUnmapWindow(d, frame);
            SetWmState(d, w, WithdrawnState);
        } else if (strncmp(line, "show", 4) == 0) {
            XMapWindow(d, frame);
            SetWmState(d, w, NormalState);
        } else {
            continue;
        }
        XSync(d, False);
        printf("ok\n");
        fflush(stdout);
    }
    return 0;
}

static int WmReady(Display* d) {
    char name[32];
    snprintf(name, sizeof(name), "WM_S%d", DefaultScreen(d));
    if (XGetSelectionOwner(d, XInternAtom(d, name, False)) == None) return 1;
    Window* check = NULL;
    Atom type;
    int format;
    unsigned long count = 0, after;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, (unsigned char**)&check) != Success) {
        return 1;
    }
    const int ready = check != NULL && count == 1;
    if (check != NULL) XFree(check);
    return ready ? 0 : 1;
}

/* The stand-in changes a window's size first, then announces its _NET_WM_STATE unchanged (as a manager does
 * when it updates another of its states), and changes the state a moment later: a client must take neither the
 * new size nor the old state for the window manager's own change of fullscreen. */
static void StateAfterSize(Display* d, Window w, Atom state) {
    XChangeProperty(d, w, state, XA_ATOM, 32, PropModeAppend, NULL, 0);
    XSync(d, False);
    struct timespec pause = {0, 150 * 1000000L};
    nanosleep(&pause, NULL);
}

/* The one service of a window manager that fullscreen needs on a bare X server: windows are mapped and
 * configured as they ask, and a _NET_WM_STATE request to add or remove _NET_WM_STATE_FULLSCREEN moves the
 * window over the whole screen and back. Runs until killed. */
static int Wm(Display* d) {
    Window root = DefaultRootWindow(d);
    Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    Atom full = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    int savedX = 0, savedY = 0;
    unsigned savedW = 0, savedH = 0;
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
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
            const int wantFull = action == 2 ? !isFull : action == 1;
            if (wantFull && !isFull) {
                XWindowAttributes a;
                XGetWindowAttributes(d, w, &a);
                savedX = a.x;
                savedY = a.y;
                savedW = (unsigned)a.width;
                savedH = (unsigned)a.height;
                XMoveResizeWindow(d, w, 0, 0, (unsigned)DisplayWidth(d, DefaultScreen(d)),
                                  (unsigned)DisplayHeight(d, DefaultScreen(d)));
                StateAfterSize(d, w, state);
                XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, (unsigned char*)&full, 1);
            } else if (!wantFull && isFull) {
                if (savedW > 0) XMoveResizeWindow(d, w, savedX, savedY, savedW, savedH);
                StateAfterSize(d, w, state);
                XDeleteProperty(d, w, state);
            }
        }
        XFlush(d);
    }
}

/* The 8-bit value of a channel given by its mask, whatever the visual's depth and order. */
static uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return (uint32_t)(((pixel & mask) >> shift) * 255 / top);
}

/* shot WINDOW FILE [WxH+X+Y]: the window's pixels (the screen's where it is covered), or those of a rectangle of
 * it, as the server holds them, in an RGB PNG file. */
static int Shot(Display* d, Window w, const char* file, const char* rect) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return 1;
    qvpicture::Rect r{a.width, a.height, 0, 0};
    if (rect != NULL && !qvpicture::ParseRect(rect, a.width, a.height, &r)) {
        fprintf(stderr, "%s is not a rectangle of the %dx%d window\n", rect, a.width, a.height);
        return 2;
    }
    XImage* img = XGetImage(d, w, r.x, r.y, (unsigned)r.w, (unsigned)r.h, AllPlanes, ZPixmap);
    if (img == NULL) {
        fprintf(stderr, "the window's pixels cannot be read (is it all on the screen?)\n");
        return 1;
    }
    std::vector<uint32_t> pixels((size_t)r.w * (size_t)r.h);
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            pixels[(size_t)y * (size_t)r.w + (size_t)x] =
                Channel(p, img->red_mask) << 16 | Channel(p, img->green_mask) << 8 | Channel(p, img->blue_mask);
        }
    }
    XDestroyImage(img);
    if (!WritePng(file, r.w, r.h, pixels)) {
        fprintf(stderr, "%s cannot be written\n", file);
        return 1;
    }
    return 0;
}

/* The title's start button where a W x H picture with its top left corner at (X, Y) shows the 640 x 480 screen
 * stretched: its rectangle as WxH+X+Y, then its middle, the place a player clicks. */
static int PrintButton(int w, int h, int x, int y) {
    if (w <= 0 || h <= 0) return 2;
    printf("%dx%d+%d+%d %d %d\n", kStartButtonWidth * w / 640, kStartButtonHeight * h / 480,
           x + kStartButtonX * w / 640, y + kStartButtonY * h / 480,
           x + (kStartButtonX + kStartButtonWidth / 2) * w / 640,
           y + (kStartButtonY + kStartButtonHeight / 2) * h / 480);
    return 0;
}

static void Usage(const char* self) {
    fprintf(stderr,
            "usage: %s COMMAND ARGUMENTS\n"
            "  on the display: name|size|state|maximise|unfullscreen|close WINDOW-ID;\n"
            "    shot WINDOW-ID|root FILE [WxH+X+Y]; icon WINDOW-ID [X Y]; other X Y [WxH];\n"
            "    workspace WINDOW-ID (then hide/show lines on stdin); wm; wmready\n"
            "  on pictures: shape PICTURE; pixel PICTURE X Y;\n"
            "    diff PICTURE PICTURE [WxH+X+Y] [except WxH+X+Y...]; count PICTURE WxH+X+Y #RRGGBB;\n"
            "    dark PICTURE WxH+X+Y PERCENT; overlap PICTURE WxH+X+Y PICTURE WxH+X+Y PERCENT;\n"
            "    box PICTURE #RRGGBB; blocks PICTURE WxH+X+Y N; bmp FILE WxH #RRGGBB (writes one)\n"
            "  (a PICTURE is a PNG file, or FILE.ico[N] for an icon file's Nth image)\n"
            "  of the game: button [W H [X Y]] (the start button where a W x H picture at X, Y shows the title)\n",
            self);
}

// The commands that ask the X server, on its open display.
int DisplayCommand(Display* d, int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "wm") == 0) return Wm(d);
    if (argc == 2 && strcmp(argv[1], "wmready") == 0) return WmReady(d);
    if ((argc == 4 || argc == 5) && strcmp(argv[1], "other") == 0) {
        int width = 200, height = 100;
        if (argc == 5 && sscanf(argv[4], "%dx%d", &width, &height) != 2) return 2;
        return Other(d, atoi(argv[2]), atoi(argv[3]), width, height);
    }
    if (argc == 3 && strcmp(argv[1], "workspace") == 0) return Workspace(d, (Window)strtoul(argv[2], NULL, 0));
    if ((argc == 4 || argc == 5) && strcmp(argv[1], "shot") == 0) {
        const Window w = strcmp(argv[2], "root") == 0 ? DefaultRootWindow(d) : (Window)strtoul(argv[2], NULL, 0);
        return Shot(d, w, argv[3], argc == 5 ? argv[4] : NULL);
    }
    if ((argc == 3 || argc == 5) && strcmp(argv[1], "icon") == 0) {
        return PrintIcon(d, (Window)strtoul(argv[2], NULL, 0), argc, argv);
    }
    if (argc != 3) {
        Usage(argv[0]);
        return 2;
    }
    Window w = (Window)strtoul(argv[2], NULL, 0);
    int rc = 2;
    if (strcmp(argv[1], "name") == 0) rc = PrintName(d, w);
    if (strcmp(argv[1], "size") == 0) rc = PrintSize(d, w);
    if (strcmp(argv[1], "state") == 0) rc = PrintState(d, w);
    if (strcmp(argv[1], "maximise") == 0) rc = Maximise(d, w);
    if (strcmp(argv[1], "unfullscreen") == 0) rc = EndFullscreen(d, w);
    if (strcmp(argv[1], "close") == 0) rc = Close(d, w);
    return rc;
}

int main(int argc, char** argv) {
    static const char* const kPictureCommands[] = {"shape",   "pixel", "diff",   "count", "dark",
                                                   "overlap", "box",   "blocks", "bmp"};
    for (const char* c : kPictureCommands) {
        if (argc >= 2 && strcmp(argv[1], c) == 0) {
            const int rc = qvpicture::Command(argc, argv);
            if (rc == 2) Usage(argv[0]);
            return rc;
        }
    }
    if ((argc == 2 || argc == 4 || argc == 6) && strcmp(argv[1], "button") == 0) {
        const int rc = PrintButton(argc > 2 ? atoi(argv[2]) : 640, argc > 2 ? atoi(argv[3]) : 480,
                                   argc > 4 ? atoi(argv[4]) : 0, argc > 4 ? atoi(argv[5]) : 0);
        if (rc == 2) Usage(argv[0]);
        return rc;
    }
    Display* d = XOpenDisplay(NULL);
    if (d == NULL) return 3;
    const int rc = DisplayCommand(d, argc, argv);
    XCloseDisplay(d);  // a leak checker's build of the tool finds the connection let go
    return rc;
}
