// picture.cpp -- the picture subcommands of qv_xtool. A rectangle is WxH+X+Y and must lie inside the picture; a
// colour is #RRGGBB and matches a pixel's colour whatever its alpha.
#include "picture.h"

#include "bmp_builder.h"
#include "ico_read.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace qvpicture {

namespace {

bool ReadFile(const std::string& path, std::vector<uint8_t>* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool LoadIco(const std::string& path, std::vector<PngPicture>* images, std::string* why) {
    std::vector<uint8_t> file;
    if (!ReadFile(path, &file)) {
        *why = "cannot open";
        return false;
    }
    return DecodeIco(file, images, why);
}

bool ParseRect(const char* text, const PngPicture& p, Rect* r) {
    return qvpicture::ParseRect(text, p.width, p.height, r);
}

bool ParseColour(const char* text, uint32_t* rgb) {
    char* end = nullptr;
    if (text[0] != '#' || std::strlen(text) != 7) return false;
    *rgb = static_cast<uint32_t>(std::strtoul(text + 1, &end, 16));
    return *end == '\0';
}

uint32_t At(const PngPicture& p, int x, int y) { return p.pixels[static_cast<size_t>(y) * p.width + x]; }

// shape FILE: "WxH rgba" or "WxH rgb"; for an .ico, one line an image.
int Shape(const std::string& name) {
    std::vector<PngPicture> images(1);
    std::string why;
    const bool ok = EndsWith(name, ".ico") ? LoadIco(name, &images, &why) : Load(name, &images[0], &why);
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        return 1;
    }
    for (const PngPicture& p : images) std::printf("%dx%d %s\n", p.width, p.height, p.alpha ? "rgba" : "rgb");
    return 0;
}

bool Inside(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// diff A B [RECT] [except RECT...]: how many pixels differ, alpha included: of the rectangle, or of two pictures
// of one size; none inside the rectangles after "except" counts (what is known to differ, such as a text).
int Diff(const PngPicture& a, const PngPicture& b, int argc, char** argv) {
    Rect r{a.width, a.height, 0, 0};
    const bool rect = argc > 0 && std::strcmp(argv[0], "except") != 0;
    if (rect ? !ParseRect(argv[0], a, &r) || !ParseRect(argv[0], b, &r) : a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "the pictures (%dx%d, %dx%d) do not both hold %s\n", a.width, a.height, b.width, b.height,
                     rect ? argv[0] : "the other's size");
        return 1;
    }
    int at = rect ? 1 : 0;
    if (at < argc && std::strcmp(argv[at++], "except") != 0) return 2;
    std::vector<Rect> except(static_cast<size_t>(argc - at));
    for (Rect& e : except)
        if (!ParseRect(argv[at++], a, &e)) return 2;
    long n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            bool excepted = false;
            for (const Rect& e : except) excepted = excepted || Inside(e, x, y);
            n += !excepted && At(a, x, y) != At(b, x, y);
        }
    }
    std::printf("%ld\n", n);
    return 0;
}

// count FILE RECT COLOUR: the rectangle's pixels of that colour.
int Count(const PngPicture& p, const Rect& r, uint32_t rgb) {
    long n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += (At(p, x, y) & 0xFFFFFFu) == rgb;
    std::printf("%ld\n", n);
    return 0;
}

// Whether a pixel is dark: its luma (ITU-R BT.601's weights) below PERCENT of white, so that a text's smoothed
// edge counts by how dark it is, whichever colours it blends.
bool Dark(uint32_t v, int percent) {
    const uint32_t r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
    return (299 * r + 587 * g + 114 * b) * 100 < static_cast<uint32_t>(percent) * 255 * 1000;
}

// dark FILE RECT PERCENT: the rectangle's dark pixels (a text's ink). overlap A RECT B RECT PERCENT, rectangles of
// one size: "A B BOTH", the dark pixels of each, and the places dark in both (how alike two texts are drawn).
int CountDark(const PngPicture& a, const Rect& ra, int percent, const PngPicture* b, const Rect& rb) {
    long inA = 0, inB = 0, both = 0;
    for (int y = 0; y < ra.h; ++y) {
        for (int x = 0; x < ra.w; ++x) {
            const bool da = Dark(At(a, ra.x + x, ra.y + y), percent);
            const bool db = b != nullptr && Dark(At(*b, rb.x + x, rb.y + y), percent);
            inA += da;
            inB += db;
            both += da && db;
        }
    }
    if (b == nullptr) {
        std::printf("%ld\n", inA);
    } else {
        std::printf("%ld %ld %ld\n", inA, inB, both);
    }
    return 0;
}

