// sdl2_present.cpp -- finished frames onto the real window at the display's pace: through SDL's renderer when it
// draws with a GPU, or into the window's own framebuffer when the renderer would draw in software; a windowed
// frame is then drawn straight into it (backend::FrameStore) and shown without a copy.
#include "backend.h"
#include "sdl2_state.h"

#include <SDL.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using sdl2::V;

namespace {

// A GL renderer on a software rasteriser uploads each frame into a texture and draws it again, which costs 40 % of
// a core at 60 frames a second; the window's framebuffer (shared memory on X11) costs no more than the drawing.
bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;  // opengl and opengles2 say who draws
    using GetString = const unsigned char*(SDLCALL*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER, of the renderer's context, current now
    if (name == nullptr) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software");
}

// Copies a row into the window's surface with stores that go around the cache: the X server reads the surface
// from memory, and a cached copy would first read every line of it (a third of the traffic of a frame).
void StreamRow(uint8_t* to, const uint32_t* from, int pixels) {
    int i = 0;
#if defined(__SSE2__)
    while (i < pixels && (reinterpret_cast<uintptr_t>(to + i * 4) & 15) != 0) {
        std::memcpy(to + i * 4, from + i, 4);
        ++i;
    }
    for (; i + 4 <= pixels; i += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i * 4),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    }
#endif
    if (i < pixels) std::memcpy(to + i * 4, from + i, static_cast<size_t>(pixels - i) * 4);
}

// The layer's frames are 32-bit 0x00RRGGBB: a surface of that layout takes them row for row.
bool IsFramePixelFormat(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

// Where a frame goes in a target of w x h: over the whole of it, or in fullscreen 1:1 in its middle (the layer
// sizes the frame to the screen's 4:3 area, and the rest shows as black bars).
SDL_Rect FrameDestination(int w, int h) {
    const auto& v = V();
    if (!sdl2::Fullscreen() || v.frameW > w || v.frameH > h) return SDL_Rect{0, 0, v.frameW, v.frameH};
    return SDL_Rect{(w - v.frameW) / 2, (h - v.frameH) / 2, v.frameW, v.frameH};
}

void CopyToSurface() {
    auto& v = V();
    const bool lent = v.framePixels != nullptr && v.framePixels == v.lentPixels;  // drawn where it is shown
    SDL_Surface* s = SDL_GetWindowSurface(v.window);
    if (s == nullptr) return;
    // A frame drawn into a surface that has since been replaced (the window changed size; the new one may even
    // lie at the old address) or that fullscreen now places elsewhere is dropped: the next follows within a pass.
    if (lent && (s->pixels != v.lentPixels || s->w != v.frameW || s->h != v.frameH || sdl2::Fullscreen())) return;
    const SDL_Rect dest = FrameDestination(s->w, s->h);
    // The bars stay as they were drawn: black once for each surface and frame shape.
    const bool fresh = s != v.surface || s->w != v.surfaceW || s->h != v.surfaceH || !SDL_RectEquals(&dest, &v.dest);
    if (fresh && !lent) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    SDL_Rect clip{0, 0, s->w, s->h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&dest, &clip, &shown)) return;
    const uint32_t* src = v.framePixels + static_cast<size_t>(shown.y - dest.y) * v.framePitch + (shown.x - dest.x);
    uint8_t* dst = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(shown.y) * s->pitch +
                   static_cast<size_t>(shown.x) * s->format->BytesPerPixel;
    if (!lent) {
        ++v.framesCopied;
        if (IsFramePixelFormat(s)) {
            for (int y = 0; y < shown.h; ++y) {
                StreamRow(dst + static_cast<size_t>(y) * s->pitch, src + static_cast<size_t>(y) * v.framePitch,
                          shown.w);
            }
        } else {
            SDL_ConvertPixels(shown.w, shown.h, SDL_PIXELFORMAT_RGB888, src, v.framePitch * 4, s->format->format, dst,
                              s->pitch);
        }
    }
#if defined(__SSE2__)
    _mm_sfence();  // the streamed rows are in memory before the X server is told to read them
#endif
    if (fresh) {
        SDL_UpdateWindowSurface(v.window);
    } else {
        SDL_UpdateWindowSurfaceRects(v.window, &shown, 1);
    }
    v.surface = s;
    v.surfaceW = s->w;
    v.surfaceH = s->h;
    v.dest = dest;
    ++v.framesShown;
}

