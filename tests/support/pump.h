// pump.h -- passes of a message loop for tests, on the layer and on Windows alike: each pass gathers the input
// (PeekMessageA pumps the backend, or the system its own queue) and dispatches everything queued.
#pragma once

#include <windows.h>

namespace qvtest {

// One pass: every queued message retrieved and dispatched; each one is shown to seen(msg) first.
template <class Seen>
void DispatchQueued(Seen seen) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        seen(msg);
        DispatchMessageA(&msg);
    }
}
inline void DispatchQueued() {
    DispatchQueued([](const MSG&) {});
}

// Passes until done() holds after one, at least one pass.
template <class Done, class Seen>
void PumpUntil(Done done, Seen seen) {
    do {
        DispatchQueued(seen);
    } while (!done());
}
template <class Done>
void PumpUntil(Done done) {
    PumpUntil(done, [](const MSG&) {});
}

}  // namespace qvtest
