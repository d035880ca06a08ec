// sdl2_frame_path.cpp -- the choice of the way frames take to the window, apart from SDL so that every kind of
// renderer can be put to it.
#include "sdl2_frame_path.h"

#include <cstring>

sdl2::RendererKind sdl2::KindOf(SDL_Renderer* renderer) {
    if (renderer == nullptr) return RendererKind::NoRenderer;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        return RendererKind::Software;
    }
    if (std::strncmp(info.name, "opengl", 6) != 0) return RendererKind::Gpu;  // opengl and opengles2 say who draws
    using GetString = const unsigned char*(SDLCALL*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return RendererKind::Gpu;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (name == nullptr) return RendererKind::Gpu;
    return GlRendererDrawsInSoftware(reinterpret_cast<const char*>(name)) ? RendererKind::Software : RendererKind::Gpu;
}

bool sdl2::GlRendererDrawsInSoftware(const char* name) {
    return std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
           std::strstr(name, "Software") != nullptr;
}

sdl2::FramePath sdl2::ChooseFramePath(RendererKind accelerated, bool windowSurface, bool anyRenderer) {
    if (accelerated == RendererKind::Gpu) return FramePath::Renderer;
    if (windowSurface) return FramePath::WindowSurface;
    // A video driver with no framebuffer of its own shows frames through a renderer after all, in software too.
    return anyRenderer ? FramePath::Renderer : FramePath::NoPath;
}

const char* sdl2::FramePathName(FramePath path) {
    switch (path) {
        case FramePath::Renderer: return "renderer";
        case FramePath::WindowSurface: return "window-surface";
        default: return "none";
    }
}
