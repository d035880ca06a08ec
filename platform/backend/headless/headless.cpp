// headless.cpp -- the scripted backend: time moves by a fixed cost per loop pass, never per clock query.
#include "headless.h"

#include "backend.h"
#include "headless_audio.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

// Collects timed steps into a script and plays them against one shared Run, which stands in for
// the window, the input and the clock. headless::Start replaces that Run and must come before the
// program's first backend call. From then on Pump advances the virtual clock and fires the steps
// that are due, which either queue events for PollEvent or change state that other calls read.
// Rest and WaitEvent jump the clock ahead between pumps, PresentFrame records what was drawn, and
// the headless getters show the results to a test.
HeadlessScript& HeadlessScript::Add(uint32_t t, Kind kind, int a, int b, const std::string& name, int c) {
    steps_.push_back(Step{t, kind, a, b, name, c});
    return *this;
}
HeadlessScript& HeadlessScript::KeyDown(uint32_t t, int vk) { return Add(t, Kind::KeyDown, vk, 0); }
HeadlessScript& HeadlessScript::KeyUp(uint32_t t, int vk) { return Add(t, Kind::KeyUp, vk, 0); }
HeadlessScript& HeadlessScript::Key(uint32_t t, int vk, uint32_t heldMs) {
    return KeyDown(t, vk).KeyUp(t + heldMs, vk);
}
HeadlessScript& HeadlessScript::MouseMove(uint32_t t, int x, int y) { return Add(t, Kind::Move, x, y); }
HeadlessScript& HeadlessScript::ButtonDown(uint32_t t, int button) { return Add(t, Kind::ButtonDown, button, 0); }
HeadlessScript& HeadlessScript::ButtonUp(uint32_t t, int button) { return Add(t, Kind::ButtonUp, button, 0); }
// The move and the press share time t. They stay in this order because the steps are sorted
// stably, so the cursor is in place before the press is queued.
HeadlessScript& HeadlessScript::Click(uint32_t t, int x, int y) {
    return MouseMove(t, x, y).ButtonDown(t, 0).ButtonUp(t + 10, 0);
}
HeadlessScript& HeadlessScript::FocusLost(uint32_t t) { return Add(t, Kind::FocusLost, 0, 0); }
HeadlessScript& HeadlessScript::FocusGained(uint32_t t) { return Add(t, Kind::FocusGained, 0, 0); }
HeadlessScript& HeadlessScript::Resize(uint32_t t, int w, int h) { return Add(t, Kind::Resize, w, h); }
HeadlessScript& HeadlessScript::Close(uint32_t t) { return Add(t, Kind::Close, 0, 0); }
// The length travels in the int field a and is cast back to unsigned when the step fires.
HeadlessScript& HeadlessScript::Stall(uint32_t t, uint32_t ms) { return Add(t, Kind::Stall, static_cast<int>(ms), 0); }
HeadlessScript& HeadlessScript::Capture(uint32_t t, const std::string& name) {
    return Add(t, Kind::Capture, 0, 0, name);
}
HeadlessScript& HeadlessScript::PadPlug(uint32_t t, int pad) { return Add(t, Kind::PadPlug, pad, 0); }
HeadlessScript& HeadlessScript::PadUnplug(uint32_t t, int pad) { return Add(t, Kind::PadUnplug, pad, 0); }
HeadlessScript& HeadlessScript::PadButtonDown(uint32_t t, int pad, int button) {
    return Add(t, Kind::PadButtonDown, pad, button);
}
HeadlessScript& HeadlessScript::PadButtonUp(uint32_t t, int pad, int button) {
    return Add(t, Kind::PadButtonUp, pad, button);
}
HeadlessScript& HeadlessScript::PadButton(uint32_t t, int pad, int button, uint32_t heldMs) {
    return PadButtonDown(t, pad, button).PadButtonUp(t + heldMs, pad, button);
}
// The empty name is passed only to reach the last parameter: a and b already hold the pad and the
// axis.
HeadlessScript& HeadlessScript::PadAxis(uint32_t t, int pad, int axis, int value) {
    return Add(t, Kind::PadAxis, pad, axis, std::string(), value);
}

