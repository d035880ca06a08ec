// sdl2_frame_path.h -- which way finished frames take to the window, chosen from the kind of renderer SDL makes
// for it: a renderer that draws on a GPU takes them as textures; one that would draw in software (SDL's own, or
// GL on a software rasteriser) is set aside for the window's own framebuffer, which costs no more than the copy.
#pragma once

#include <SDL.h>

namespace sdl2 {

enum class FramePath {
    NoPath,         // no way to the window: no renderer and no framebuffer
    Renderer,       // uploaded to a texture and drawn by SDL's renderer
    WindowSurface,  // copied (or drawn straight) into the window's framebuffer
};

// What SDL made when asked for an accelerated renderer for the window.
enum class RendererKind { NoRenderer, Gpu, Software };

// What kind a renderer SDL made is (NoRenderer for none). Asks the GL of a GL renderer, whose context is current.
RendererKind KindOf(SDL_Renderer* renderer);

// A GL implementation's GL_RENDERER string names one that rasterises on the CPU (Mesa's llvmpipe and softpipe,
// and those that say so).
bool GlRendererDrawsInSoftware(const char* name);

// The path for frames given the accelerated renderer's kind, whether the window has a framebuffer of its own
// (Wayland's has none), and whether a renderer of any kind can be made for it when it does not.
FramePath ChooseFramePath(RendererKind accelerated, bool windowSurface, bool anyRenderer);
// The path's name in messages: "none", "renderer" or "window-surface".
const char* FramePathName(FramePath path);

}  // namespace sdl2
