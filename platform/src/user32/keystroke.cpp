// keystroke.cpp -- scan codes of the keys the backends report, for the key messages' lParam.
#include "keystroke.h"

#include "virtual_keys.h"

// The backends name the keys they report by these codes.
static_assert(vk::kBack == VK_BACK && vk::kTab == VK_TAB && vk::kReturn == VK_RETURN && vk::kShift == VK_SHIFT &&
                  vk::kControl == VK_CONTROL && vk::kMenu == VK_MENU && vk::kEscape == VK_ESCAPE &&
                  vk::kSpace == VK_SPACE && vk::kLeft == VK_LEFT && vk::kUp == VK_UP && vk::kRight == VK_RIGHT &&
                  vk::kDown == VK_DOWN && vk::kF1 == VK_F1 && vk::kF12 == VK_F12,
              "the backends' key codes are the system's virtual keys");

namespace user32 {

namespace {

struct ScanCode {
    unsigned code;
    bool extended;  // the arrow keys of a keyboard's own cluster
};

ScanCode ScanCodeOf(int vk) {
    // Letters and digits in the order of their rows.
    static const unsigned kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                          0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (vk >= 'A' && vk <= 'Z') return {kLetters[vk - 'A'], false};
    if (vk >= '1' && vk <= '9') return {static_cast<unsigned>(0x02 + vk - '1'), false};
    if (vk >= VK_F1 && vk <= VK_F10) return {static_cast<unsigned>(0x3B + vk - VK_F1), false};
    switch (vk) {
        case VK_F11: return {0x57, false};
        case VK_F12: return {0x58, false};
        case '0': return {0x0B, false};
        case VK_ESCAPE: return {0x01, false};
        case VK_BACK: return {0x0E, false};
        case VK_TAB: return {0x0F, false};
        case VK_RETURN: return {0x1C, false};
        case VK_CONTROL: return {0x1D, false};
        case VK_SHIFT: return {0x2A, false};
        case VK_MENU: return {0x38, false};
        case VK_SPACE: return {0x39, false};
        case VK_UP: return {0x48, true};
        case VK_LEFT: return {0x4B, true};
        case VK_RIGHT: return {0x4D, true};
        case VK_DOWN: return {0x50, true};
        default: return {0, false};
    }
}

}  // namespace

LPARAM KeystrokeLParam(int vk, bool wasDown, bool up) {
    const ScanCode s = ScanCodeOf(vk);
    unsigned long v = 1ul | (static_cast<unsigned long>(s.code) << 16);
    if (s.extended) v |= 1ul << 24;
    if (wasDown) v |= 1ul << 30;
    if (up) v |= 1ul << 31;
    return static_cast<LPARAM>(v);
}

}  // namespace user32
