// message_record.h -- a window procedure that records the messages the layer and the system have in common.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace user32test {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool sent;  // reached the procedure other than as the message DispatchMessageA hands over
};

inline std::vector<Seen>& Record() {
    static std::vector<Seen> r;
    return r;
}

// The message DispatchMessageA is handing over now (0 when none), and how deep the procedure is nested.
inline UINT& Dispatched() {
    static UINT d = 0;
    return d;
}
inline int& Depth() {
    static int d = 0;
    return d;
}

// The messages our layer generates. The system sends many more (non-client, positioning, ...), which no
// program of ours looks at; those are left out of the record.
inline bool Recorded(UINT m) {
    switch (m) {
        case WM_CREATE:
        case WM_DESTROY:
        case WM_SIZE:
        case WM_ACTIVATE:
        case WM_CLOSE:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return true;
        default: return false;
    }
}

// Records, then does what the game's procedure does: the destruction ends the message loop with status 3.
inline LRESULT CALLBACK RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (Recorded(m)) Record().push_back(Seen{m, w, l, !(Depth() == 0 && Dispatched() == m)});
    if (m == WM_DESTROY) PostQuitMessage(3);
    ++Depth();
    const LRESULT r = DefWindowProcA(h, m, w, l);
    --Depth();
    return r;
}

inline LRESULT Dispatch(const MSG& msg) {
    Dispatched() = msg.message;
    const LRESULT r = DispatchMessageA(&msg);
    Dispatched() = 0;
    return r;
}

// One pass of a message loop: everything queued is retrieved and dispatched.
inline void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) Dispatch(msg);
}

// The recorded messages of one kind.
inline std::vector<Seen> Only(UINT m) {
    std::vector<Seen> out;
    for (const Seen& s : Record())
        if (s.message == m) out.push_back(s);
    return out;
}

inline std::ostream& operator<<(std::ostream& o, const Seen& s) {
    return o << "{0x" << std::hex << s.message << " w=0x" << s.wParam << " l=0x" << s.lParam << std::dec
             << (s.sent ? " sent}" : " posted}");
}

// Everything recorded, for failure messages.
inline std::string Trace() {
    std::ostringstream o;
    for (const Seen& s : Record()) o << s << " ";
    return o.str();
}

}  // namespace user32test
