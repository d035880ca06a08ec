// transparent_copy.cpp -- colour-keyed copies through kept masks.
#include "transparent_copy.h"

#include <map>
#include <utility>

namespace {

// A picture prepared for keyed copies: the mask (1 where the key colour is) and the picture with those pixels
// black, each held selected in a DC of its own.
struct Prepared {
    HDC maskDc = nullptr;
    HBITMAP mask = nullptr;
    HDC cutDc = nullptr;
    HBITMAP cut = nullptr;
    HGDIOBJ maskOld = nullptr;
    HGDIOBJ cutOld = nullptr;
};

std::map<std::pair<HGDIOBJ, UINT>, Prepared> g_prepared;

void Release(Prepared* p) {
    if (p->maskDc != nullptr) {
        SelectObject(p->maskDc, p->maskOld);
        DeleteDC(p->maskDc);
    }
    if (p->cutDc != nullptr) {
        SelectObject(p->cutDc, p->cutOld);
        DeleteDC(p->cutDc);
    }
    if (p->mask != nullptr) DeleteObject(p->mask);
    if (p->cut != nullptr) DeleteObject(p->cut);
    *p = Prepared();
}

bool Prepare(HDC dst, HDC src, int width, int height, UINT key, Prepared* p) {
    p->maskDc = CreateCompatibleDC(src);
    p->mask = CreateBitmap(width, height, 1, 1, nullptr);
    p->cutDc = CreateCompatibleDC(dst);
    p->cut = CreateCompatibleBitmap(dst, width, height);
    if (p->maskDc == nullptr || p->mask == nullptr || p->cutDc == nullptr || p->cut == nullptr) return false;
    p->maskOld = SelectObject(p->maskDc, p->mask);
    p->cutOld = SelectObject(p->cutDc, p->cut);
    // Colour to one bit: the source's background colour becomes 1, every other colour 0.
    const COLORREF bk = SetBkColor(src, key);
    const BOOL masked = BitBlt(p->maskDc, 0, 0, width, height, src, 0, 0, SRCCOPY);
    SetBkColor(src, bk);
    // The picture, then black where the mask is 1: one bit to colour makes 1 the DC's background colour (black
    // here) and 0 its text colour (white), and AND keeps the rest.
    const BOOL copied = BitBlt(p->cutDc, 0, 0, width, height, src, 0, 0, SRCCOPY);
    SetBkColor(p->cutDc, RGB(0, 0, 0));
    SetTextColor(p->cutDc, RGB(255, 255, 255));
    const BOOL cut = BitBlt(p->cutDc, 0, 0, width, height, p->maskDc, 0, 0, SRCAND);
    return masked && copied && cut;
}

// The prepared picture for the source DC's bitmap and key, or null when it cannot be made.
const Prepared* PreparedFor(HDC dst, HDC src, HGDIOBJ bitmap, int width, int height, UINT key) {
    const auto k = std::make_pair(bitmap, key);
    auto it = g_prepared.find(k);
    if (it != g_prepared.end()) return &it->second;
    Prepared p;
    if (!Prepare(dst, src, width, height, key, &p)) {
        Release(&p);
        return nullptr;
    }
    return &g_prepared.emplace(k, p).first->second;
}

}  // namespace

BOOL ShellTransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                         int srcHeight, UINT key) {
    HGDIOBJ bitmap = src != nullptr ? GetCurrentObject(src, OBJ_BITMAP) : nullptr;
    BITMAP info = {};
    const bool plain = bitmap != nullptr && width == srcWidth && height == srcHeight && width > 0 && height > 0 &&
                       GetObjectW(bitmap, sizeof(info), &info) == sizeof(info) && info.bmBitsPixel > 1 && srcX >= 0 &&
                       srcY >= 0 && srcX + width <= info.bmWidth && srcY + height <= info.bmHeight;
    const Prepared* p = plain ? PreparedFor(dst, src, bitmap, info.bmWidth, info.bmHeight, key) : nullptr;
    if (p == nullptr) return TransparentBlt(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, key);
    // One bit to colour on the destination: 1 (the key's pixels) white, which AND keeps, 0 black.
    const COLORREF text = SetTextColor(dst, RGB(0, 0, 0));
    const COLORREF bk = SetBkColor(dst, RGB(255, 255, 255));
    const BOOL kept = BitBlt(dst, x, y, width, height, p->maskDc, srcX, srcY, SRCAND);
    SetTextColor(dst, text);
    SetBkColor(dst, bk);
    return kept && BitBlt(dst, x, y, width, height, p->cutDc, srcX, srcY, SRCPAINT);
}

void ShellTransparentForget(HGDIOBJ bitmap) {
    for (auto it = g_prepared.begin(); it != g_prepared.end();) {
        if (it->first.first == bitmap) {
            Release(&it->second);
            it = g_prepared.erase(it);
        } else {
            ++it;
        }
    }
}
