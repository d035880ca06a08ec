// load.cpp -- LoadBitmapA and LoadImageA: a DIB from our resources or a BMP file, as a device-dependent bitmap.
#include "bitmap.h"

#include "file/read_file.h"
#include "image/dib.h"
#include "res/resources.h"
#include "codepage/codepage.h"

#include <cstring>
#include <string>
#include <vector>

using namespace gdi;

namespace {

// Far beyond any picture the game reads, and a bound on what a hostile file can make us allocate.
constexpr size_t kMaxFileBytes = size_t{256} << 20;

const LPCSTR kRtBitmap = MAKEINTRESOURCEA(2);

// A black-and-white one-bit picture becomes a monochrome bitmap, everything else a colour one.
HBITMAP FromDecoded(const DecodedImage& img) {
    const bool mono = img.bitsPerPixel == 1 && img.blackWhitePalette;
    HBITMAP b = NewBitmap(img.width, img.height, mono);
    if (b == nullptr) return nullptr;
    Surface& s = b->surface;
    Written(s, 0, 0, s.width, s.height);
    if (!mono) {
        std::memcpy(s.rgb.data(), img.pixels.data(), s.rgb.size() * sizeof(uint32_t));
        return b;
    }
    for (int y = 0; y < img.height; ++y) {
        const uint32_t* row = img.pixels.data() + static_cast<size_t>(y) * img.width;
        for (int x = 0; x < img.width; ++x) MonoSet(s, x, y, (row[x] & 0xFFFFFF) != 0);
    }
    return b;
}

HBITMAP FromResource(LPCSTR name) {
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!Res_Find(kRtBitmap, name, &data, &size)) return nullptr;
    DecodedImage img;
    if (!Dib_DecodePacked(data, size, &img)) return nullptr;
    return FromDecoded(img);
}

HBITMAP FromFile(LPCSTR path) {
    if (path == nullptr || IS_INTRESOURCE(path)) return nullptr;
    // An "A" path is in the ANSI code page; the file system speaks UTF-8.
    const std::string utf8 = Cp949ToUtf8(path, std::strlen(path));
    std::vector<unsigned char> bytes;
    if (ReadRegularFile(utf8.c_str(), kMaxFileBytes, &bytes) != FileRead::Ok) return nullptr;
    DecodedImage img;
    if (!Dib_DecodeFile(bytes.data(), bytes.size(), &img)) return nullptr;
    return FromDecoded(img);
}

}  // namespace

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    // A NULL instance asks for the system's predefined bitmaps, which the layer does not carry.
    if (instance == nullptr || name == nullptr) return nullptr;
    return FromResource(name);
}

HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    // Bitmaps at their own size only; no other load flag is supported.
    if (type != IMAGE_BITMAP || cx != 0 || cy != 0 || (flags & ~UINT(LR_LOADFROMFILE)) != 0) return nullptr;
    if (flags & LR_LOADFROMFILE) return FromFile(name);
    return LoadBitmapA(instance, name);
}
