// qv_test_reset.h -- test hook of the Linux layer (no Win32 counterpart): forget classes, windows, queue and keys.
#pragma once

namespace user32 {
void ResetForTests();
}  // namespace user32
