// png_write.cpp -- PNG with stored (uncompressed) deflate blocks: valid, simple, a few megabytes per shot.
#include "png_write.h"

#include <cstdio>

namespace {

// Builds a PNG in memory: pixel rows, each led by a filter byte, are wrapped in a zlib stream and
// then in chunks that carry their own length and checksum. EncodePng does the assembly, and
// WritePng saves its RGB form to disk. The CRC starts at a given offset, so a chunk can be summed
// in place at the end of the output; its table is filled on the first call and kept.
uint32_t Crc(const std::vector<uint8_t>& data, size_t from) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    Be32(out, static_cast<uint32_t>(body.size()));
    // Taken after the length is written, because the CRC covers the type and body but not the
    // length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Be32(out, Crc(out, start));
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& pixels, bool alpha) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return {};
    const int channels = alpha ? 4 : 3;
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + channels * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
            if (alpha) raw.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    // The two zlib header bytes, read as one big-endian number, must divide by 31: 0x7801 is 31 x
    // 991.
    std::vector<uint8_t> z = {0x78, 0x01};
    // Adler-32 over the uncompressed bytes, filter bytes included. Bytes 0, 10 give a = 11 and b =
    // 1 + 11 = 12.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block's length field has 16 bits, so 100000 bytes become blocks of 65535 and
        // 34465, with only the second marked last.
        const size_t len = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(len));
        z.push_back(static_cast<uint8_t>(len >> 8));
        // The length is repeated with its bits inverted, as deflate requires. Both copies are low
        // byte first, unlike the big-endian PNG fields.
        z.push_back(static_cast<uint8_t>(~len));
        z.push_back(static_cast<uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + len));
        pos += len;
        if (last) break;
    }
    Be32(z, (b << 16) | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, static_cast<uint32_t>(width));
    Be32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});  // 8-bit RGB or RGBA
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    const std::vector<uint8_t> out = EncodePng(width, height, pixels, false);
    if (out.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first in the test so that it happens even after a short write; it also counts
    // towards success, since buffered data may fail only then.
    return std::fclose(f) == 0 && ok;
}