// bmp FILE WxH COLOUR: writes a picture of one colour as a 24-bit BMP file, as a game's picture is stored.
int WriteBmp(const char* path, const char* size, uint32_t rgb) {
    int w = 0, h = 0;
    char end;
    if (std::sscanf(size, "%dx%d%c", &w, &h, &end) != 2 || w <= 0 || h <= 0 || w > 4096 || h > 4096) return 2;
    bmptest::Dib d;
    d.width = w;
    d.height = h;
    d.bpp = 24;
    d.bits = bmptest::PackRows(w, h, 24, std::vector<uint32_t>(static_cast<size_t>(w) * h, rgb));
    const bmptest::Bytes file = bmptest::BuildFile(d);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::fprintf(stderr, "%s cannot be written\n", path);
        return 1;
    }
    return 0;
}

// box FILE COLOUR: "W H X Y", the smallest rectangle holding every pixel of that colour; nothing when none is.
int Box(const PngPicture& p, uint32_t rgb) {
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if ((At(p, x, y) & 0xFFFFFFu) != rgb) continue;
            x0 = x < x0 ? x : x0;
            x1 = x > x1 ? x : x1;
            y0 = y < y0 ? y : y0;
            y1 = y;
        }
    }
    if (x1 >= 0) std::printf("%d %d %d %d\n", x1 - x0 + 1, y1 - y0 + 1, x0, y0);
    return 0;
}

// blocks FILE RECT N: the rectangle's pixels that differ from the top-left pixel of their N x N block, blocks
// counted from the rectangle's corner: 0 when every block is one colour.
int Blocks(const PngPicture& p, const Rect& r, int n) {
    long differ = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            differ += At(p, x, y) != At(p, r.x + (x - r.x) / n * n, r.y + (y - r.y) / n * n);
    std::printf("%ld\n", differ);
    return 0;
}

}  // namespace

bool ParseRect(const char* text, int width, int height, Rect* r) {
    char end;
    if (std::sscanf(text, "%dx%d+%d+%d%c", &r->w, &r->h, &r->x, &r->y, &end) != 4) return false;
    return r->w > 0 && r->h > 0 && r->x >= 0 && r->y >= 0 && r->x + r->w <= width && r->y + r->h <= height;
}

bool Load(const std::string& name, PngPicture* out, std::string* why) {
    const size_t open = name.rfind('[');
    if (open == std::string::npos || !EndsWith(name, "]")) return ReadPng(name, out, why);
    std::vector<PngPicture> images;
    if (!LoadIco(name.substr(0, open), &images, why)) return false;
    const size_t index = std::strtoul(name.c_str() + open + 1, nullptr, 10);
    if (index >= images.size()) {
        *why = "the icon file holds " + std::to_string(images.size()) + " images";
        return false;
    }
    *out = images[index];
    return true;
}

int Command(int argc, char** argv) {
    const std::string cmd = argv[1];
    uint32_t rgb = 0;
    if (cmd == "shape" && argc == 3) return Shape(argv[2]);
    if (cmd == "bmp") return argc == 5 && ParseColour(argv[4], &rgb) ? WriteBmp(argv[2], argv[3], rgb) : 2;
    // Where the pictures are among the arguments.
    const int second = cmd == "diff" ? 3 : cmd == "overlap" ? 4 : 0;
    if (argc < 3 || argc <= second) return 2;
    PngPicture p[2];
    for (int i = 0; i < (second > 0 ? 2 : 1); ++i) {
        const char* name = argv[i == 0 ? 2 : second];
        std::string why;
        if (!Load(name, &p[i], &why)) {
            std::fprintf(stderr, "%s: %s\n", name, why.c_str());
            return 1;
        }
    }
    Rect r, other;
    if (cmd == "diff") return Diff(p[0], p[1], argc - 4, argv + 4);
    if (cmd == "dark" && argc == 5 && ParseRect(argv[3], p[0], &r) && std::atoi(argv[4]) > 0)
        return CountDark(p[0], r, std::atoi(argv[4]), nullptr, r);
    if (cmd == "overlap" && argc == 7 && ParseRect(argv[3], p[0], &r) && ParseRect(argv[5], p[1], &other) &&
        other.w == r.w && other.h == r.h && std::atoi(argv[6]) > 0)
        return CountDark(p[0], r, std::atoi(argv[6]), &p[1], other);
    if (cmd == "pixel" && argc == 5) {
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        if (x < 0 || y < 0 || x >= p[0].width || y >= p[0].height) return 2;
        const uint32_t v = At(p[0], x, y);
        std::printf(p[0].alpha ? "#%06X%02X\n" : "#%06X\n", v & 0xFFFFFFu, v >> 24);
        return 0;
    }
    if (cmd == "count" && argc == 5 && ParseRect(argv[3], p[0], &r) && ParseColour(argv[4], &rgb))
        return Count(p[0], r, rgb);
    if (cmd == "box" && argc == 4 && ParseColour(argv[3], &rgb)) return Box(p[0], rgb);
    if (cmd == "blocks" && argc == 5 && ParseRect(argv[3], p[0], &r) && std::atoi(argv[4]) > 0)
        return Blocks(p[0], r, std::atoi(argv[4]));
    return 2;
}

}  // namespace qvpicture
