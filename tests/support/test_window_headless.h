// test_window_headless.h -- the headless side of the test window, for tests that also read the backend's
// record (frames, title) or script it ahead: Linux only.
#pragma once

#include "headless.h"
#include "test_window.h"

namespace testwin {

// As Open, on a fresh layer whose backend follows the script (its client size is replaced by the one given).
HWND OpenScripted(int clientWidth, int clientHeight, HeadlessScript script, WNDPROC proc = nullptr);

}  // namespace testwin
