/* no_renderer.c -- preloaded into the game, makes every renderer fail as on a system with no usable one. */
#include <SDL.h>

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    (void)window;
    (void)index;
    (void)flags;
    SDL_SetError("no renderer on this test system");
    return NULL;
}
