// test_window_headless.cpp -- the test window on the layer's headless backend: each outside step is a backend
// event scripted at the current virtual time, which the layer turns into messages at the next pump.
#include "test_window_headless.h"

#include "user32/qv_test_reset.h"

namespace testwin {

namespace {

int g_width = 0;
int g_height = 0;

}  // namespace

HWND OpenScripted(int clientWidth, int clientHeight, HeadlessScript script, WNDPROC proc) {
    user32::ResetForTests();
    script.clientWidth = clientWidth;
    script.clientHeight = clientHeight;
    headless::Start(script);
    g_width = clientWidth;
    g_height = clientHeight;
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc != nullptr ? proc : DefWindowProcA;
    wc.lpszClassName = "QvTestWindow";
    if (RegisterClassExA(&wc) == 0) return nullptr;
    // The layer's frame is 20 x 43 pixels.
    return CreateWindowExA(0, "QvTestWindow", "test", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           clientWidth + 20, clientHeight + 43, nullptr, nullptr, nullptr, nullptr);
}

void Close() {
    user32::ResetForTests();
    headless::Start(HeadlessScript());
}

HWND Open(int clientWidth, int clientHeight, WNDPROC proc) {
    return OpenScripted(clientWidth, clientHeight, HeadlessScript(), proc);
}

// What a window system reports: a minimised window has no client area and loses the focus; a restored one
// gets the focus back while still minimised, then its size.
void Minimise() { headless::Schedule(HeadlessScript().Resize(headless::Now(), 0, 0).FocusLost(headless::Now())); }

void Restore() {
    headless::Schedule(HeadlessScript().FocusGained(headless::Now()).Resize(headless::Now(), g_width, g_height));
}

void ResizeClient(int width, int height) {
    g_width = width;
    g_height = height;
    headless::Schedule(HeadlessScript().Resize(headless::Now(), width, height));
}

void KeyDown(int vk) { headless::Schedule(HeadlessScript().KeyDown(headless::Now(), vk)); }

void KeyUp(int vk) { headless::Schedule(HeadlessScript().KeyUp(headless::Now(), vk)); }

void ButtonDown(int button, int clientX, int clientY) {
    const uint32_t t = headless::Now();
    headless::Schedule(HeadlessScript().MouseMove(t, clientX, clientY).ButtonDown(t, button));
}

void ButtonUp(int button, int clientX, int clientY) {
    const uint32_t t = headless::Now();
    headless::Schedule(HeadlessScript().MouseMove(t, clientX, clientY).ButtonUp(t, button));
}

void RequestClose() { headless::Schedule(HeadlessScript().Close(headless::Now())); }

}  // namespace testwin