namespace {

// The whole state of a run, with a default for each plain field, so that assigning a fresh Run
// resets everything at once. A new field with an initial value here needs no further reset code.
struct Run {
    HeadlessScript script;
    std::vector<HeadlessScript::Step> pending;  // sorted by time, stable
    // Index of the first step not yet fired. Fired steps stay in pending below it.
    size_t next = 0;
    uint32_t now = 0;
    uint64_t passes = 0;
    uint64_t frames = 0;
    bool windowOpen = false;
    // Set when the time limit has queued its close, so that this happens once. A scripted Close
    // step leaves it false.
    bool closeRequested = false;
    bool fullscreen = false;
    HeadlessFrame icon;  // the window's icon, as the layer handed it over
    uint64_t restedMs = 0;
    uint64_t wakeUps = 0;
    uint64_t polls = 0;
    std::string title;
    // What the program asked for, kept apart from clientW and clientH, which are what it is told
    // it got.
    int requestedW = 0;
    int requestedH = 0;
    int clientW = 640;
    int clientH = 480;
    int cursorX = 0;  // client coordinates
    int cursorY = 0;
    std::deque<BackendEvent> events;
    HeadlessFrame last;
    // Captures whose step has fired but which no frame has filled yet, as time and name.
    std::vector<std::pair<uint32_t, std::string>> captureWanted;
    std::map<std::string, HeadlessFrame> captured;
    std::vector<std::string> messages;
    bool padsStarted = false;
    std::set<int> padsPlugged;
};

// The object is built on first use and stays at the same address. Start assigns into it, so
// references to the Run itself remain valid across a restart.
Run& ScriptedRun() {
    static Run run;
    return run;
}

void Emit(const BackendEvent& e) { ScriptedRun().events.push_back(e); }

// A change of focus, with whether the window is minimised then (a 0 x 0 client is the script's minimise).
void EmitFocus(bool gained) {
    const Run& r = ScriptedRun();
    Emit(BackendEvent::Focus(gained, !r.fullscreen && (r.clientW == 0 || r.clientH == 0)));
}

// Whether a pad's button or axis reaches the layer: the pad is plugged in and the layer has started pads.
bool PadHeard(int pad) { return ScriptedRun().padsStarted && ScriptedRun().padsPlugged.count(pad) != 0; }

void Fire(const HeadlessScript::Step& s) {
    Run& r = ScriptedRun();
    using K = HeadlessScript::Kind;
    switch (s.kind) {
        case K::KeyDown: Emit(BackendEvent::Key(true, s.a)); break;
        case K::KeyUp: Emit(BackendEvent::Key(false, s.a)); break;
        // A move queues no event: the new position is seen only when GetCursorScreen is called.
        case K::Move:
            r.cursorX = s.a;
            r.cursorY = s.b;
            break;
        case K::ButtonDown: Emit(BackendEvent::Button(true, s.a)); break;
        case K::ButtonUp: Emit(BackendEvent::Button(false, s.a)); break;
        case K::FocusLost: EmitFocus(false); break;
        case K::FocusGained: EmitFocus(true); break;
        // The size is stored in fullscreen too, where GetClientSize goes on giving the screen's
        // size until fullscreen ends.
        case K::Resize:
            r.clientW = s.a;
            r.clientH = s.b;
            Emit(BackendEvent::Resize(s.a, s.b));
            break;
        case K::Close: Emit(BackendEvent::Close()); break;
        // The loop that fires steps reads the clock again after each one, so a stall can make more
        // steps due in the same pump: a stall of 50 at time 100 also brings on the steps up to
        // 150.
        case K::Stall: r.now += static_cast<uint32_t>(s.a); break;
        case K::Capture: r.captureWanted.emplace_back(s.t, s.name); break;
        case K::PadPlug:
            // insert reports false for a pad already plugged in, so a repeated plug queues
            // nothing. Before pads are started the set only remembers the pad, and StartPads
            // reports it.
            if (r.padsPlugged.insert(s.a).second && r.padsStarted) Emit(BackendEvent::Pad(true, s.a));
            break;
        case K::PadUnplug:
            if (r.padsPlugged.erase(s.a) != 0 && r.padsStarted) Emit(BackendEvent::Pad(false, s.a));
            break;
        case K::PadButtonDown:
        case K::PadButtonUp:
            if (PadHeard(s.a)) Emit(BackendEvent::PadButton(s.kind == K::PadButtonDown, s.a, s.b));
            break;
        case K::PadAxis:
            if (PadHeard(s.a)) Emit(BackendEvent::PadAxis(s.a, s.b, s.c));
            break;
    }
}

}  // namespace

