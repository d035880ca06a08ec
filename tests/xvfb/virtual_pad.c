/* virtual_pad.c -- preloaded into the game: once the game starts SDL's controller subsystem, a virtual pad of
 * controller type is plugged in, driven by lines read from the fifo named by QV_PAD_FIFO: "b BUTTON 0|1" and
 * "a AXIS VALUE", in SDL's controller numbering. The lines are applied on the game's own thread, when SDL
 * updates its joysticks. */
#define _GNU_SOURCE
#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "fifo_lines.h"

static SDL_Joystick* g_pad;
static struct FifoLines g_fifo = {-1, {0}, 0};

static void Apply(const char* line) {
    int which = 0, value = 0;
    if (sscanf(line, "b %d %d", &which, &value) == 2) SDL_JoystickSetVirtualButton(g_pad, which, (Uint8)value);
    if (sscanf(line, "a %d %d", &which, &value) == 2) SDL_JoystickSetVirtualAxis(g_pad, which, (Sint16)value);
}

static void SDLCALL Update(void* userdata) {
    (void)userdata;
    if (g_pad == NULL) return;
    FifoLinesRead(&g_fifo, Apply);
}

int SDL_InitSubSystem(Uint32 flags) {
    int (*real)(Uint32) = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_InitSubSystem");
    const int r = real(flags);
    if (r == 0 && (flags & SDL_INIT_GAMECONTROLLER) && g_pad == NULL) {
        const char* fifo = getenv("QV_PAD_FIFO");
        if (fifo != NULL) g_fifo.fd = open(fifo, O_RDONLY | O_NONBLOCK);
        SDL_VirtualJoystickDesc d;
        memset(&d, 0, sizeof d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "test pad";
        d.Update = Update;
        const int index = SDL_JoystickAttachVirtualEx(&d);
        if (index >= 0) g_pad = SDL_JoystickOpen(index);
        fprintf(stderr, "virtual pad attached at %d\n", index);
    }
    return r;
}
