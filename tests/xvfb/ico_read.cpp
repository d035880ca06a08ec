// ico_read.cpp -- the .ico layout: a 6-byte header, one 16-byte entry an image, then the images.
#include "ico_read.h"

namespace {

// The bytes are widened to unsigned before shifting, so Le32 can move its upper half up 16 bits
// without touching a sign bit.
uint32_t Le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

bool Fail(std::string* why, const std::string& text) {
    *why = text;
    return false;
}

// A 32-bit BI_RGB DIB whose height counts the colour rows and the AND mask's rows together. The mask is only
// checked to be there: with alpha in the pixels, the system draws by the alpha.
bool DecodeDib(const uint8_t* d, size_t size, int side, PngPicture* out, std::string* why) {
    // The length test must come first, as it keeps the header reads below inside the buffer.
    if (size < 40 || Le32(d) < 40 || Le32(d) > size) return Fail(why, "no DIB header");
    const int32_t width = static_cast<int32_t>(Le32(d + 4)), height = static_cast<int32_t>(Le32(d + 8));
    // A 32-pixel entry needs a height of 64; a negative (top-down) height is refused here too.
    if (width != side || height != 2 * side) return Fail(why, "the DIB's size is not its entry's");
    if (Le16(d + 12) != 1 || Le16(d + 14) != 32 || Le32(d + 16) != 0)
        return Fail(why, "not a 32-bit uncompressed DIB (" + std::to_string(Le16(d + 14)) + " bits)");
    const size_t pixelsAt = Le32(d);
    // One bit a pixel, each row padded to 4 bytes: side 48 gives 79 / 32 * 4 = 8 bytes.
    const size_t maskStride = (static_cast<size_t>(side) + 31) / 32 * 4;
    const size_t need = pixelsAt + static_cast<size_t>(side) * side * 4 + maskStride * side;
    if (need > size) return Fail(why, "the DIB's pixels or mask end early");
    out->width = out->height = side;
    out->alpha = true;
    out->pixels.assign(static_cast<size_t>(side) * side, 0);
    for (int y = 0; y < side; ++y) {
        const uint8_t* row = d + pixelsAt + static_cast<size_t>(side - 1 - y) * side * 4;  // bottom-up
        // The bytes B, G, R, A read little-endian become 0xAARRGGBB, the order in which
        // picture.cpp takes pixels apart.
        for (int x = 0; x < side; ++x) out->pixels[static_cast<size_t>(y) * side + x] = Le32(row + 4 * x);
    }
    return true;
}

}  // namespace

bool DecodeIco(const std::vector<uint8_t>& file, std::vector<PngPicture>* images, std::string* why) {
    if (file.size() < 6 || Le16(&file[0]) != 0 || Le16(&file[2]) != 1) return Fail(why, "not an icon file");
    const size_t count = Le16(&file[4]);
    if (count == 0 || file.size() < 6 + 16 * count) return Fail(why, "no directory");
    // A later failure leaves the images decoded so far in the list, so only a true result makes it
    // complete.
    images->clear();
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = &file[6 + 16 * i];
        // The entry's size is one byte, so 0 stands for 256.
        const int side = e[0] == 0 ? 256 : e[0];
        const uint32_t size = Le32(e + 8), at = Le32(e + 12);
        const std::string which = "image " + std::to_string(i) + ": ";
        if (e[1] != e[0]) return Fail(why, which + "not square");
        // Subtracting after the first test avoids the 32-bit wrap that at + size could have.
        if (at > file.size() || size > file.size() - at) return Fail(why, which + "lies past the file's end");
        PngPicture im;
        std::string reason;
        // 0x89 opens the PNG signature, whereas a DIB opens with its header's length, such as 40
        // (0x28).
        const bool ok = size >= 8 && file[at] == 0x89 ? DecodePng(&file[at], size, &im, &reason)
                                                      : DecodeDib(&file[at], size, side, &im, &reason);
        if (!ok) return Fail(why, which + reason);
        // DecodeDib has already checked this; a PNG carries its own size, compared only here.
        if (im.width != side || im.height != side) return Fail(why, which + "its picture is not its entry's size");
        images->push_back(im);
    }
    return true;
}