void CopyToRenderer() {
    auto& v = V();
    if (v.texture == nullptr || v.texW != v.frameW || v.texH != v.frameH) {
        if (v.texture) SDL_DestroyTexture(v.texture);
        v.texture =
            SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, v.frameW, v.frameH);
        v.texW = v.frameW;
        v.texH = v.frameH;
    }
    if (v.texture == nullptr) return;
    SDL_UpdateTexture(v.texture, nullptr, v.framePixels, v.framePitch * 4);
    ++v.framesCopied;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(v.renderer, &w, &h);
    const SDL_Rect dest = FrameDestination(w, h);
    SDL_SetRenderDrawColor(v.renderer, 0, 0, 0, 255);
    SDL_RenderClear(v.renderer);
    SDL_RenderCopy(v.renderer, v.texture, nullptr, &dest);
    SDL_RenderPresent(v.renderer);
    ++v.framesShown;
}

// Shows the pending frame if the display is ready for another one; never waits for it.
void PresentIfDue() {
    auto& v = V();
    if (!v.framePending || (v.renderer == nullptr && !v.ownFramebuffer)) return;
    const uint64_t now = sdl2::NowUs();
    if (!v.pace.Due(now)) return;
    if (v.ownFramebuffer) {
        CopyToSurface();
    } else {
        CopyToRenderer();
    }
    v.DropFrame();
    v.pace.Shown(now);
}

}  // namespace

namespace sdl2 {

uint64_t NowUs() {
    static const double perUs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
    return static_cast<uint64_t>(static_cast<double>(SDL_GetPerformanceCounter()) / perUs);
}

bool OpenPresenter(bool framebufferOnly) {
    auto& v = V();
    // No vsync: the game loop must never block on the display; the frame grid paces the frames instead.
    if (!framebufferOnly) v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_ACCELERATED);
    v.ownFramebuffer = v.renderer == nullptr || DrawsInSoftware(v.renderer);
    if (v.ownFramebuffer && v.renderer != nullptr) {
        SDL_DestroyRenderer(v.renderer);
        v.renderer = nullptr;
    }
    if (v.ownFramebuffer) {
        // Straight to the X server's shared memory, not through a texture of SDL's own choosing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A video driver with no framebuffer of its own (Wayland's) shows frames through a renderer after all.
        if (SDL_GetWindowSurface(v.window) == nullptr) {
            v.ownFramebuffer = false;
            v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_ACCELERATED);
            if (v.renderer == nullptr) v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(v.window);
    int hz = 60;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        hz = mode.refresh_rate;
    }
    v.pace.SetRefresh(hz);
    v.surface = nullptr;
    return v.ownFramebuffer || v.renderer != nullptr;
}

void ClosePresenter() {
    auto& v = V();
    if (v.texture) SDL_DestroyTexture(v.texture);
    if (v.renderer) SDL_DestroyRenderer(v.renderer);
    v.texture = nullptr;
    v.renderer = nullptr;
    v.surface = nullptr;
    v.lentPixels = nullptr;
    v.DropFrame();
}

void PresentPending() { PresentIfDue(); }

}  // namespace sdl2

void backend::PresentFrame(const uint32_t* pixels, int width, int height, int pitch) {
    auto& v = V();
    if (v.window == nullptr || width <= 0 || height <= 0) return;
    // Frames may come far faster than the display takes them: only one that is shown is ever copied.
    v.framePixels = pixels;
    v.framePitch = pitch;
    v.frameW = width;
    v.frameH = height;
    v.framePending = true;
    PresentIfDue();
}

uint32_t* backend::FrameStore(int width, int height) {
    auto& v = V();
    v.lentPixels = nullptr;
    // In fullscreen the frame sits in the middle of the screen's surface, on its own pitch: it is copied there.
    if (v.window == nullptr || !v.ownFramebuffer || sdl2::Fullscreen() || sdl2::Minimised()) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(v.window);
    if (s == nullptr || s->w != width || s->h != height || s->pitch != width * 4 || !IsFramePixelFormat(s)) {
        return nullptr;
    }
    v.lentPixels = static_cast<uint32_t*>(s->pixels);
    return v.lentPixels;
}

void backend::FrameChanging() {
    auto& v = V();
    PresentIfDue();
    v.DropFrame();
}
