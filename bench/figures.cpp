// figures.cpp -- the performance figures on the game's own pictures, each against its floor measured in the same
// run: the play frame, the copies it is made of, the collision read, the scene start and the play tick.
// Runs on the headless backend; window_figures.cpp covers the real window.
#include <windows.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "figure_table.h"
#include "figure_window.h"
#include "game.h"
#include "gameclass.h"
#include "graphicGDI.h"
#include "headless.h"
#include "play.h"
#include "user32/qv_test_reset.h"
#include "resource.h"
#include "test.h"

using namespace figures;

namespace {

// Keeps the compiler from dropping a floor's work.
template <typename T>
void Keep(T const& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

// A fresh layer and the game's window with that client size, as the game opens it.
void OpenGameWindow(int clientWidth, int clientHeight) {
    user32::ResetForTests();
    HeadlessScript script;
    script.clientWidth = clientWidth;
    script.clientHeight = clientHeight;
    headless::Start(script);
    figures::OpenFigureWindow("Figures");
    stageSelect = 1;
}

// The play frame: PlayDraw with the camera mid-stage. The floor is what the frame must move at the least: the
// 640 x 480 stage window into the back buffer, the logical screen into the client-sized window surface, and the
// headless backend's own copy of the finished frame.
void PlayFrame(int cw, int ch, const char* name, double target) {
    OpenGameWindow(cw, ch);
    InitPlay();
    camera = Coord2{1200, 200};
    const size_t view = size_t(640) * 480, client = size_t(cw) * ch;
    std::vector<uint32_t> stage(view, 1), back(view), windowSurface(client, 2), record(client);
    auto floor = [&] {
        std::memcpy(back.data(), stage.data(), view * 4);
        std::memcpy(windowSurface.data(), back.data(), std::min(view, client) * 4);
        if (client > view) std::memset(windowSurface.data() + view, 3, (client - view) * 4);
        std::memcpy(record.data(), windowSurface.data(), client * 4);
        Keep(record[client - 1]);
    };
    RatioRow(name, Measure(PlayDraw, floor, 31), "memcpy of the frame's bytes", target);
    QuitPlay();
}

struct Dc {
    HDC dc;
    HGDIOBJ old;
    Dc(HBITMAP b) : dc(CreateCompatibleDC(nullptr)), old(SelectObject(dc, b)) {}
    ~Dc() {
        SelectObject(dc, old);
        DeleteDC(dc);
    }
};

HBITMAP ColourBitmap(int w, int h) {
    PAINTSTRUCT ps;
    HDC paint = BeginPaint(m_hwnd, &ps);
    HBITMAP b = CreateCompatibleBitmap(paint, w, h);
    EndPaint(m_hwnd, &ps);
    return b;
}

// A 32 x 32 frame of the player sheet keyed onto a 640 x 480 picture, against SDL2's run-length-encoded
// colour-keyed blit of the same pixels.
void SpriteBlit() {
    HBITMAP sheet = LoadBitmapA(g_hInst, MAKEINTRESOURCEA(IDB_PLAYER));
    HBITMAP screen = ColourBitmap(640, 480);
    Dc src(sheet), dst(screen);
    const int sx = 32, sy = 0;  // the second frame of the run
    SDL_Surface* peerSprite = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* peerScreen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < 32; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(peerSprite->pixels) + y * peerSprite->pitch);
        for (int x = 0; x < 32; ++x) {
            const COLORREF c = GetPixel(src.dc, sx + x, sy + y);
            row[x] = (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
        }
    }
    SDL_SetColorKey(peerSprite, SDL_TRUE, SDL_MapRGB(peerSprite->format, 255, 0, 255));
    SDL_SetSurfaceRLE(peerSprite, 1);
    SDL_Rect at = {300, 200, 32, 32};
    auto peer = [&] {
        SDL_Rect r = at;
        SDL_BlitSurface(peerSprite, nullptr, peerScreen, &r);
    };
    auto op = [&] { TransparentBlt(dst.dc, 300, 200, 32, 32, src.dc, sx, sy, 32, 32, 0xFF00FF); };
    RatioRow("`TransparentBlt` of a 32 × 32 sprite", Measure(op, peer, 15, 0.005), "SDL2 RLE colour-keyed blit", 0.8);
    SDL_FreeSurface(peerSprite);
    SDL_FreeSurface(peerScreen);
    DeleteObject(screen);
    DeleteObject(sheet);
}

// The stage window as map->draw copies it, against a row-by-row memcpy of the same pixels.
void StageCopy() {
    HBITMAP stagePicture = LoadBitmapA(g_hInst, MAKEINTRESOURCEA(IDB_STAGE1));
    HBITMAP screen = ColourBitmap(640, 480);
    Dc src(stagePicture), dst(screen);
    std::vector<uint32_t> from(size_t(3200) * 720, 1), to(size_t(640) * 480);
    auto floor = [&] {
        for (int y = 0; y < 480; ++y) std::memcpy(&to[size_t(y) * 640], &from[size_t(y + 200) * 3200 + 1200], 640 * 4);
        Keep(to[0]);
    };
    auto op = [&] { BitBlt(dst.dc, 0, 0, 640, 480, src.dc, 1200, 200, SRCCOPY); };
    RatioRow("`BitBlt` 640 × 480 out of 3200 × 720", Measure(op, floor), "row-wise memcpy", 1.0);
    DeleteObject(screen);
    DeleteObject(stagePicture);
}

// The frame's stretch at twice the size, against a memcpy of the bytes it writes.
void Stretch() {
    HBITMAP logical = LoadBitmapA(g_hInst, MAKEINTRESOURCEA(IDB_RESULTBG));
    HBITMAP big = ColourBitmap(1280, 960);
    Dc src(logical), dst(big);
    std::vector<uint32_t> from(size_t(1280) * 960, 1), to(size_t(1280) * 960);
    auto floor = [&] {
        std::memcpy(to.data(), from.data(), to.size() * 4);
        Keep(to[0]);
    };
    auto op = [&] { StretchBlt(dst.dc, 0, 0, 1280, 960, src.dc, 0, 0, 640, 480, SRCCOPY); };
    RatioRow("`StretchBlt` 640 × 480 → 1280 × 960", Measure(op, floor), "memcpy of the destination", 0.8);
    DeleteObject(big);
    DeleteObject(logical);
}

// Reads one bit of a mask laid out as the layer's: rows padded to 2 bytes, the leftmost pixel in the high bit.
__attribute__((noinline)) bool RawBit(const uint8_t* bits, int stride, int x, int y) {
    return (bits[size_t(y) * stride + (x >> 3)] >> (7 - (x & 7))) & 1;
}

// The collision read on the real stage mask, against a plain bit read of the same layout.
void MaskRead() {
    InitPlay();
    HDC mask = map->colmap();
    const int stride = ((3200 + 15) / 16) * 2;
    std::vector<uint8_t> bits(size_t(stride) * 720, 0x5A);
    int x = 0, y = 300;
    auto step = [&] {
        x += 7;
        if (x >= 3200) {
            x -= 3200;
            y = (y + 13) % 720;
        }
    };
    unsigned sink = 0;
    auto op = [&] {
        sink += GetPixel(mask, x, y) & 1;
        step();
    };
    auto floor = [&] {
        sink += RawBit(bits.data(), stride, x, y);
        step();
    };
    RatioRow("`GetPixel` on the 1-bit mask, per call", Measure(op, floor), "raw bit read", 1.5);
    Keep(sink);
    QuitPlay();
}

// The scene start: every picture of the play scene decoded and the mask built. The first start in a process
// pays for fresh memory and the first touch of the resources; later ones are what a player's next run costs.
struct StartTimes {
    double cold = 0, warm = 0;
};

// The first InitPlay of a fresh process, in seconds: this program run again with --cold-start.
double FirstStartInAFreshProcess() {
    const double t0 = NowSeconds();
    InitPlay();
    const double t = NowSeconds() - t0;
    QuitPlay();
    return t;
}

double MedianColdStart() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 0;
    self[n] = '\0';
    const std::string command = std::string("exec '") + self + "' --cold-start";
    std::vector<double> times;
    for (int i = 0; i < (ShortPass() ? 1 : 7); ++i) {
        FILE* p = popen(command.c_str(), "r");
        double t = 0;
        if (p == nullptr) continue;
        if (std::fscanf(p, "%lf", &t) == 1) times.push_back(t);
        pclose(p);
    }
    return times.empty() ? 0 : Median(times);
}

