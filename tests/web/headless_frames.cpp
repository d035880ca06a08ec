// headless_frames.cpp -- the frames of a scripted run of the whole program on the headless backend, pass by pass,
// for the browser test to hold the page's frames against. Pass n of the game loop sees the clock at n * STEP ms,
// as the page does when its test steps one animation frame at a time with the scripted clock at n * STEP; an event
// given for pass n reaches the program before that pass's ticks, as one the test dispatches before the page's
// n-th frame does.
//
//   qv_headless_frames STEP PASSES OUT < SCRIPT
//
// SCRIPT has one event a line: "PASS move X Y", "PASS down BUTTON", "PASS up BUTTON", "PASS keydown VK",
// "PASS keyup VK" (client pixels, 0 the left button, virtual-key codes). OUT gets PASSES frames of 640 x 480
// pixels, 0x00RRGGBB as little-endian 32-bit words, top row first: the last frame that each pass presented.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "headless.h"

namespace {

bool AddEvent(HeadlessScript& s, const std::string& line, uint32_t step) {
    std::istringstream in(line);
    uint32_t pass = 0;
    std::string what;
    int a = 0, b = 0;
    if (!(in >> pass >> what >> a)) return false;
    const uint32_t t = pass * step;
    if (what == "move" && in >> b) {
        s.MouseMove(t, a, b);
    } else if (what == "down") {
        s.ButtonDown(t, a);
    } else if (what == "up") {
        s.ButtonUp(t, a);
    } else if (what == "keydown") {
        s.KeyDown(t, a);
    } else if (what == "keyup") {
        s.KeyUp(t, a);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s STEP PASSES OUT < SCRIPT\n", argv[0]);
        return 2;
    }
    const uint32_t step = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const uint32_t passes = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    if (step == 0 || passes == 0) {
        std::fprintf(stderr, "%s: STEP and PASSES must be positive\n", argv[0]);
        return 2;
    }
    HeadlessScript script;
    // Time moves only as a pass ends (below), never by pumps: a pass that takes a message pumps twice.
    script.passCost = 0;
    script.timeLimit = passes * step;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        if (!AddEvent(script, line, step)) {
            std::fprintf(stderr, "%s: not an event: %s\n", argv[0], line.c_str());
            return 2;
        }
    }

    const size_t framePixels = 640u * 480u;
    std::vector<std::vector<uint32_t>> frames(passes);
    uint32_t advancedAt = UINT32_MAX;
    script.onFrame = [&] {
        const HeadlessFrame& f = headless::LastFrame();
        const uint32_t pass = f.time / step;
        if (pass < passes && f.pixels.size() == framePixels) frames[pass] = f.pixels;
        // The next pass starts a step later, once however many frames this one presents.
        if (advancedAt == f.time) return;
        advancedAt = f.time;
        HeadlessScript next;
        next.Stall(f.time, step);
        headless::Schedule(next);
    };
    const int status = qvtest::RunGame(script);

    std::ofstream out(argv[3], std::ios::binary);
    for (uint32_t n = 0; n < passes; ++n) {
        if (frames[n].empty()) {
            std::fprintf(stderr, "%s: pass %u presented no 640 x 480 frame\n", argv[0], n);
            return 1;
        }
        out.write(reinterpret_cast<const char*>(frames[n].data()),
                  static_cast<std::streamsize>(framePixels * sizeof(uint32_t)));
    }
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return status;
}
