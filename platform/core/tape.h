// tape.h -- --record and --replay as each platform's adapter drives them: the file, and where a tick's input
// begins and ends among the game's calls. The game samples the six buttons (GetAsyncKeyState) and then the
// pointer (GetCursorPos) before every tick, and calls neither anywhere else: the first key query after a pointer
// query starts a tick, the pointer query ends its sample.
#pragma once

#include "recording.h"
#include "virtual_keys.h"

#include <cstdio>
#include <string>

namespace core {

// The virtual keys of the game's six buttons, in the order of TickInput's bits.
constexpr int kTapeKeys[6] = {vk::kUp, vk::kDown, vk::kLeft, vk::kRight, vk::kReturn, vk::kEscape};

// Opens a file as std::fopen does, for a path in UTF-8. std::fopen itself where paths are bytes (Linux); the
// Windows shell passes its own, as fopen there reads a path in the ANSI code page, which cannot name every file.
using FileOpener = std::FILE* (*)(const std::string& path, const char* mode);
std::FILE* OpenWithFopen(const std::string& path, const char* mode);

// Where a recording's failed write is told (each platform's standard error). Once: nothing is written after it,
// and the game goes on.
using FailureSink = void (*)(const std::string& why);

class Tape {
public:
    enum class Mode { Off, Record, Replay };
    explicit Tape(FileOpener open = OpenWithFopen) : open_(open) {}
    ~Tape();

    // Creates the file and writes its header. False, with the reason, when it cannot.
    bool StartRecording(const std::string& path, const std::string& gameVersion, std::string* why);
    // Reads the whole recording. False, with the reason, for a file that cannot be read or played; *note is set
    // when it was made by another version of the game, which may play it differently.
    bool StartReplay(const std::string& path, const std::string& gameVersion, std::string* why, std::string* note);
    Mode mode() const { return mode_; }
    // Recording: where a write that fails later is told.
    void TellFailureTo(FailureSink sink) { failureSink_ = sink; }
    // Recording: a write failed (the disk full, the device refused it). The file was closed at once and nothing
    // more is written, so it reads as a recording cut short in that block: the program ends with status 1.
    bool Failed() const { return failed_; }

    // What the game's window procedure was told: its focus (WM_ACTIVATE) or a left or right button-down. A
    // recording keeps them for the tick's sample; a replay knows from them whether the game has the tick's focus.
    void ToldFocus(bool focused);
    void ToldClick(bool left);
    // Recording: the game's pointer query completes its sample of this tick: the buttons it was answered (bit i
    // for kTapeKeys[i]) and the pointer in its client of width x height. The tick goes to the file, a block at a
    // time.
    void Sampled(uint8_t buttons, long clientX, long clientY, long width, long height);
    // Recording: the window is closed. The last block and the closing mark are written and the file is closed.
    void Close();

    // Replay: a key query. True when it starts a tick, whose input is then Current(); false within a tick.
    bool KeyQuery();
    // Replay: whether the game must be told the tick's focus first, and which.
    bool FocusToTell(bool* focused) const;
    // Replay: the pointer query that ends the tick's sample. A client position (in a client of width x height)
    // that the game turns into the recorded pointer.
    void PointerQuery(long width, long height, long* clientX, long* clientY);
    // Replay: the recorded state of a key the game asks for.
    bool KeyDown(int vk) const;
    // Replay: the ticks are used up (after KeyQuery has moved past the last one).
    bool Over() const { return over_; }
    RecordingEnd End() const { return recording_.end; }
    const TickInput& Current() const { return current_; }
    // Replay: what the end of the ticks says before the adapter closes the window, as it was closed when the
    // recording was made. A run that a cut recording does not finish gets the line that says so, and none of
    // its own.
    void SayEnd() const;

private:
    // False, and the file closed, when the bytes could not all be written.
    bool Write(const std::string& bytes);
    void Fail();

    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;

    Mode mode_ = Mode::Off;
    FileOpener open_;
    std::FILE* file_ = nullptr;
    std::string path_;
    FailureSink failureSink_ = nullptr;
    bool failed_ = false;
    int error_ = 0;  // errno of the write that failed
    RecordingWriter writer_;
    Recording recording_;
    size_t next_ = 0;
    bool sampled_ = true;
    bool over_ = false;
    TickInput current_;
    // What the game was told since its last pointer query, and the pointer as it last computed it.
    bool focusTold_ = false;
    bool focused_ = false;
    bool leftDown_ = false;
    bool rightDown_ = false;
    int32_t mouseX_ = 0;
    int32_t mouseY_ = 0;
};

}  // namespace core