void headless::Start(const HeadlessScript& script) {
    ScriptedRun() = Run();
    // The sound record lives outside Run, so it needs a reset of its own.
    headless::audio::Clear();
    Run& r = ScriptedRun();
    r.script = script;
    r.pending = script.Steps();
    // Stable, so steps with the same time fire in the order they were added.
    std::stable_sort(r.pending.begin(), r.pending.end(),
                     [](const HeadlessScript::Step& a, const HeadlessScript::Step& b) { return a.t < b.t; });
    r.clientW = script.clientWidth;
    r.clientH = script.clientHeight;
}

// Only the steps of the added script are taken; its clock, size and other settings are ignored.
void headless::Schedule(const HeadlessScript& more) {
    Run& r = ScriptedRun();
    r.pending.insert(r.pending.end(), more.Steps().begin(), more.Steps().end());
    // Sorts from next onwards, leaving fired steps alone. With next at 3 and the clock at 500, a
    // new step for time 200 lands at index 3 and fires at the next pump; a sort of the whole list
    // could put it below next, where it would never fire.
    std::stable_sort(r.pending.begin() + static_cast<std::ptrdiff_t>(r.next), r.pending.end(),
                     [](const HeadlessScript::Step& a, const HeadlessScript::Step& b) { return a.t < b.t; });
}

uint32_t headless::Now() { return ScriptedRun().now; }
uint64_t headless::Passes() { return ScriptedRun().passes; }
uint64_t headless::FramesPresented() { return ScriptedRun().frames; }
bool headless::Fullscreen() { return ScriptedRun().fullscreen; }
bool headless::PadsStarted() { return ScriptedRun().padsStarted; }

// Pads plugged in earlier are reported in ascending order of id, as the set holds them. A second
// call returns early, so no pad is announced twice.
void backend::StartPads() {
    Run& r = ScriptedRun();
    if (r.padsStarted) return;
    r.padsStarted = true;
    for (int pad : r.padsPlugged) Emit(BackendEvent::Pad(true, pad));
}
uint64_t headless::RestedMs() { return ScriptedRun().restedMs; }
uint64_t headless::WakeUps() { return ScriptedRun().wakeUps; }
uint64_t headless::Polls() { return ScriptedRun().polls; }
const HeadlessFrame& headless::LastFrame() { return ScriptedRun().last; }
// The pointer stays valid while other captures are added, since map entries do not move. A later
// capture of the same name overwrites the frame behind it, and Start destroys it.
const HeadlessFrame* headless::Captured(const std::string& name) {
    auto it = ScriptedRun().captured.find(name);
    return it == ScriptedRun().captured.end() ? nullptr : &it->second;
}
const std::vector<std::string>& headless::Messages() { return ScriptedRun().messages; }
const std::string& headless::WindowTitle() { return ScriptedRun().title; }
bool headless::WindowOpen() { return ScriptedRun().windowOpen; }
void headless::RequestedClientSize(int* width, int* height) {
    *width = ScriptedRun().requestedW;
    *height = ScriptedRun().requestedH;
}

bool backend::OpenWindow(const char* titleUtf8, int clientWidth, int clientHeight) {
    Run& r = ScriptedRun();
    // Leaves before anything is recorded, so the title and requested size stay unchanged on
    // failure.
    if (!r.script.display) return false;
    r.windowOpen = true;
    r.title = titleUtf8 ? titleUtf8 : "";
    r.requestedW = clientWidth;
    r.requestedH = clientHeight;
    // The script's client size stands for what the window manager gave the window.
    return true;
}

