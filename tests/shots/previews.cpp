// previews.cpp -- the PNG previews of docs/assets.md, made from a build's generated pictures with the layer's BMP
// reader and our PNG writer: the same pixels on every system, whatever image tools it has.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "image/dib.h"
#include "png.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0x00RRGGBB, top row first
    uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Picture Blank(int w, int h) { return Picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0)}; }

bool Read(const std::string& path, Picture* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodedImage im;
    if (!dib::DecodeFile(file.data(), file.size(), &im)) return false;
    *out = Picture{im.width, im.height, im.pixels};
    return true;
}

Picture Crop(const Picture& p, int w, int h, int x0, int y0) {
    Picture out = Blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = p.at(x0 + x, y0 + y);
    return out;
}

// Each pixel as an N x N block, so that single pixels stay visible.
Picture Enlarge(const Picture& p, int n) {
    Picture out = Blank(p.w * n, p.h * n);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.at(x, y) = p.at(x / n, y / n);
    return out;
}

// Half size: each 2 x 2 block's mean, channel by channel, rounded.
Picture Halve(const Picture& p) {
    Picture out = Blank(p.w / 2, p.h / 2);
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x) {
            uint32_t v = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                uint32_t sum = 2;
                for (int k = 0; k < 4; ++k) sum += p.at(2 * x + k % 2, 2 * y + k / 2) >> shift & 0xFF;
                v |= sum / 4 << shift;
            }
            out.at(x, y) = v;
        }
    }
    return out;
}

// Each pixel the darkest of its 3 x 3 neighbourhood (by the channels' sum): dark lines grow a pixel each side.
Picture Thicken(const Picture& p) {
    Picture out = p;
    auto sum = [](uint32_t c) { return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF); };
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx >= 0 && sy >= 0 && sx < p.w && sy < p.h && sum(p.at(sx, sy)) < sum(out.at(x, y)))
                        out.at(x, y) = p.at(sx, sy);
                }
            }
        }
    }
    return out;
}

// The picture's tiles of W x H, left to right then top to bottom, in one row.
Picture TilesInARow(const Picture& p, int w, int h) {
    const int across = p.w / w, down = p.h / h;
    Picture out = Blank(w * across * down, h);
    for (int t = 0; t < across * down; ++t)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.at(t * w + x, y) = p.at(t % across * w + x, t / across * h + y);
    return out;
}

// Draws SRC onto DST at (X, Y), leaving DST where SRC has the colour key.
void Draw(Picture* dst, const Picture& src, int x0, int y0, uint32_t key = 0xFFFFFFFFu) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            if (src.at(x, y) != key) dst->at(x0 + x, y0 + y) = src.at(x, y);
}

// A one-pixel outline from (X0, Y0) to (X1, Y1), both corners included.
void Outline(Picture* p, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int x = x0; x <= x1; ++x) p->at(x, y0) = p->at(x, y1) = colour;
    for (int y = y0; y <= y1; ++y) p->at(x0, y) = p->at(x1, y) = colour;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GENERATED-ASSETS-DIR OUTPUT-DIR\n", argv[0]);
        return 2;
    }
    const std::string gen = argv[1], out = argv[2];
    const char* const names[] = {"titlebg", "start", "resultbg",   "player", "goal1",
                                 "goal",    "test",  "titleflame", "stage1", "stage1c"};
    Picture titlebg, start, resultbg, player, goal1, goal, cursor, flame, stage1, stage1c;
    Picture* const pictures[] = {&titlebg, &start,  &resultbg, &player, &goal1,
                                 &goal,    &cursor, &flame,    &stage1, &stage1c};
    for (size_t i = 0; i < std::size(names); ++i) {
        if (!Read(gen + "/" + names[i] + ".bmp", pictures[i])) {
            std::fprintf(stderr, "%s/%s.bmp cannot be read\n", gen.c_str(), names[i]);
            return 1;
        }
    }
    // The title screen as the game shows it: background, first flame frame keyed on magenta, the start button,
    // and the button's click area outlined in red.
    Picture title = titlebg;
    Draw(&title, Crop(flame, 110, 150, 0, 0), 110, 320, 0xFF00FF);
    Draw(&title, start, 300, 300);
    Outline(&title, 300, 300, 495, 394, 0xFF0000);

    const std::pair<const char*, Picture> previews[] = {
        {"titlebg", titlebg},
        {"start", start},
        {"resultbg", Halve(resultbg)},
        {"player", Enlarge(Crop(player, 256, 160, 0, 0), 2)},
        {"goal1", Enlarge(goal1, 4)},
        {"goal", Enlarge(goal, 2)},
        {"cursor", Enlarge(cursor, 6)},
        {"titleflame", TilesInARow(flame, 110, 150)},
        {"title-screen", title},
        {"stage1", Halve(stage1)},
        // The collision lines thickened first, so that they survive the shrinking.
        {"stage1c", Halve(Thicken(stage1c))},
        // Stage details at full size: where the runner starts, the goal's end, the obstacles twice the size.
        {"stage1-building", Crop(stage1, 640, 480, 0, 0)},
        {"stage1-goal", Crop(stage1, 640, 480, 2560, 240)},
        {"stage1-obstacles", Enlarge(Crop(stage1, 360, 90, 2100, 590), 2)},
    };
    for (const auto& [name, p] : previews) {
        const std::string file = out + "/" + name + ".png";
        if (!WritePng(file, p.w, p.h, p.px)) {
            std::fprintf(stderr, "%s cannot be written\n", file.c_str());
            return 1;
        }
    }
    std::printf("previews written to %s\n", out.c_str());
    return 0;
}
