// virtual_keys.h -- the virtual-key codes of the keys the backends report. Plain C++ with no system header, so that
// the backends, which know nothing of Win32, name them too; the layer checks each against its own windows.h.
#pragma once

namespace vk {

constexpr int kBack = 0x08;
constexpr int kTab = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kMenu = 0x12;  // Alt
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
// F1 to F12 follow each other from kF1; letters and digits are their ASCII capitals and digits.
constexpr int kF1 = 0x70;
constexpr int kF12 = 0x7B;

}  // namespace vk