void backend::CloseWindow() {
    ScriptedRun().windowOpen = false;
    ScriptedRun().fullscreen = false;
}

// Fails without an open window. No resize event is queued: the change shows in the next
// GetClientSize and GetClientOrigin.
bool backend::SetFullscreen(bool on) {
    if (!ScriptedRun().windowOpen) return false;
    ScriptedRun().fullscreen = on;
    return true;
}

bool backend::IsFullscreen() { return ScriptedRun().fullscreen; }

// Takes rows end to end with no pitch, so argb must hold width * height pixels. They are copied.
void backend::SetWindowIcon(const uint32_t* argb, int width, int height) {
    Run& r = ScriptedRun();
    r.icon.width = width;
    r.icon.height = height;
    r.icon.pixels.assign(argb, argb + static_cast<size_t>(width) * height);
}
const HeadlessFrame& headless::WindowIcon() { return ScriptedRun().icon; }

void backend::GetClientSize(int* width, int* height) {
    const Run& r = ScriptedRun();
    *width = r.fullscreen ? r.script.screenWidth : r.clientW;
    *height = r.fullscreen ? r.script.screenHeight : r.clientH;
}

void backend::GetClientOrigin(int* x, int* y) {
    *x = ScriptedRun().fullscreen ? 0 : ScriptedRun().script.originX;
    *y = ScriptedRun().fullscreen ? 0 : ScriptedRun().script.originY;
}

// Goes through GetClientOrigin so that fullscreen is handled there. With the origin at (200, 100)
// a cursor at (10, 20) gives (210, 120), and in fullscreen (10, 20).
void backend::GetCursorScreen(int* x, int* y) {
    int ox = 0, oy = 0;
    backend::GetClientOrigin(&ox, &oy);
    *x = ox + ScriptedRun().cursorX;
    *y = oy + ScriptedRun().cursorY;
}

// Every frame is recorded when it is handed over, so nothing depends on the pixels afterwards.
void backend::FrameChanging() {}
uint32_t* backend::FrameStore(int, int) { return nullptr; }
// The script's minimise is a 0 x 0 client, which nothing is drawn into anyway.
bool backend::CanBeSeen() { return true; }

// pitch counts pixels, not bytes. For a width of 640 and a pitch of 700, row 2 is read from offset
// 1400 and stored at 1280, so the record has no gaps.
void backend::PresentFrame(const uint32_t* pixels, int width, int height, int pitch) {
    Run& r = ScriptedRun();
    ++r.frames;
    r.last.width = width;
    r.last.height = height;
    r.last.time = r.now;
    r.last.pixels.resize(static_cast<size_t>(width) * height);
    if (pitch == width) {
        // Rows end to end, as the window surface's are: one copy, not one a row.
        std::copy(pixels, pixels + static_cast<size_t>(width) * height, r.last.pixels.begin());
    } else {
        for (int y = 0; y < height; ++y) {
            std::copy(pixels + static_cast<size_t>(y) * pitch, pixels + static_cast<size_t>(y) * pitch + width,
                      r.last.pixels.begin() + static_cast<size_t>(y) * width);
        }
    }
    // One frame can satisfy several captures. Each is removed once filled, which is why it keeps
    // the first frame at or after its time.
    for (auto it = r.captureWanted.begin(); it != r.captureWanted.end();) {
        if (it->first <= r.now) {
            r.captured[it->second] = r.last;
            it = r.captureWanted.erase(it);
        } else {
            ++it;
        }
    }
    // Called last, so the callback already finds this frame through LastFrame and Captured.
    if (r.script.onFrame) r.script.onFrame();
}

// The unsigned sum wraps as a 32-bit tick counter does: a clockStart of 4294967290 and 10 ms of
// run give 4. headless::Now leaves the offset out.
uint32_t backend::Ticks() { return ScriptedRun().script.clockStart + ScriptedRun().now; }

