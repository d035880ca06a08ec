// icon.cpp -- LoadIconA and LoadCursorA, and the window's icon. An icon resource is a group (type 14) naming its
// images (type 3) by number; the image the window gets is decoded from its 32-bit DIB (alpha, or the AND mask
// when it has none).
#include "icon.h"

#include "backend.h"
#include "res/resources.h"

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

// The system's icon and cursor are distinct handles with no pixels; a program icon carries its chosen image.
struct HICON__ {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, top row first
};

namespace {

HICON__ g_systemIcon;
HICON__ g_systemCursor;
constexpr unsigned kIconType = 3;
constexpr unsigned kGroupIconType = 14;
// Title bars and task switchers scale the image themselves; a larger one costs a window property of 64 KB and
// more for little gain.
constexpr int kLargestShown = 64;

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// One image of the file: a DIB of size x size pixels at 32 bits, twice as high for its AND mask.
bool DecodeImage(const unsigned char* dib, size_t size, int side, HICON__* out) {
    if (size < 40 || Le32(dib) < 40) return false;
    const uint32_t header = Le32(dib);
    const int32_t w = static_cast<int32_t>(Le32(dib + 4));
    const int32_t h2 = static_cast<int32_t>(Le32(dib + 8));
    if (w != side || h2 != 2 * side || Le16(dib + 14) != 32 || Le32(dib + 16) != 0) return false;
    const size_t colour = static_cast<size_t>(side) * side * 4;
    const size_t maskPitch = ((static_cast<size_t>(side) + 31) / 32) * 4;
    if (header > size || size - header < colour + maskPitch * side) return false;
    const unsigned char* px = dib + header;
    const unsigned char* mask = px + colour;
    out->width = side;
    out->height = side;
    out->argb.assign(static_cast<size_t>(side) * side, 0);
    bool anyAlpha = false;
    for (int y = 0; y < side; ++y) {
        const unsigned char* row = px + static_cast<size_t>(side - 1 - y) * side * 4;  // bottom-up
        for (int x = 0; x < side; ++x) {
            const uint32_t v = Le32(row + static_cast<size_t>(x) * 4);  // B, G, R, A
            anyAlpha = anyAlpha || (v >> 24) != 0;
            out->argb[static_cast<size_t>(y) * side + x] = v;
        }
    }
    if (anyAlpha) return true;
    // An image without alpha shows where its AND mask is clear.
    for (int y = 0; y < side; ++y) {
        const unsigned char* row = mask + static_cast<size_t>(side - 1 - y) * maskPitch;
        for (int x = 0; x < side; ++x) {
            const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
            if (!transparent) out->argb[static_cast<size_t>(y) * side + x] |= 0xFF000000u;
        }
    }
    return true;
}

// The largest square image up to kLargestShown pixels of an icon group; false when none can be read.
bool DecodeGroup(const unsigned char* data, size_t size, HICON__* out) {
    if (size < 6 || Le16(data) != 0 || Le16(data + 2) != 1) return false;
    const size_t count = Le16(data + 4);
    if (size < 6 + 14 * count) return false;
    int best = -1;
    int bestSide = 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* e = data + 6 + 14 * i;
        const int w = e[0] == 0 ? 256 : e[0];
        const int h = e[1] == 0 ? 256 : e[1];
        if (w != h || w > kLargestShown || w <= bestSide) continue;
        best = static_cast<int>(i);
        bestSide = w;
    }
    if (best < 0) return false;
    const unsigned char* e = data + 6 + 14 * static_cast<size_t>(best);
    const unsigned char* image = nullptr;
    size_t bytes = 0;
    if (!res::Find(MAKEINTRESOURCEA(kIconType), MAKEINTRESOURCEA(Le16(e + 12)), &image, &bytes)) return false;
    return DecodeImage(image, bytes, bestSide, out);
}

// The program's icon groups, decoded once each and kept for the program's life, as the system keeps shared icons.
HICON ProgramIcon(const unsigned char* data, size_t size) {
    static std::list<std::pair<const unsigned char*, HICON__>> loaded;
    for (auto& l : loaded) {
        if (l.first == data) return &l.second;
    }
    HICON__ icon;
    if (!DecodeGroup(data, size, &icon)) return nullptr;
    loaded.emplace_back(data, std::move(icon));
    return &loaded.back().second;
}

// The first icon group of the program: the one the desktop shows for the executable.
HICON FirstProgramIcon() {
    for (size_t i = 0; i < qv_resource_count; ++i) {
        const QvResourceEntry& e = qv_resource_table[i];
        if (e.typeName == nullptr && e.typeId == kGroupIconType) return ProgramIcon(e.data, e.size);
    }
    return nullptr;
}

}  // namespace

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    if (instance == nullptr) return name == IDI_APPLICATION ? &g_systemIcon : nullptr;
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!res::Find(MAKEINTRESOURCEA(kGroupIconType), name, &data, &size)) return nullptr;
    return ProgramIcon(data, size);
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return (instance == nullptr && name == IDC_ARROW) ? &g_systemCursor : nullptr;
}

void user32::GiveWindowIcon(const WNDCLASSEXA& wc) {
    HICON icon = wc.hIcon;
    if (icon == nullptr || icon->argb.empty()) icon = FirstProgramIcon();
    if (icon != nullptr && !icon->argb.empty()) backend::SetWindowIcon(icon->argb.data(), icon->width, icon->height);
}
