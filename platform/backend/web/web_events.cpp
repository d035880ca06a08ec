// web_events.cpp -- the page's input and the loop's turns. The game's loop never returns, and a page must give
// the browser its turns: the pump gives one whenever a frame has been handed over since the last, and the loop
// goes on at the browser's next animation frame. A hidden tab has none, so nothing runs or is drawn there; when
// it comes back, the game's own loop catches up as on the desktop, a few ticks a frame.
#include "backend.h"
#include "web_imports.h"
#include "web_state.h"

namespace {

// A loop that hands over no frame still gives the page its turn this often, so the page never hangs.
constexpr uint32_t kLongestTurnMs = 50;

void TakeTurn() {
    web::Page& p = web::ThePage();
    qv_web_next_frame();
    p.presented = false;
    p.turnEnded = backend::Ticks();
}

}  // namespace

void backend::Pump() {
    const web::Page& p = web::ThePage();
    if (p.presented || backend::Ticks() - p.turnEnded >= kLongestTurnMs) TakeTurn();
    qv_web_poll_pads();
}

// Every turn already waits for the display's next frame.
void backend::Rest() {}

bool backend::PollEvent(BackendEvent* event) {
    int32_t e[4];
    if (!qv_web_next_event(e)) return false;
    const auto type = static_cast<BackendEventType>(e[0]);
    switch (type) {
        case BackendEventType::KeyDown:
        case BackendEventType::KeyUp: *event = BackendEvent::Key(type == BackendEventType::KeyDown, e[1]); break;
        case BackendEventType::ButtonDown:
        case BackendEventType::ButtonUp:
            *event = BackendEvent::Button(type == BackendEventType::ButtonDown, e[1]);
            break;
        case BackendEventType::FocusGained:
        case BackendEventType::FocusLost:
            *event = BackendEvent::Focus(type == BackendEventType::FocusGained, false);
            break;
        case BackendEventType::PadAdded:
        case BackendEventType::PadRemoved: *event = BackendEvent::Pad(type == BackendEventType::PadAdded, e[1]); break;
        case BackendEventType::PadButtonDown:
        case BackendEventType::PadButtonUp:
            *event = BackendEvent::PadButton(type == BackendEventType::PadButtonDown, e[1], e[2]);
            break;
        case BackendEventType::PadAxis: *event = BackendEvent::PadAxis(e[1], e[2], e[3]); break;
        default: *event = BackendEvent::Close(); break;
    }
    return true;
}

void backend::WaitEvent() {
    qv_web_wait(10);
    web::ThePage().turnEnded = backend::Ticks();
}

void backend::StartPads() { qv_web_start_pads(); }
