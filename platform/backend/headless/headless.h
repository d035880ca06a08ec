// headless.h -- the scripted backend for whole-program tests: a virtual clock, scripted input, captured frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What happens to the program, at virtual times in milliseconds after the start.
class HeadlessScript {
public:
    uint32_t clockStart = 0;      // timeGetTime() at the start (set near 2^32 to cross the wrap)
    uint32_t passCost = 1;        // virtual milliseconds that each pass of the game loop takes
    uint32_t timeLimit = 600000;  // a close request is made here if the script never closes the window
    int clientWidth = 640;
    int clientHeight = 480;
    bool display = true;  // false: no window can be opened
    int originX = 200;    // screen position of the client area
    int originY = 100;
    std::function<void()> onFrame;  // called as each frame is presented: for checks that hold at every frame
    int screenWidth = 1280;         // the display, which a fullscreen window covers from (0, 0)
    int screenHeight = 720;
    int refreshHz = 60;  // the display's frames, at ceil(k * 1000 / refreshHz) ms: what --low-power rests for

    HeadlessScript& KeyDown(uint32_t t, int vk);
    HeadlessScript& KeyUp(uint32_t t, int vk);
    HeadlessScript& Key(uint32_t t, int vk, uint32_t heldMs);         // down at t, up at t + heldMs
    HeadlessScript& MouseMove(uint32_t t, int clientX, int clientY);  // in fullscreen: screen coordinates
    HeadlessScript& ButtonDown(uint32_t t, int button);               // 0 left, 1 right
    HeadlessScript& ButtonUp(uint32_t t, int button);
    HeadlessScript& Click(uint32_t t, int clientX, int clientY);  // move, down, up 10 ms later
    HeadlessScript& FocusLost(uint32_t t);
    HeadlessScript& FocusGained(uint32_t t);
    HeadlessScript& Resize(uint32_t t, int width, int height);
    HeadlessScript& Close(uint32_t t);
    HeadlessScript& Stall(uint32_t t, uint32_t ms);                // the pass that reaches t takes ms longer
    HeadlessScript& Capture(uint32_t t, const std::string& name);  // keep the first frame presented at or after t
    // Game controllers, by an id of the script's choosing. Nothing of a pad reaches the layer before it starts
    // pads (backend::StartPads); the pads plugged in by then are reported as added when it does.
    HeadlessScript& PadPlug(uint32_t t, int pad);
    HeadlessScript& PadUnplug(uint32_t t, int pad);
    HeadlessScript& PadButtonDown(uint32_t t, int pad, int button);  // a PadButton
    HeadlessScript& PadButtonUp(uint32_t t, int pad, int button);
    HeadlessScript& PadButton(uint32_t t, int pad, int button, uint32_t heldMs);  // down at t, up at t + heldMs
    HeadlessScript& PadAxis(uint32_t t, int pad, int axis, int value);            // a PadAxis, -32768 to 32767

    enum class Kind {
        KeyDown,
        KeyUp,
        Move,
        ButtonDown,
        ButtonUp,
        FocusLost,
        FocusGained,
        Resize,
        Close,
        Stall,
        Capture,
        PadPlug,
        PadUnplug,
        PadButtonDown,
        PadButtonUp,
        PadAxis
    };
    struct Step {
        uint32_t t;
        Kind kind;
        int a;
        int b;
        std::string name;
        int c = 0;
    };
    const std::vector<Step>& Steps() const { return steps_; }

private:
    HeadlessScript& Add(uint32_t t, Kind kind, int a, int b, const std::string& name = std::string(), int c = 0);
    std::vector<Step> steps_;
};

struct HeadlessFrame {
    int width = 0;
    int height = 0;
    uint32_t time = 0;             // virtual ms after the start when it was presented
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

namespace headless {

// Installs a script and resets the backend, sound record included (not the layer above it).
// The next program run follows it.
void Start(const HeadlessScript& script);
// Adds steps to the running script, for tests that act on the program step by step; steps at or before the
// current time happen at the next pump.
void Schedule(const HeadlessScript& more);
// Virtual milliseconds since the start.
uint32_t Now();
// Passes of the game loop so far (pumps of the message step).
uint64_t Passes();
// Whether the window is in fullscreen now.
bool Fullscreen();
// The virtual milliseconds given away through backend::Rest.
uint64_t RestedMs();
// What the paced loop costs: the rests that gave time away, each a wake-up at its end, and the calls of
// backend::PollEvent, an event's or an empty look's.
uint64_t WakeUps();
uint64_t Polls();
// Whether the layer has started pads.
bool PadsStarted();
// Frames presented so far.
uint64_t FramesPresented();
// The newest presented frame (empty before the first).
const HeadlessFrame& LastFrame();
// A frame captured by name, or nullptr when the run never reached its time.
const HeadlessFrame* Captured(const std::string& name);
// Message boxes shown, as "caption: text" in UTF-8.
const std::vector<std::string>& Messages();
// The window title as the backend received it (UTF-8), and whether a window is open now.
const std::string& WindowTitle();
// The window's icon as the layer handed it over (0xAARRGGBB here); empty before it did.
const HeadlessFrame& WindowIcon();
// The client size the program asked for when it opened its window.
void RequestedClientSize(int* width, int* height);
bool WindowOpen();

}  // namespace headless
