// picture_fixture.h -- test pictures drawn in memory, written as BMP files, and colour surfaces to draw onto.
#pragma once

#include <windows.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qvtest {

// A picture as COLORREF values (0x00BBGGRR), top row first.
struct Canvas {
    int width;
    int height;
    std::vector<COLORREF> px;

    Canvas(int w, int h, COLORREF fill) : width(w), height(h), px(static_cast<size_t>(w) * h, fill) {}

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

// A 24-bit bottom-up BMP file in the test's temporary directory, removed when this goes.
class BmpFile {
public:
    explicit BmpFile(const Canvas& canvas) {
        static int counter = 0;
        path_ = ::testing::TempDir() + "qv_pic_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".bmp";
        const uint32_t rowBytes = (static_cast<uint32_t>(canvas.width) * 3 + 3) & ~3u;
        const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(canvas.height);
        std::vector<uint8_t> b;
        auto put16 = [&b](uint32_t v) {
            b.push_back(static_cast<uint8_t>(v));
            b.push_back(static_cast<uint8_t>(v >> 8));
        };
        auto put32 = [&put16](uint32_t v) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        };
        put16(0x4D42);
        put32(14 + 40 + imageBytes);
        put32(0);
        put32(14 + 40);
        put32(40);
        put32(static_cast<uint32_t>(canvas.width));
        put32(static_cast<uint32_t>(canvas.height));
        put16(1);
        put16(24);
        put32(0);
        put32(imageBytes);
        put32(0);
        put32(0);
        put32(0);
        put32(0);
        for (int y = canvas.height - 1; y >= 0; --y) {
            const size_t start = b.size();
            for (int x = 0; x < canvas.width; ++x) {
                const COLORREF c = canvas.Get(x, y);
                b.push_back(GetBValue(c));
                b.push_back(GetGValue(c));
                b.push_back(GetRValue(c));
            }
            while (b.size() - start < rowBytes) b.push_back(0);
        }
        FILE* f = std::fopen(path_.c_str(), "wb");
        if (f != nullptr) {
            std::fwrite(b.data(), 1, b.size(), f);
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

// A memory DC holding a colour bitmap of w x h filled with one colour: a destination to draw on and read back.
class Surface {
public:
    Surface(int w, int h, COLORREF fill) {
        BmpFile file(Canvas(w, h, fill));
        bitmap_ = static_cast<HBITMAP>(LoadImageA(nullptr, file.path(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        dc_ = CreateCompatibleDC(nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return dc_; }
    bool ok() const { return bitmap_ != nullptr && dc_ != nullptr; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// Live GDI objects of this process.
inline DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

}  // namespace qvtest
