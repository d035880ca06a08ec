// shots.cpp -- plays stage 1 on the headless backend and writes the README's screenshots (title, play, result).
#include <windows.h>

#include <cstdio>
#include <string>

#include "game_run.h"
#include "headless.h"
#include "png_write.h"
#include "stage1_route.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    using namespace stage1;

    // Wait on the top floor, then run: the goal is touched at tick 630, the clock reading 00:10.500.
    const int wait = 226;
    const uint32_t touchAt = TickTime(wait + kRouteTicks);
    const uint32_t slideStart = touchAt + 8 * 200;
    HeadlessScript s;
    s.MouseMove(100, 420, 330).Capture(200, "title");
    s.Click(kClickAt, 400, 350);
    RunRoute(s, wait);
    s.Capture(TickTime(wait + 150) + 8, "play");
    s.Capture(slideStart + 13 * 100 + 50, "result");
    s.Close(slideStart + 1500);

    const int rc = qvtest::RunGame(s);
    if (rc != 0) return rc;

    for (const char* name : {"title", "play", "result"}) {
        const HeadlessFrame* f = Headless_Captured(name);
        const std::string path = dir + "/shot-" + name + ".png";
        if (f == nullptr || !WritePng(path, f->width, f->height, f->pixels)) {
            std::fprintf(stderr, "could not make %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
