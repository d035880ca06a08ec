// frame_path_test.cpp -- the way frames take to the window for each kind of renderer SDL can make: a GPU's takes
// them as textures, software drawing (SDL's own renderer, GL on a software rasteriser) leaves them to the
// window's framebuffer, and a display without a framebuffer uses whatever renderer it can get.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "sdl2/sdl2_frame_path.h"

namespace {

using sdl2::FramePath;
using sdl2::RendererKind;

TEST(FramePath, EachKindOfRendererGetsItsPath) {
    struct Case {
        const char* what;
        RendererKind accelerated;
        bool windowSurface;
        bool anyRenderer;  // a renderer could be made when the window has no framebuffer
        FramePath path;
    };
    const Case cases[] = {
        {"a GPU's renderer", RendererKind::Gpu, true, true, FramePath::Renderer},
        {"a GPU's renderer, no framebuffer (Wayland)", RendererKind::Gpu, false, true, FramePath::Renderer},
        {"software drawing", RendererKind::Software, true, true, FramePath::WindowSurface},
        {"no accelerated renderer", RendererKind::NoRenderer, true, false, FramePath::WindowSurface},
        {"software drawing, no framebuffer", RendererKind::Software, false, true, FramePath::Renderer},
        {"no accelerated renderer, no framebuffer", RendererKind::NoRenderer, false, true, FramePath::Renderer},
        {"nothing at all", RendererKind::NoRenderer, false, false, FramePath::NoPath},
        {"software drawing, then nothing", RendererKind::Software, false, false, FramePath::NoPath},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdl2::FramePathName(sdl2::ChooseFramePath(c.accelerated, c.windowSurface, c.anyRenderer)),
                  std::string(sdl2::FramePathName(c.path)))
            << c.what;
    }
}

TEST(FramePath, GlOnASoftwareRasteriserDrawsInSoftware) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sdl2::GlRendererDrawsInSoftware(c.glRenderer), c.software) << c.glRenderer;
}

// The kinds as SDL itself reports them, on its dummy display, which has only its software renderer.
TEST(FramePath, SdlsOwnRendererIsSoftwareAndNoRendererIsNone) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    EXPECT_EQ(sdl2::KindOf(renderer), RendererKind::Software);
    EXPECT_EQ(sdl2::KindOf(nullptr), RendererKind::NoRenderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