StartTimes SceneStart() {
    const double cold = MedianColdStart();
    double t0 = 0;
    std::vector<double> warm;
    for (int i = 0; i < (ShortPass() ? 1 : 15); ++i) {
        t0 = NowSeconds();
        InitPlay();
        warm.push_back(NowSeconds() - t0);
        QuitPlay();
    }
    return StartTimes{cold, Median(warm)};
}

// One PlayMain tick on the stage, standing and at top speed to the right (7 one-pixel steps), the state put back
// before every tick so that each one covers the same ground.
void PlayTicks() {
    InitPlay();
    is_focused = TRUE;
    for (int i = 0; i < 120; ++i) PlayMain();  // land on the ground
    const Coord2 pos = player->pos;
    const Coord2 cam = camera;
    const int tick = gametick, time = gametime;
    auto at = [&](int speed) {
        return [&, speed] {
            player->pos = pos;
            player->speed_h = speed;
            player->speed_v = 0;
            player->air = FALSE;
            camera = cam;
            gametick = tick;
            gametime = time;
            button[BT_RIGHT].press = speed > 0;
            PlayMain();
        };
    };
    // The pixels one tick moves at a speed, from the same start.
    auto steps = [&](int speed) {
        at(speed)();
        return player->pos.x - pos.x;
    };
    const Timing rest = Measure(at(0), nullptr);
    InfoRow("`PlayMain` tick at rest", Time(rest.op));
    for (int speed : {140, 200}) {
        const int moved = steps(speed);
        const Timing t = Measure(at(speed), nullptr);
        char name[96], buf[160];
        std::snprintf(name, sizeof name, "`PlayMain` tick at speed %d (%s, %d one-pixel steps)", speed,
                      speed == 140 ? "top speed on level ground" : "the hard cap", moved);
        std::snprintf(buf, sizeof buf, "%.1f× rest; %s more per step", t.op / rest.op,
                      moved > 0 ? Time((t.op - rest.op) / moved).c_str() : "—");
        InfoRow(name, Time(t.op), "against rest", buf);
    }
    button[BT_RIGHT].press = FALSE;
    QuitPlay();
}

}  // namespace

