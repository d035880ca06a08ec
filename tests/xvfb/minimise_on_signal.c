/* minimise_on_signal.c -- preloaded into the game: SIGUSR1 asks for its window to be minimised, as a desktop's
 * minimise button would (on Wayland the client asks the compositor itself). The request is made on the game's
 * own thread, the next time it looks for SDL's events. */
#define _GNU_SOURCE
#include <SDL.h>

#include <dlfcn.h>
#include <signal.h>

static SDL_Window* g_window;
static volatile sig_atomic_t g_asked;

static void OnSignal(int sig) {
    (void)sig;
    g_asked = 1;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    SDL_Window* (*real)(const char*, int, int, int, int, Uint32) =
        (SDL_Window * (*)(const char*, int, int, int, int, Uint32)) dlsym(RTLD_NEXT, "SDL_CreateWindow");
    SDL_Window* window = real(title, x, y, w, h, flags);
    if (window != NULL) {
        g_window = window;
        signal(SIGUSR1, OnSignal);
    }
    return window;
}

int SDL_PollEvent(SDL_Event* event) {
    int (*real)(SDL_Event*) = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    if (g_asked && g_window != NULL) {
        g_asked = 0;
        SDL_MinimizeWindow(g_window);
    }
    return real(event);
}
