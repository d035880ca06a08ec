// png.cpp -- PNG through zlib: one IDAT of filter-0 rows on writing; the five row filters on reading.
#include "png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Packs 0xRRGGBB pixels into a PNG built whole in memory, and turns PNG bytes back into 0xAARRGGBB
// pixels. Writing goes from raw rows through compress2 into chunks framed by Chunk, then to disk
// in one fwrite. Reading from a path only loads the bytes; DecodePng walks the chunks, joins and
// inflates the pixel data, then undoes the row filters from top to bottom. Read failures pass
// through Fail, which leaves a reason in why, while the writer reports only false.
const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG integers are big-endian whatever the host: 640 is appended as 00 00 02 80.
void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t ReadBe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Be32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its range starts after the
    // length field.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Picks the neighbour closest to a + b - c; ties must go to a, then b, or rows decode wrongly.
// With a=50, b=60, c=52 the estimate is 58, the distances are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// The constant false lets callers return the call itself; why must not be null.
bool Fail(std::string* why, const std::string& text) {
    *why = text;
    return false;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        // Each row leads with its filter byte, so a 640-pixel row takes 1 + 1920 bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    // compress2 needs room for the worst case, then overwrites packedSize with the length used, to
    // which the buffer is trimmed.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<uint8_t> file(kSignature, kSignature + 8);
    std::vector<uint8_t> header;
    Be32(header, static_cast<uint32_t>(width));
    Be32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, standard filters, not interlaced
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Buffered bytes may fail only when flushed, so the close counts too, and it runs even after a
    // short write.
    return std::fclose(f) == 0 && ok;
}

bool ReadPng(const std::string& path, PngPicture* out, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(why, "cannot open");
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(file.data(), file.size(), out, why);
}

bool DecodePng(const uint8_t* file, size_t size, PngPicture* out, std::string* why) {
    if (size < 8 || !std::equal(kSignature, kSignature + 8, file)) return Fail(why, "not a PNG file");

    int channels = 0;
    std::vector<uint8_t> packed;
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = ReadBe32(&file[at]);
        // The loop condition keeps this subtraction from wrapping, and adding nothing to length
        // means a huge value cannot overflow.
        if (length > size - at - 12) return Fail(why, "truncated chunk");
        const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const uint8_t* data = &file[at + 8];
        if (type == "IHDR") {
            if (length < 13) return Fail(why, "short header");
            out->width = static_cast<int>(ReadBe32(data));
            out->height = static_cast<int>(ReadBe32(data + 4));
            const int depth = data[8], colour = data[9], interlace = data[12];
            if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0)
                return Fail(why, "not 8-bit RGB or RGBA without interlace (remake it with make-shots.sh)");
            // A stored size of 0x80000000 or more turns negative in the cast and is refused here;
            // the upper bound keeps the inflated rows near 256 MiB at most.
            if (out->width <= 0 || out->height <= 0 || out->width > 8192 || out->height > 8192)
                return Fail(why, "bad size");
            channels = colour == 2 ? 3 : 4;
            out->alpha = channels == 4;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so they are joined before
            // inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    if (channels == 0) return Fail(why, "no header");

    const size_t stride = static_cast<size_t>(out->width) * channels;
    std::vector<uint8_t> raw((stride + 1) * out->height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // Surplus data makes uncompress fail, while a short stream succeeds with a smaller rawSize,
    // hence the second test.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return Fail(why, "pixel data does not inflate to the picture's size");

    // The zeros stand in for the missing row above the first one.
    std::vector<uint8_t> prev(stride, 0), row(stride);
    out->pixels.assign(static_cast<size_t>(out->width) * out->height, 0);
    for (int y = 0; y < out->height; ++y) {
        const uint8_t* line = &raw[y * (stride + 1)];
        const int filter = line[0];
        for (size_t i = 0; i < stride; ++i) {
            // Filters work on the same channel of the pixel to the left, already restored, and
            // count as zero at the left edge.
            const int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
            const int b = prev[i];
            const int c = i >= static_cast<size_t>(channels) ? prev[i - channels] : 0;
            int v = line[1 + i];
            switch (filter) {
                case 0: break;
                case 1: v += a; break;
                case 2: v += b; break;
                case 3: v += (a + b) / 2; break;
                case 4: v += Paeth(a, b, c); break;
                default: return Fail(why, "unknown row filter");
            }
            // Sums wrap modulo 256: 250 + 10 is stored as 4.
            row[i] = static_cast<uint8_t>(v);
        }
        for (int x = 0; x < out->width; ++x) {
            const uint8_t* p = &row[static_cast<size_t>(x) * channels];
            const uint32_t a = channels == 4 ? p[3] : 0xFFu;
            out->pixels[static_cast<size_t>(y) * out->width + x] =
                a << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
        }
        // The restored row becomes the one above; the old buffer can be reused because row is read
        // only where this pass has already written.
        prev.swap(row);
    }
    return true;
}
