// web_video.cpp -- the window as a page has it: one canvas of the client's size, which the page scales; the
// clock; fullscreen through the browser.
#include "backend.h"
#include "frame_change.h"
#include "web_imports.h"
#include "web_state.h"

#include <cmath>

web::Page& web::ThePage() {
    static Page page;
    return page;
}

bool backend::OpenWindow(const char* titleUtf8, int clientWidth, int clientHeight) {
    web::Page& p = web::ThePage();
    if (clientWidth <= 0 || clientHeight <= 0 || !qv_web_open(titleUtf8, clientWidth, clientHeight)) return false;
    p = web::Page{};
    p.open = true;
    p.width = clientWidth;
    p.height = clientHeight;
    p.turnEnded = Ticks();
    return true;
}

void backend::CloseWindow() { web::ThePage().open = false; }

// A page always shows what is drawn: there is nothing to go without.
bool backend::GoWindowless() { return false; }

bool backend::SetFullscreen(bool on) { return qv_web_fullscreen(on ? 1 : 0) != 0; }

bool backend::IsFullscreen() { return qv_web_is_fullscreen() != 0; }

void backend::SetWindowIcon(const uint32_t* argb, int width, int height) {
    if (argb != nullptr && width > 0 && height > 0) qv_web_set_icon(argb, width, height);
}

// The canvas keeps the client's size in fullscreen too: the page scales it to the screen.
void backend::GetClientSize(int* width, int* height) {
    const web::Page& p = web::ThePage();
    *width = p.open ? p.width : 0;
    *height = p.open ? p.height : 0;
}

void backend::GetClientOrigin(int* x, int* y) {
    *x = 0;
    *y = 0;
}

void backend::GetCursorScreen(int* x, int* y) { qv_web_cursor(x, y); }

// The canvas takes bytes R, G, B, A, which the frame is turned into here, in a tight loop; and only the part that
// differs from the frame on the canvas goes to it. Most frames of the title and of a run standing still are the
// last one again, or differ in a small part (the title's flame), and what is not put costs the browser nothing.
void backend::PresentFrame(const uint32_t* pixels, int width, int height, int pitch) {
    web::Page& p = web::ThePage();
    p.presented = true;
    if (!p.open || pixels == nullptr || width != p.width || height != p.height) return;
    const size_t n = static_cast<size_t>(width) * height;
    int left = 0, top = 0, right = width, bottom = height;
    if (p.kept.size() == n) {
        if (!web::ChangedPart(pixels, width, height, pitch, p.kept.data(), &left, &top, &right, &bottom)) return;
    } else {
        p.kept.resize(n);
        p.rgba.resize(n);
    }
    for (int y = top; y < bottom; ++y) {
        const uint32_t* in = pixels + static_cast<size_t>(y) * pitch;
        uint32_t* kept = p.kept.data() + static_cast<size_t>(y) * width;
        uint32_t* out = p.rgba.data() + static_cast<size_t>(y) * width;
        for (int x = left; x < right; ++x) {
            const uint32_t c = in[x];
            kept[x] = c;
            out[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    qv_web_present(p.rgba.data(), width, height, left, top, right - left, bottom - top);
}

// putImageData copies at once: no frame is held for later.
uint32_t* backend::FrameStore(int width, int height) { return nullptr; }
void backend::FrameChanging() {}

bool backend::CanBeSeen() { return qv_web_visible() != 0; }

uint32_t backend::Ticks() {
    const double ms = qv_web_now();
    return ms > 0 ? static_cast<uint32_t>(static_cast<uint64_t>(std::floor(ms))) : 0;
}

void backend::ShowMessage(const char* captionUtf8, const char* textUtf8) { qv_web_message(captionUtf8, textUtf8); }