// Arguments: --no-header leaves out the table's head; --short runs every figure once (the test suite's check that
// each still runs and prints its row); a word (frame, sprite, bitblt, stretch, getpixel, initplay, tick) runs that
// figure alone, for a profiler.
int main(int argc, char** argv) {
    bool header = true;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-header") == 0) {
            header = false;
        } else if (std::strcmp(argv[i], "--short") == 0) {
            ShortPass() = true;
        } else {
            only = argv[i];
        }
    }
    auto wanted = [&](const char* name) { return only == nullptr || std::strcmp(only, name) == 0; };
    OpenGameWindow(640, 480);
    if (only != nullptr && std::strcmp(only, "--cold-start") == 0) {
        std::printf("%.9f\n", FirstStartInAFreshProcess());
        return 0;
    }
    const StartTimes start = wanted("initplay") ? SceneStart() : StartTimes();
    if (header) Header();
    if (wanted("frame")) {
        PlayFrame(640, 480, "play frame (`PlayDraw`), 640 × 480 client", 1.05);
        PlayFrame(1280, 960, "play frame (`PlayDraw`), 1280 × 960 client", 1.15);
    }
    OpenGameWindow(640, 480);
    if (wanted("sprite")) SpriteBlit();
    if (wanted("bitblt")) StageCopy();
    if (wanted("stretch")) Stretch();
    if (wanted("getpixel")) MaskRead();
    if (wanted("initplay")) {
        TimeRow("`InitPlay`, first in a fresh process (median of 7)", start.cold, 12e-3);
        TimeRow("`InitPlay`, again", start.warm, 12e-3);
    }
    if (wanted("tick")) PlayTicks();
    return 0;
}
