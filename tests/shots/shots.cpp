// shots.cpp -- plays stage 1 on the headless backend and writes the README's screenshots (title, play, result);
// with --compare, also reads the committed ones and fails, naming each picture whose pixels differ.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game_run.h"
#include "headless.h"
#include "png.h"
#include "stage1_route.h"

namespace {

const char* const kShots[] = {"title", "play", "result"};

// Runs the game through the three moments; false when it did not end normally.
bool Play() {
    using namespace stage1;
    // Wait on the top floor, then run: the goal is touched at tick 630, the clock reading 00:10.500.
    const int wait = kClearWait;
    const uint32_t touchAt = TickTime(wait + kRouteTicks);
    const uint32_t slideStart = touchAt + 8 * 200;
    HeadlessScript s;
    s.MouseMove(100, 420, 330).Capture(200, "title");
    s.Click(kClickAt, 400, 350);
    RunRoute(s, wait);
    s.Capture(TickTime(wait + 150) + 8, "play");
    s.Capture(slideStart + 13 * 100 + 50, "result");
    s.Close(slideStart + 1500);
    return qvtest::RunGame(s) == 0;
}

// The pixels a picture may differ by: the glyph rasterizer of one FreeType version sets a few pixels of the
// monochrome text otherwise than another's (2.13 one pixel of the result panel's text against 2.12), while a
// change to the game moves or recolours hundreds.
constexpr size_t kRasterizerSlack = 4;

// How the made picture differs from the committed one; empty when they are the same or within the slack.
std::string Difference(const HeadlessFrame& made, const std::string& committed) {
    PngPicture ref;
    std::string why;
    if (!ReadPng(committed, &ref, &why)) return why;
    if (ref.width != made.width || ref.height != made.height)
        return "size " + std::to_string(ref.width) + " x " + std::to_string(ref.height) + ", made " +
               std::to_string(made.width) + " x " + std::to_string(made.height);
    size_t differing = 0;
    for (size_t i = 0; i < ref.pixels.size(); ++i)
        if (((ref.pixels[i] ^ made.pixels[i]) & 0xFFFFFFu) != 0) ++differing;
    if (differing != 0 && differing <= kRasterizerSlack)
        std::printf("%s: %zu pixels differ, within the text rasterizer's slack\n", committed.c_str(), differing);
    return differing <= kRasterizerSlack ? std::string() : std::to_string(differing) + " pixels differ";
}

}  // namespace

int main(int argc, char** argv) {
    const bool compare = argc == 4 && std::strcmp(argv[2], "--compare") == 0;
    if (argc != 2 && !compare) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR [--compare COMMITTED-DIR]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    if (!Play()) {
        std::fprintf(stderr, "the game did not end normally\n");
        return 1;
    }

    int failures = 0;
    for (const char* name : kShots) {
        const std::string file = std::string("shot-") + name + ".png";
        const HeadlessFrame* f = headless::Captured(name);
        if (f == nullptr || !WritePng(dir + "/" + file, f->width, f->height, f->pixels)) {
            std::fprintf(stderr, "could not make %s/%s\n", dir.c_str(), file.c_str());
            return 1;
        }
        std::printf("%s/%s\n", dir.c_str(), file.c_str());
        if (!compare) continue;
        const std::string difference = Difference(*f, std::string(argv[3]) + "/" + file);
        if (!difference.empty()) {
            std::fprintf(stderr, "%s differs from %s/%s: %s\n", file.c_str(), argv[3], file.c_str(),
                         difference.c_str());
            ++failures;
        }
    }
    if (failures != 0)
        std::fprintf(stderr, "if the change is meant, remake the pictures: tests/shots/make-shots.sh BUILD_DIR\n");
    return failures == 0 ? 0 : 1;
}
