// bmp.cpp -- BMP encoding: BITMAPFILEHEADER, BITMAPINFOHEADER, colour table, bottom-up rows padded to 4 bytes.
#include "bmp.h"
#include "bytes.h"

#include <cstdio>
#include <cstdlib>

namespace qvart {
namespace {

// Turns a Canvas into the bytes of a complete BMP and puts such bytes on disk. Both encoders check
// their input, work out the padded row size, let Headers start the vector and then append to it,
// so the order of the appends is the file layout. A failed check ends the process with status 1,
// so callers have no error value to test.
[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "bmp: %s\n", what);
    std::exit(1);
}

std::vector<uint8_t> Headers(int w, int h, int bpp, size_t paletteEntries, uint32_t imageSize, int ppm,
                             uint32_t coloursUsed) {
    std::vector<uint8_t> b;
    // Pixel data starts after the two fixed headers and four bytes per table entry: 54 with no
    // palette, 54 + 64 = 118 with 16 entries.
    uint32_t offBits = 14 + 40 + static_cast<uint32_t>(paletteEntries) * 4;
    b.push_back('B');
    b.push_back('M');
    Put32(b, offBits + imageSize);
    Put16(b, 0);
    Put16(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(w));
    Put32(b, static_cast<uint32_t>(h));  // positive: bottom-up
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(bpp));
    Put32(b, 0);  // BI_RGB
    Put32(b, imageSize);
    Put32(b, static_cast<uint32_t>(ppm));
    Put32(b, static_cast<uint32_t>(ppm));
    Put32(b, coloursUsed);
    Put32(b, 0);  // all colours important
    return b;
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Canvas& c) {
    int w = c.Width(), h = c.Height();
    if (w <= 0 || h <= 0) Die("empty picture");
    // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) with the low
    // two bits cleared is 16.
    uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    std::vector<uint8_t> b = Headers(w, h, 24, 0, stride * static_cast<uint32_t>(h), 0, 0);
    for (int y = h - 1; y >= 0; --y) {
        size_t start = b.size();
        for (int x = 0; x < w; ++x) {
            Colour p = c.Get(x, y);
            b.push_back(static_cast<uint8_t>(BlueOf(p)));
            b.push_back(static_cast<uint8_t>(GreenOf(p)));
            b.push_back(static_cast<uint8_t>(RedOf(p)));
        }
        while (b.size() - start < stride) b.push_back(0);
    }
    return b;
}

std::vector<uint8_t> EncodeBmpIndexed(const Canvas& c, const IndexedFormat& f) {
    int w = c.Width(), h = c.Height();
    if (w <= 0 || h <= 0) Die("empty picture");
    if (f.bitsPerPixel != 4 && f.bitsPerPixel != 8) Die("only 4 and 8 bits per pixel");
    if (f.palette.size() > (1u << f.bitsPerPixel) || f.palette.empty()) Die("palette does not fit the depth");
    // Counts whole 32-bit words per row: 5 pixels at 4 bits are 20 bits, so one word or 4 bytes;
    // at 8 bits they need two words.
    uint32_t stride = ((static_cast<uint32_t>(w) * static_cast<uint32_t>(f.bitsPerPixel) + 31) / 32) * 4;
    std::vector<uint8_t> b =
        Headers(w, h, f.bitsPerPixel, f.palette.size(), stride * static_cast<uint32_t>(h), f.pixelsPerMetre,
                f.writeColoursUsed ? static_cast<uint32_t>(f.palette.size()) : 0);
    for (Colour p : f.palette) {
        b.push_back(static_cast<uint8_t>(BlueOf(p)));
        b.push_back(static_cast<uint8_t>(GreenOf(p)));
        b.push_back(static_cast<uint8_t>(RedOf(p)));
        b.push_back(0);
    }
    // The palette check above keeps every position within a byte.
    auto index = [&](Colour p) {
        for (size_t i = 0; i < f.palette.size(); ++i)
            if (f.palette[i] == p) return static_cast<uint8_t>(i);
        std::fprintf(stderr, "bmp: colour %06X is not in the palette\n", p);
        std::exit(1);
    };
    for (int y = h - 1; y >= 0; --y) {
        // Starting from zeros supplies the padding and lets the 4-bit case OR its halves in.
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < w; ++x) {
            uint8_t i = index(c.Get(x, y));
            if (f.bitsPerPixel == 8) {
                row[static_cast<size_t>(x)] = i;
            } else {
                // The left pixel of each pair takes the high half: indices 3 and 10 become 0x3A.
                row[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>(x % 2 == 0 ? i << 4 : i);
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

// Writes beside the target and renames at the end, so a failed write leaves the file at path
// untouched.
void WriteFileOrDie(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    // The result of fclose counts too, because buffered bytes may only reach the disk there.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot rename %s\n", tmp.c_str());
        std::exit(1);
    }
}

}  // namespace qvart
