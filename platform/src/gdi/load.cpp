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

// Decodes a DIB straight into a new bitmap: a black-and-white one-bit picture becomes a monochrome bitmap,
// everything else a colour one, whose pixels the decoder writes in place.
template <typename Decode>
HBITMAP DecodeToBitmap(Decode decode) {
    Bitmap* b = nullptr;
    bool mono = false;
    std::vector<uint32_t> unpacked;  // a monochrome picture's pixels, before they are packed into bits
    const bool ok = decode([&](const DibShape& shape) -> uint32_t* {
        mono = shape.bitsPerPixel == 1 && shape.blackWhitePalette;
        b = NewBitmap(shape.width, shape.height, mono);
        if (b == nullptr) return nullptr;
        Surface& s = b->surface;
        if (mono) {
            unpacked.assign(static_cast<size_t>(shape.width) * shape.height, 0);
            return unpacked.data();
        }
        // The decoder starts from black: a picture that skips pixels needs the stale ones cleared. The rows are
        // one block, the first row's pointer reaching them all.
        return s.Write(0, 0, s.Width(), s.Height(), shape.everyPixelWritten).RgbRow(0);
    });
    if (!ok) {
        if (b != nullptr) DestroyBitmap(b);
        return nullptr;
    }
    if (mono) {
        Surface& s = b->surface;
        const Surface::Writer pixels = s.Write(0, 0, s.Width(), s.Height());
        for (int y = 0; y < s.Height(); ++y) {
            const uint32_t* row = unpacked.data() + static_cast<size_t>(y) * s.Width();
            for (int x = 0; x < s.Width(); ++x) pixels.MonoSet(x, y, (row[x] & 0xFFFFFF) != 0);
        }
    }
    return b->handle;
}

HBITMAP FromResource(LPCSTR name) {
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!res::Find(kRtBitmap, name, &data, &size)) return nullptr;
    return DecodeToBitmap([&](const DibTarget& target) { return dib::DecodePackedInto(data, size, target); });
}

HBITMAP FromFile(LPCSTR path) {
    if (path == nullptr || IS_INTRESOURCE(path)) return nullptr;
    // An "A" path is in the ANSI code page; the file system speaks UTF-8.
    const std::string utf8 = Cp949ToUtf8(path, std::strlen(path));
    std::vector<unsigned char> bytes;
    if (ReadRegularFile(utf8.c_str(), kMaxFileBytes, &bytes) != FileRead::Ok) return nullptr;
    return DecodeToBitmap(
        [&](const DibTarget& target) { return dib::DecodeFileInto(bytes.data(), bytes.size(), target); });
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
