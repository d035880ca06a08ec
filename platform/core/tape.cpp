// tape.cpp -- the recording's file and the replay's walk through its ticks.
#include "tape.h"

#include "picture_point.h"
#include "run_report.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace core {

Tape::~Tape() {
    if (file_ != nullptr) std::fclose(file_);
}

bool Tape::StartRecording(const std::string& path, const std::string& gameVersion, std::string* why) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        *why = "cannot write the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    mode_ = Mode::Record;
    Write(RecordingWriter::Header(gameVersion));
    return true;
}

bool Tape::StartReplay(const std::string& path, const std::string& gameVersion, std::string* why, std::string* note) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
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
        recording_ = Recording();
    } else {
        reason.clear();
    }
    if (!reason.empty()) {
        *why = path + ": " + reason;
        return false;
    }
    if (recording_.gameVersion != gameVersion) {
        *note = path + " was recorded by version " +
                (recording_.gameVersion.empty() ? std::string("(none)") : recording_.gameVersion) +
                " of the game; this is " + (gameVersion.empty() ? std::string("(none)") : gameVersion) +
                ", which may play it differently";
    }
    mode_ = Mode::Replay;
    return true;
}

void Tape::Write(const std::string& bytes) {
    if (file_ == nullptr || bytes.empty()) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::fflush(file_);
}

void Tape::ToldFocus(bool focused) {
    focusTold_ = true;
    focused_ = focused;
}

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
    leftDown_ = rightDown_ = false;
    writer_.Add(t);
    if (writer_.Full()) Write(writer_.TakeBlock());
}

void Tape::Close() {
    if (mode_ != Mode::Record || file_ == nullptr) return;
    writer_.AddClosingMark();
    Write(writer_.TakeBlock());
    std::fclose(file_);
    file_ = nullptr;
}

void Tape::SayEnd() const {
    if (recording_.end == RecordingEnd::Cut && Runs().InRun()) {
        ReportLine(kRecordingEndsInRun);
        ReportRuns(nullptr);
    }
}

bool Tape::FocusToTell(bool* focused) const {
    *focused = current_.focused;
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
        if (kTapeKeys[i] == vk) return ((current_.buttons >> i) & 1) != 0;
    }
    return false;
}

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
