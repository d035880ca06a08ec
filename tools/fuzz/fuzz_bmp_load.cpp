// fuzz_bmp_load.cpp -- libFuzzer entry: every input is written to a file and loaded with LoadImageA, as the game
// loads its one picture file, and the bitmap it gives is held against the plain decoder.
// Checks: a load succeeds exactly when the plain decode does; a failure leaves no handle and no GDI object; a
// success is within the 64-Mpixel cap, has the decoded size and exactly its pixels (a two-colour picture as a
// monochrome bitmap, anything else in colour); and a second load into a recycled store, left dirty by an
// earlier bitmap of the same shape, gives the same pixels again.
#include <windows.h>

#include "gdi/handles.h"
#include "image/dib.h"
#include "scratch_dir.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Pictures up to this many pixels are compared whole; bigger ones on a grid of about as many.
constexpr int64_t kWholeComparePixels = int64_t(1) << 16;
constexpr int64_t kCapPixels = int64_t(64) << 20;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_bmp_load: %s\n", what);
        std::abort();
    }
}

const std::string& FilePath() {
    static const std::string path = fuzz::ScratchDir() + "/input.bmp";
    return path;
}

void WriteFile(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(FilePath().c_str(), "wb");
    Check(f != nullptr, "cannot write the scratch file");
    if (size > 0) Check(std::fwrite(data, 1, size, f) == size, "short write");
    std::fclose(f);
}

HBITMAP Load() {
    return static_cast<HBITMAP>(LoadImageA(nullptr, FilePath().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

// The pixels GetPixel reads at the sampled places, as COLORREFs.
std::vector<COLORREF> Sample(HBITMAP b, int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    Check(old != nullptr, "a loaded bitmap does not go into a DC");
    const int64_t pixels = int64_t(width) * height;
    const int step = pixels <= kWholeComparePixels ? 1 : 1 + static_cast<int>(pixels / kWholeComparePixels / 16);
    std::vector<COLORREF> out;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) out.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    return out;
}

std::vector<COLORREF> Expected(const DecodedImage& img, bool mono) {
    const int64_t pixels = int64_t(img.width) * img.height;
    const int step = pixels <= kWholeComparePixels ? 1 : 1 + static_cast<int>(pixels / kWholeComparePixels / 16);
    std::vector<COLORREF> out;
    for (int y = 0; y < img.height; y += step) {
        for (int x = 0; x < img.width; x += step) {
            const uint32_t p = img.pixels[size_t(y) * img.width + x];
            if (mono) {
                out.push_back((p & 0xFFFFFF) != 0 ? 0xFFFFFF : 0);
            } else {
                out.push_back(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
            }
        }
    }
    return out;
}

// Draws over the whole bitmap, white above and black below, so that the store it leaves when deleted is dirty
// in both colours for the next bitmap of its shape.
void Dirty(HBITMAP b, int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, -1, -1, width + 1, height / 2 + 1);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, -1, height / 2, width + 1, height + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, old);
    DeleteDC(dc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedImage plain;
    const bool decodes = dib::DecodeFile(data, size, &plain);
    WriteFile(data, size);
    const uint32_t before = gdi::Handles::Counted();

    HBITMAP b = Load();
    if (!decodes) {
        Check(b == nullptr, "a picture the decoder refuses was loaded");
        Check(gdi::Handles::Counted() == before, "a failed load left a GDI object behind");
        return 0;
    }
    Check(b != nullptr, "a picture the decoder takes was not loaded");
    BITMAP bm{};
    Check(GetObjectA(b, sizeof bm, &bm) == sizeof bm, "no description of a loaded bitmap");
    Check(bm.bmWidth == plain.width && bm.bmHeight == plain.height, "the bitmap has another size");
    Check(int64_t(bm.bmWidth) * bm.bmHeight <= kCapPixels, "a bitmap past the 64-Mpixel cap");
    const bool mono = plain.bitsPerPixel == 1 && plain.blackWhitePalette;
    Check(bm.bmBitsPixel == (mono ? 1 : 32), "the bitmap has the wrong format");
    const std::vector<COLORREF> expected = Expected(plain, mono);
    Check(Sample(b, bm.bmWidth, bm.bmHeight) == expected, "the first load differs from the plain decoder");
    Dirty(b, bm.bmWidth, bm.bmHeight);
    Check(DeleteObject(b), "a loaded bitmap cannot be deleted");

    HBITMAP again = Load();
    Check(again != nullptr, "the second load failed");
    Check(Sample(again, bm.bmWidth, bm.bmHeight) == expected, "the load into a recycled store differs");
    Check(DeleteObject(again), "the second bitmap cannot be deleted");
    Check(gdi::Handles::Counted() == before, "loading left a GDI object behind");
    return 0;
}