// The script's window is shown nowhere already, and its clock is the script's.
bool backend::GoWindowless() { return true; }

// Returns at once and costs no virtual time. Neither string may be null, as both go into a
// std::string.
void backend::ShowMessage(const char* captionUtf8, const char* textUtf8) {
    ScriptedRun().messages.push_back(std::string(captionUtf8) + ": " + textUtf8);
}

void backend::Pump() {
    Run& r = ScriptedRun();
    // The first pump adds no time, so steps at time 0 fire with the clock still at 0.
    if (r.passes > 0) r.now += r.script.passCost;
    ++r.passes;
    while (r.next < r.pending.size() && r.pending[r.next].t <= r.now) Fire(r.pending[r.next++]);
    // Checked after the steps, since a stall among them may have carried the clock past the limit.
    // The close is queued behind their events.
    if (!r.closeRequested && r.now >= r.script.timeLimit) {
        r.closeRequested = true;
        Emit(BackendEvent::Close());
    }
}

// Virtual time jumps to the display's next frame, or to just before the next scripted step, so that the pump of
// the next pass lands on the step: the ticks due before it run first, as they would with a pass every ms.
void backend::Rest() {
    Run& r = ScriptedRun();
    // Queued events must be read first, so no time is given away while any wait.
    if (!r.events.empty()) return;
    const uint64_t hz = static_cast<uint64_t>(r.script.refreshHz > 0 ? r.script.refreshHz : 60);
    // Minimised (a 0 x 0 client), nothing is shown: every third frame, as on the real window.
    const bool minimised = !r.fullscreen && (r.clientW == 0 || r.clientH == 0);
    // The number of the frame to wake for. At 20 ms and 60 Hz, 20 * 60 / 1000 is 1, so k is 2 and
    // the target is 33.3 rounded up to 34 ms; minimised, k is 4 and the target 67 ms. The product
    // is 64-bit because at 60 Hz it would outgrow 32 bits after about 71.6 million ms.
    const uint64_t k = (static_cast<uint64_t>(r.now) * hz) / 1000 + (minimised ? 3 : 1);
    uint32_t target = static_cast<uint32_t>((k * 1000 + hz - 1) / hz);  // the first (or third) frame after now
    // The time limit counts as a step until its close has been queued; UINT32_MAX then takes it
    // out of the minimum.
    uint32_t step = r.closeRequested ? UINT32_MAX : r.script.timeLimit;
    if (r.next < r.pending.size()) step = std::min(step, r.pending[r.next].t);
    // The next pump adds passCost, so a step at 30 with a cost of 1 caps the target at 29. The
    // test keeps the unsigned subtraction from wrapping for a step earlier than one pass.
    if (step >= r.script.passCost) target = std::min(target, step - r.script.passCost);
    // Nothing to give away when the next step is due by the coming pump; such a rest is not
    // counted as a wake-up.
    if (target <= r.now) return;
    r.restedMs += target - r.now;
    ++r.wakeUps;
    r.now = target;
}

// An empty queue leaves *event untouched, but the look is still counted.
bool backend::PollEvent(BackendEvent* event) {
    Run& r = ScriptedRun();
    ++r.polls;
    if (r.events.empty()) return false;
    *event = r.events.front();
    r.events.pop_front();
    return true;
}

void backend::WaitEvent() {
    // Waiting costs virtual time: jump to the next scripted step, or to the time limit.
    Run& r = ScriptedRun();
    uint32_t target = r.script.timeLimit;
    if (r.next < r.pending.size()) target = std::min(target, r.pending[r.next].t);
    // Moves forward only: an overdue step or a limit already passed must not turn the clock back.
    if (target > r.now) r.now = target;
    while (r.next < r.pending.size() && r.pending[r.next].t <= r.now) Fire(r.pending[r.next++]);
    // As in Pump, because a wait can be what reaches the limit. The jump never goes beyond it, so
    // steps set later than the limit are not reached by waiting.
    if (!r.closeRequested && r.now >= r.script.timeLimit) {
        r.closeRequested = true;
        Emit(BackendEvent::Close());
    }
}
