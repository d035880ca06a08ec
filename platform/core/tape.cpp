// tape.cpp -- the recording's file and the replay's walk through its ticks.
#include "tape.h"

#include "picture_point.h"
#include "run_report.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace core {

// Carries a game's per-tick input to a file and back again. When recording, focus and click
// notices gather in the object until Sampled folds them, with the buttons and pointer, into one
// tick; ticks reach the file a block at a time, and Close adds the last block. When replaying, the
// whole file is parsed up front, then KeyQuery steps through its ticks and PointerQuery arms the
// next step. A failed write closes the file and leaves file_ null, which later calls test before
// writing. The destructor closes a file that is still open but adds no closing mark.
Tape::~Tape() {
    if (file_ != nullptr) std::fclose(file_);
}

std::FILE* OpenWithFopen(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

namespace {

std::string CannotWrite(const std::string& path, int error) {
    return "cannot write the recording " + path + ": " + (error != 0 ? std::strerror(error) : "the write failed");
}

}  // namespace

bool Tape::StartRecording(const std::string& path, const std::string& gameVersion, std::string* why) {
    errno = 0;
    file_ = open_(path, "wb");
    if (file_ == nullptr) {
        *why = CannotWrite(path, errno);
        return false;
    }
    // Unbuffered: a write that fails leaves nothing behind in a buffer for the close to try again, which on a
    // disk with room again would put later blocks after a broken one, and the file would not replay.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    path_ = path;
    if (!Write(RecordingWriter::Header(gameVersion))) {
        *why = CannotWrite(path, error_);
        return false;
    }
    // Set only once the header is written, so after a failed start Sampled and Close do nothing.
    mode_ = Mode::Record;
    return true;
}

bool Tape::StartReplay(const std::string& path, const std::string& gameVersion, std::string* why, std::string* note) {
    std::FILE* f = open_(path, "rb");
    if (f == nullptr) {
        *why = "cannot read the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n = 0;
    bool tooLarge = false;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Checked after each chunk of up to 64 KiB, so memory use stays bounded whatever the
        // file's size.
        if (bytes.size() > kMaxRecordingBytes) {
            tooLarge = true;
            break;
        }
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        *why = "cannot read the recording " + path;
        return false;
    }
    std::string reason;
    if (tooLarge) {
        reason = "larger than any recording (over 64 MiB)";
    } else if (!ParseRecording(bytes.data(), bytes.size(), &recording_, &reason)) {
        // Drops whatever a failed parse may have left behind.
        recording_ = Recording();
    } else {
        // An empty reason means success in the test below.
        reason.clear();
    }
    if (!reason.empty()) {
        *why = path + ": " + reason;
        return false;
    }
    // Another version is only noted; the replay still starts.
    if (recording_.gameVersion != gameVersion) {
        *note = path + " was recorded by version " +
                (recording_.gameVersion.empty() ? std::string("(none)") : recording_.gameVersion) +
                " of the game; this is " + (gameVersion.empty() ? std::string("(none)") : gameVersion) +
                ", which may play it differently";
    }
    mode_ = Mode::Replay;
    return true;
}

bool Tape::Write(const std::string& bytes) {
    if (file_ == nullptr) return false;
    errno = 0;
    if (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return true;
    // Kept before fclose, which may change errno. Zero makes the message say only that the write
    // failed.
    error_ = errno;
    std::fclose(file_);
    file_ = nullptr;
    return false;
}

// Reached at most once: by now file_ is null, so Sampled and Close return before another write.
void Tape::Fail() {
    const std::string why = CannotWrite(path_, error_) + "; the game goes on, and the file keeps what it held before";
    failed_ = true;
    if (failureSink_ != nullptr) failureSink_(why);
}

void Tape::ToldFocus(bool focused) {
    focusTold_ = true;
    focused_ = focused;
}

// Stays set until the next Sampled, so a click between two samples still counts in the tick.
void Tape::ToldClick(bool left) { (left ? leftDown_ : rightDown_) = true; }

void Tape::Sampled(uint8_t buttons, long clientX, long clientY, long width, long height) {
    if (mode_ != Mode::Record) return;
    // A client of no size (minimised) leaves the game's pointer where it was.
    if (width > 0 && height > 0) {
        mouseX_ = PictureCoord(clientX, kPictureWidth, width);
        mouseY_ = PictureCoord(clientY, kPictureHeight, height);
    }
    TickInput t;
    t.buttons = buttons;
    t.focused = focused_;
    t.leftClick = leftDown_;
    t.rightClick = rightDown_;
    t.mouseX = mouseX_;
    t.mouseY = mouseY_;
    // Cleared even after a failed write, since each click belongs to one tick only.
    leftDown_ = rightDown_ = false;
    if (file_ == nullptr) return;  // a write failed: the file stays as it was
    writer_.Add(t);
    if (writer_.Full() && !Write(writer_.TakeBlock())) Fail();
}

void Tape::Close() {
    if (mode_ != Mode::Record || file_ == nullptr) return;
    writer_.AddClosingMark();
    if (!Write(writer_.TakeBlock())) {
        Fail();
        return;
    }
    std::FILE* f = file_;
    // Cleared before fclose, which ends the stream even when it fails, so the destructor cannot
    // close it twice.
    file_ = nullptr;
    errno = 0;
    if (std::fclose(f) != 0) {
        error_ = errno;
        Fail();
    }
}

void Tape::SayEnd() const {
    if (recording_.end == RecordingEnd::Cut && Runs().InRun()) {
        ReportLine(kRecordingEndsInRun);
        // The sink goes only after the line above is reported; a line for the same run as its
        // scene ends then has nowhere to go.
        ReportRuns(nullptr);
    }
}

bool Tape::FocusToTell(bool* focused) const {
    *focused = current_.focused;
    // Until the first ToldFocus, focused_ is only a default, so the focus must be told even if the
    // two match.
    return !focusTold_ || focused_ != current_.focused;
}

void Tape::PointerQuery(long width, long height, long* clientX, long* clientY) {
    sampled_ = true;
    *clientX = ClientCoordFor(current_.mouseX, kPictureWidth, width);
    *clientY = ClientCoordFor(current_.mouseY, kPictureHeight, height);
}

bool Tape::KeyDown(int vk) const {
    if (over_) return false;
    for (int i = 0; i < 6; ++i) {
        // With buttons 0x05, kUp (bit 0) and kLeft (bit 2) are down and kDown (bit 1) is up.
        if (kTapeKeys[i] == vk) return ((current_.buttons >> i) & 1) != 0;
    }
    return false;
}

// sampled_ starts true, so the very first query opens tick 0; the other key queries return false
// until PointerQuery sets it again. With two ticks, the third opening query finds next_ at 2, sets
// over_ and still returns true while Current() keeps the last tick, so a caller must check Over()
// as well.
bool Tape::KeyQuery() {
    if (mode_ != Mode::Replay || over_ || !sampled_) return false;
    sampled_ = false;
    if (next_ >= recording_.ticks.size()) {
        over_ = true;
        return true;
    }
    current_ = recording_.ticks[next_++];
    return true;
}

}  // namespace core
