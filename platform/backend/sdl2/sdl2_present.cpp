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

using sdl2::VideoState;

namespace {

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

// Where a frame goes in a target of w x h: 1:1 in its middle (the layer sizes the frame to the picture's area,
// centred, and the rest shows as black bars), or from the corner while it is larger (the window just shrank).
SDL_Rect FrameDestination(int w, int h) {
    const auto& v = VideoState();
    if (v.frameW > w || v.frameH > h) return SDL_Rect{0, 0, v.frameW, v.frameH};
    return SDL_Rect{(w - v.frameW) / 2, (h - v.frameH) / 2, v.frameW, v.frameH};
}

void CopyToSurface() {
    auto& v = VideoState();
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
    sdl2::FrameShowing();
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
    auto& v = VideoState();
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
    sdl2::FrameShowing();  // carried by the commit of this frame
    SDL_RenderPresent(v.renderer);
    ++v.framesShown;
}

// Shows the pending frame if the display is ready for another one and somebody can see it; never waits.
void PresentIfDue() {
    auto& v = VideoState();
    // The compositor's answer, taken first, may make the frame due at once.
    if (!v.FramePending() || v.path == sdl2::FramePath::NoPath || !sdl2::FrameWanted() || sdl2::Unseen()) return;
    const uint64_t now = sdl2::NowUs();
    if (!v.pace.Due(now)) return;
    if (v.path == sdl2::FramePath::WindowSurface) {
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
    auto& v = VideoState();
    // No vsync: the game loop must never block on the display; the frame grid paces the frames instead.
    if (!framebufferOnly) v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_ACCELERATED);
    // A GL renderer on a software rasteriser uploads each frame into a texture and draws it again, which costs 40 %
    // of a core at 60 frames a second; the window's framebuffer (shared memory on X11) costs no more than the copy.
    const sdl2::RendererKind kind = sdl2::KindOf(v.renderer);
    bool surface = false;
    if (kind != sdl2::RendererKind::Gpu) {
        if (v.renderer != nullptr) SDL_DestroyRenderer(v.renderer);
        v.renderer = nullptr;
        // Straight to the X server's shared memory, not through a texture of SDL's own choosing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        surface = SDL_GetWindowSurface(v.window) != nullptr;
        if (!surface) {
            v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_ACCELERATED);
            if (v.renderer == nullptr) v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    v.path = sdl2::ChooseFramePath(kind, surface, v.renderer != nullptr);
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(v.window);
    int hz = 60;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        hz = mode.refresh_rate;
    }
    v.pace.SetRefresh(hz);
    v.surface = nullptr;
    return v.path != sdl2::FramePath::NoPath;
}

void ClosePresenter() {
    auto& v = VideoState();
    if (v.texture) SDL_DestroyTexture(v.texture);
    if (v.renderer) SDL_DestroyRenderer(v.renderer);
    v.texture = nullptr;
    v.renderer = nullptr;
    v.surface = nullptr;
    v.lentPixels = nullptr;
    v.path = sdl2::FramePath::NoPath;
    v.DropFrame();
}

void PresentPending() { PresentIfDue(); }

}  // namespace sdl2

void backend::PresentFrame(const uint32_t* pixels, int width, int height, int pitch) {
    auto& v = VideoState();
    if (v.window == nullptr || pixels == nullptr || width <= 0 || height <= 0) return;
    // Frames may come far faster than the display takes them: only one that is shown is ever copied.
    v.framePixels = pixels;
    v.framePitch = pitch;
    v.frameW = width;
    v.frameH = height;
    PresentIfDue();
}

uint32_t* backend::FrameStore(int width, int height) {
    auto& v = VideoState();
    v.lentPixels = nullptr;
    // In fullscreen the frame sits in the middle of the screen's surface, on its own pitch: it is copied there.
    if (v.window == nullptr || v.path != sdl2::FramePath::WindowSurface || sdl2::Fullscreen() || sdl2::Minimised())
        return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(v.window);
    if (s == nullptr || s->w != width || s->h != height || s->pitch != width * 4 || !IsFramePixelFormat(s)) {
        return nullptr;
    }
    v.lentPixels = static_cast<uint32_t*>(s->pixels);
    return v.lentPixels;
}

bool backend::CanBeSeen() { return !sdl2::Unseen(); }

void backend::FrameChanging() {
    auto& v = VideoState();
    PresentIfDue();
    v.DropFrame();
}
