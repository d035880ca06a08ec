/* window_driver.c -- preloaded into the game: lines read from the fifo named by QV_DRIVE_FIFO act on its window as
 * a player or a desktop would where no input device can: "maximise" asks SDL to maximise the window, "f11" presses
 * and releases F11. The lines are applied on the game's own thread, whenever it looks for events. */
#define _GNU_SOURCE
#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>

#include "fifo_lines.h"

static int g_opened;
static struct FifoLines g_fifo = {-1, {0}, 0};

static void PressF11(void) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_Window* window = SDL_GetKeyboardFocus();
    e.key.windowID = window != NULL ? SDL_GetWindowID(window) : 1;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

static void Apply(const char* line) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    if (strcmp(line, "maximise") == 0 && window != NULL) SDL_MaximizeWindow(window);
    if (strcmp(line, "f11") == 0) PressF11();
}

static void Drive(void) {
    if (!g_opened) {
        const char* fifo = getenv("QV_DRIVE_FIFO");
        if (fifo != NULL) g_fifo.fd = open(fifo, O_RDONLY | O_NONBLOCK);
        g_opened = 1;
    }
    FifoLinesRead(&g_fifo, Apply);
}

int SDL_PollEvent(SDL_Event* e) {
    static int (*real)(SDL_Event*);
    if (real == NULL) real = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    Drive();
    return real(e);
}

int SDL_WaitEventTimeout(SDL_Event* e, int timeout) {
    static int (*real)(SDL_Event*, int);
    if (real == NULL) real = (int (*)(SDL_Event*, int))dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
    Drive();
    return real(e, timeout);
}
