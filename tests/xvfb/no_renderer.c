/* no_renderer.c -- preloaded into the game, makes every way of drawing into a window fail, as on a system with no
 * usable renderer: SDL's renderers, and the window's own framebuffer. */
#include <SDL.h>

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    (void)window;
    (void)index;
    (void)flags;
    SDL_SetError("no renderer on this test system");
    return NULL;
}

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    (void)window;
    SDL_SetError("no renderer on this test system");
    return NULL;
}
