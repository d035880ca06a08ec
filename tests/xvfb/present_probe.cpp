// present_probe.cpp -- the real window copies out only the frames it shows, and none that it lets the layer draw
// straight into its framebuffer: frames are drawn as fast as the loop allows for a second, then one last frame is
// left pending while the loop stops drawing. Then, paced as with --low-power, a picture of distinct pixels is
// drawn and read back from the X server. Exit status 0 when no more frames were copied than shown, frames were
// shown, the pending frame was shown once the display was ready, paced frames were shown by the pass that drew
// them, the window shows every pixel of the picture as drawn, and a frame whose surface went away is dropped.
#include <windows.h>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bmp_builder.h"
#include "sdl2/sdl2_state.h"
#include "command_line.h"

namespace {

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

void Pump() {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void DrawFrame(HWND hwnd, int n) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HGDIOBJ old = SelectObject(dc, GetStockObject(n % 2 ? WHITE_BRUSH : GRAY_BRUSH));
    Rectangle(dc, 0, 0, ps.rcPaint.right + 1, ps.rcPaint.bottom + 1);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

// A colour for every pixel of a 640 x 480 picture, no two neighbours alike.
uint32_t Pattern(int x, int y) {
    return static_cast<uint32_t>(((x & 255) << 16) | ((y & 255) << 8) | ((x * 7 + y * 13) & 255));
}

// Pixels of the window, as the X server shows them, that are not the pattern; -1 when it cannot be read.
long WrongPixels() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl2::VideoState().window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
    Display* d = info.info.x11.display;
    XSync(d, False);
    XImage* image = XGetImage(d, info.info.x11.window, 0, 0, 640, 480, AllPlanes, ZPixmap);
    if (image == nullptr) return -1;
    long wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((XGetPixel(image, x, y) & 0xFFFFFF) != Pattern(x, y)) ++wrong;
    XDestroyImage(image);
    return wrong;
}

// Draws the picture into the window until a frame of it has been shown, one pass per frame of the display.
bool ShowPicture(HWND hwnd) {
    std::vector<uint32_t> values;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) values.push_back(Pattern(x, y));
    bmptest::Dib dib;
    dib.width = 640;
    dib.height = 480;
    dib.bpp = 24;
    dib.bits = bmptest::PackRows(640, 480, 24, values);
    const bmptest::Bytes file = bmptest::BuildFile(dib);
    const std::string path = "present_probe_pattern.bmp";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    HBITMAP picture = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    std::remove(path.c_str());
    if (picture == nullptr) return false;
    qvtest::UseCommandLine({"--low-power"});
    const uint64_t shown = sdl2::VideoState().framesShown;
    for (int pass = 0; pass < 120 && sdl2::VideoState().framesShown < shown + 3; ++pass) {
        Pump();
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, picture);
        BitBlt(dc, 0, 0, 640, 480, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
        EndPaint(hwnd, &ps);
    }
    DeleteObject(picture);
    return sdl2::VideoState().framesShown >= shown + 3;
}

// Paced, a frame is shown by the pass that drew it, also after a key has woken the loop between two frames.
// Returns the passes, of the 40 after the key's, whose frame waited for a later pass.
int FramesShownLate(HWND hwnd) {
    qvtest::UseCommandLine({"--low-power"});
    int late = 0;
    for (int pass = 0; pass < 50; ++pass) {
        if (pass == 5) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_a;
            SDL_PushEvent(&e);
        }
        Pump();
        DrawFrame(hwnd, pass);
        if (pass >= 10 && sdl2::VideoState().FramePending()) ++late;
    }
    return late;
}

// A frame drawn straight into the window's framebuffer whose surface is replaced before the display takes it (the
// window changed size) is dropped, not shown as the new surface's pixels; the next frame, at the new size, is
// shown. Returns what went wrong, or nullptr.
const char* ReplacedSurfaceFrame(HWND hwnd) {
    user32::LayerState().options.lowPower = true;
    const sdl2::Video& v = sdl2::VideoState();
    // Right after a frame is shown the next one waits for its slot.
    const uint64_t before = v.framesShown;
    for (int pass = 0; pass < 120 && v.framesShown == before; ++pass) {
        Pump();
        DrawFrame(hwnd, pass);
    }
    DrawFrame(hwnd, 1);
    if (!v.FramePending() || v.framePixels != v.lentPixels) return "no frame waits in the window's framebuffer";
    const uint64_t shown = v.framesShown;
    SDL_SetWindowSize(v.window, 700, 500);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // its slot has come
    sdl2::PresentPending();
    if (v.FramePending()) return "the frame still waits after its slot";
    if (v.framesShown != shown) return "the frame drawn into the replaced surface was shown";
    for (int pass = 0; pass < 120 && v.framesShown == shown; ++pass) {
        Pump();
        DrawFrame(hwnd, pass);
    }
    RECT client;
    GetClientRect(hwnd, &client);
    if (v.framesShown == shown || client.right != 700 || client.bottom != 500) return "no frame at the new size";
    return nullptr;
}

}  // namespace

// argv[1]: the frame path the window must get here (sdl2_frame_path.h's names).
int main(int argc, char** argv) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "PresentProbe";
    RegisterClassExA(&wc);
    HWND hwnd = CreateWindowExA(0, "PresentProbe", "probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 660, 523,
                                nullptr, nullptr, nullptr, nullptr);
    if (hwnd == nullptr) {
        std::fprintf(stderr, "no window\n");
        return 2;
    }
    ShowWindow(hwnd, SW_SHOW);
    const sdl2::Video& v = sdl2::VideoState();
    const char* path = sdl2::FramePathName(v.path);
    std::printf("frames go to the window through: %s\n", path);
    if (argc < 2 || std::strcmp(path, argv[1]) != 0) {
        std::fprintf(stderr, "not the frame path %s\n", argc < 2 ? "(none given)" : argv[1]);
        return 1;
    }
    long drawn = 0;
    const DWORD start = timeGetTime();
    while (timeGetTime() - start < 1000) {
        Pump();
        DrawFrame(hwnd, static_cast<int>(drawn++));
    }
    // The loop stops right after a frame: it must still be shown once the display is ready for it.
    while (!v.FramePending()) {
        Pump();
        DrawFrame(hwnd, static_cast<int>(drawn++));
    }
    const uint64_t shownBefore = v.framesShown;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Pump();
    std::printf("drawn %ld, copied %llu, shown %llu; pending frame shown: %s\n", drawn,
                static_cast<unsigned long long>(v.framesCopied), static_cast<unsigned long long>(v.framesShown),
                v.framesShown > shownBefore ? "yes" : "no");
    // Frames drawn straight into the window's framebuffer are shown without a copy.
    const bool ok = v.framesShown > 0 && v.framesCopied <= v.framesShown && v.framesShown == shownBefore + 1;
    const int late = FramesShownLate(hwnd);
    std::printf("paced: frames shown a pass late after a key: %d\n", late);
    const bool pictureShown = ShowPicture(hwnd);
    const long wrong = WrongPixels();
    std::printf("paced: picture shown: %s; pixels of the window not as drawn: %ld\n", pictureShown ? "yes" : "no",
                wrong);
    const char* replaced = ReplacedSurfaceFrame(hwnd);
    std::printf("a frame drawn into a window surface replaced before it is shown: %s\n",
                replaced != nullptr ? replaced : "dropped, and the next one shown");
    return ok && late == 0 && pictureShown && wrong == 0 && replaced == nullptr ? 0 : 1;
}
