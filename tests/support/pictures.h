// pictures.h -- test pictures drawn in memory and written as BMP files, for what the game loads from a file.
#pragma once

#include <windows.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bmp_builder.h"

namespace qvtest {

// A picture as COLORREF values (0x00BBGGRR), top row first.
struct PixelGrid {
    int width;
    int height;
    std::vector<COLORREF> px;

    PixelGrid(int w, int h, COLORREF fill) : width(w), height(h), px(static_cast<size_t>(w) * h, fill) {}

    void Set(int x, int y, COLORREF c) {
        if (x >= 0 && y >= 0 && x < width && y < height) px[static_cast<size_t>(y) * width + x] = c;
    }
    COLORREF Get(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
    // Inclusive ends.
    void HLine(int x0, int x1, int y, COLORREF c = 0) {
        for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    void VLine(int x, int y0, int y1, COLORREF c = 0) {
        for (int y = y0; y <= y1; ++y) Set(x, y, c);
    }
};

// A 24-bit bottom-up BMP file of the grid in the test's temporary directory, removed when this goes.
class BmpFile {
public:
    explicit BmpFile(const PixelGrid& grid) {
        static int counter = 0;
        path_ = ::testing::TempDir() + "qv_pic_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".bmp";
        std::vector<uint32_t> rgb;
        rgb.reserve(grid.px.size());
        for (COLORREF c : grid.px) rgb.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
        bmptest::Dib d;
        d.width = grid.width;
        d.height = grid.height;
        d.bpp = 24;
        d.bits = bmptest::PackRows(grid.width, grid.height, 24, rgb);
        d.sizeImage = static_cast<uint32_t>(d.bits.size());
        const bmptest::Bytes bytes = bmptest::BuildFile(d);
        FILE* f = std::fopen(path_.c_str(), "wb");
        if (f != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }
    ~BmpFile() { std::remove(path_.c_str()); }
    BmpFile(const BmpFile&) = delete;
    BmpFile& operator=(const BmpFile&) = delete;

    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

}  // namespace qvtest
