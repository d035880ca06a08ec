// recording.h -- a recorded run: what the game read before each of its ticks, in a compact versioned file that
// is appended as the game runs, so that a program that stops at any moment leaves a readable prefix.
//
// The file: a header ("QVRC", the format version, the game's version, a CRC-32), then blocks of a few ticks,
// each its length, its ticks and a CRC-32. A tick is one byte (the six buttons and the focus) when nothing else
// changed; clicks and pointer moves add a byte and the move itself. A file that the window's closing ended
// carries a closing mark as its last tick; one without it was cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

constexpr int kRecordingFormat = 1;
// Ticks in a block: a stopped program loses at most this many (half a second at the game's 16 ms tick).
constexpr int kTicksPerBlock = 32;
// The largest file a replay reads: days of play, and a bound on what a foreign file can make it hold.
constexpr size_t kMaxRecordingBytes = size_t(64) << 20;
constexpr size_t kMaxGameVersionChars = 64;

// What the game got before one tick.
struct TickInput {
    uint8_t buttons = 0;      // bit i: button i held (up, down, left, right, Enter, Escape)
    bool focused = false;     // what the window last told the game of its focus
    bool leftClick = false;   // a left button-down reached the game since the tick before
    bool rightClick = false;  // the same for the right button
    int32_t mouseX = 0;       // the pointer in picture pixels (640 x 480), as the game computed it
    int32_t mouseY = 0;

    bool operator==(const TickInput& o) const {
        return buttons == o.buttons && focused == o.focused && leftClick == o.leftClick && rightClick == o.rightClick &&
               mouseX == o.mouseX && mouseY == o.mouseY;
    }
};

enum class RecordingEnd {
    Closed,  // the window was closed after the last tick
    Cut      // the file stops without the closing mark: the program stopped (a crash, a kill)
};

struct Recording {
    int format = 0;
    std::string gameVersion;
    std::vector<TickInput> ticks;
    RecordingEnd end = RecordingEnd::Cut;
};

// Reads a whole file's bytes. False, with the reason in *why, for a file that is not a recording, a damaged one
// (a block whose check fails, bytes that mean nothing, anything after the closing mark) or a format this build
// cannot read. A block cut short at the end of the file is where the program stopped: what precedes it counts.
bool ParseRecording(const uint8_t* data, size_t size, Recording* out, std::string* why);

// Builds the file's bytes: the header once, then blocks as ticks come.
class RecordingWriter {
public:
    static std::string Header(const std::string& gameVersion);
    void Add(const TickInput& tick);
    void AddClosingMark();
    // Ticks waiting for their block.
    bool Full() const { return count_ >= kTicksPerBlock; }
    bool Empty() const { return count_ == 0 && payload_.empty(); }
    // The waiting ticks as one block, and an empty string when none waits.
    std::string TakeBlock();

private:
    std::string payload_;
    int count_ = 0;
    int32_t lastX_ = 0;
    int32_t lastY_ = 0;
};

}  // namespace core
