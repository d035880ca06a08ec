// recording.cpp -- the recording's bytes, written and read.
#include "recording.h"

namespace core {

namespace {

const char kMagic[4] = {'Q', 'V', 'R', 'C'};
// The reader's bound on a block's payload. 32 ticks need at most 32 x 12 = 384 bytes: two flag
// bytes and two deltas of up to five bytes for each tick.
constexpr size_t kMaxBlockBytes = 4096;

// Tick byte: bits 0-5 the buttons, bit 6 the focus, bit 7 an extra byte follows.
constexpr uint8_t kFocus = 0x40;
constexpr uint8_t kExtra = 0x80;
// Extra byte: the clicks, a pointer move (two signed variable-length deltas follow), the closing mark.
constexpr uint8_t kLeftClick = 0x01;
constexpr uint8_t kRightClick = 0x02;
constexpr uint8_t kMoved = 0x04;
constexpr uint8_t kClosing = 0x08;
constexpr uint8_t kExtraBits = kLeftClick | kRightClick | kMoved | kClosing;

// Bitwise CRC-32 with the reflected polynomial: 0u - (crc & 1u) is all ones when the low bit is
// set and zero otherwise, so the XOR needs no branch.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t Crc32(const std::string& s) { return Crc32(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

void PutLe32(std::string* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t GetLe32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The sign goes in the lowest bit, so small moves either way stay short: 0, -1, 1, -2 become 0, 1,
// 2, 3. Seven bits go out at a time, low ones first, with 0x80 on each byte but the last: 100
// becomes 200, written C8 01. A zero delta still takes one byte.
void PutDelta(std::string* out, int64_t delta) {
    uint64_t z = delta < 0 ? ((uint64_t(-(delta + 1))) << 1) | 1 : uint64_t(delta) << 1;
    do {
        uint8_t b = z & 0x7F;
        z >>= 7;
        if (z != 0) b |= 0x80;
        out->push_back(static_cast<char>(b));
    } while (z != 0);
}

// A delta of at most 33 bits, as two int32 values differ by.
bool GetDelta(const uint8_t* p, size_t n, size_t* at, int64_t* delta) {
    // Five bytes carry 35 bits, enough for the 33 needed; a fifth byte that still announces
    // another is refused, as is a delta that runs past the block.
    uint64_t z = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
        if (*at >= n) return false;
        const uint8_t b = p[(*at)++];
        z |= uint64_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            *delta = (z & 1) ? -int64_t(z >> 1) - 1 : int64_t(z >> 1);
            return true;
        }
    }
    return false;
}

bool Refuse(std::string* why, const std::string& reason) {
    *why = reason;
    return false;
}

// One block's ticks; false when its bytes mean nothing.
bool ParseBlock(const uint8_t* p, size_t n, Recording* out, int32_t* x, int32_t* y, bool* closed) {
    size_t at = 0;
    while (at < n) {
        // Nothing may follow the closing mark inside its block; ParseInto checks the same for
        // later blocks.
        if (*closed) return false;
        const uint8_t first = p[at++];
        uint8_t extra = 0;
        if (first & kExtra) {
            if (at >= n) return false;
            extra = p[at++];
            if ((extra & ~kExtraBits) != 0) return false;
        }
        if (extra & kClosing) {
            // The mark must be exactly 80 08: held buttons, focus, a click or a move beside it
            // make the block invalid.
            if (first != kExtra || extra != kClosing) return false;
            *closed = true;
            continue;
        }
        TickInput t;
        t.buttons = first & 0x3F;
        t.focused = (first & kFocus) != 0;
        t.leftClick = (extra & kLeftClick) != 0;
        t.rightClick = (extra & kRightClick) != 0;
        if (extra & kMoved) {
            int64_t dx = 0, dy = 0;
            if (!GetDelta(p, n, &at, &dx) || !GetDelta(p, n, &at, &dy)) return false;
            const int64_t nx = int64_t(*x) + dx, ny = int64_t(*y) + dy;
            // Checked in 64 bits before narrowing, because a block with a matching CRC can still
            // hold deltas that leave the int32 range.
            if (nx < INT32_MIN || nx > INT32_MAX || ny < INT32_MIN || ny > INT32_MAX) return false;
            *x = static_cast<int32_t>(nx);
            *y = static_cast<int32_t>(ny);
        }
        // A tick without a move repeats the last position, which the caller carries from block to
        // block.
        t.mouseX = *x;
        t.mouseY = *y;
        out->ticks.push_back(t);
    }
    return true;
}

}  // namespace

std::string RecordingWriter::Header(const std::string& gameVersion) {
    std::string h(kMagic, sizeof(kMagic));
    h.push_back(static_cast<char>(kRecordingFormat));
    // Cut so that the length fits its byte and stays within what ParseInto accepts. The reader
    // also refuses a version with characters outside 0x20 to 0x7E.
    const std::string v = gameVersion.substr(0, kMaxGameVersionChars);
    h.push_back(static_cast<char>(v.size()));
    h += v;
    PutLe32(&h, Crc32(h));
    return h;
}

void RecordingWriter::Add(const TickInput& t) {
    // The first position is compared with 0, 0, where the reader starts too.
    const bool moved = t.mouseX != lastX_ || t.mouseY != lastY_;
    const uint8_t extra = (t.leftClick ? kLeftClick : 0) | (t.rightClick ? kRightClick : 0) | (moved ? kMoved : 0);
    payload_.push_back(static_cast<char>((t.buttons & 0x3F) | (t.focused ? kFocus : 0) | (extra != 0 ? kExtra : 0)));
    if (extra != 0) payload_.push_back(static_cast<char>(extra));
    if (moved) {
        PutDelta(&payload_, int64_t(t.mouseX) - lastX_);
        PutDelta(&payload_, int64_t(t.mouseY) - lastY_);
        lastX_ = t.mouseX;
        lastY_ = t.mouseY;
    }
    ++count_;
}

void RecordingWriter::AddClosingMark() {
    // count_ stays as it is, so a mark waiting alone shows in Empty() through payload_, and not in
    // Full().
    payload_.push_back(static_cast<char>(kExtra));
    payload_.push_back(static_cast<char>(kClosing));
}

std::string RecordingWriter::TakeBlock() {
    if (payload_.empty()) return std::string();
    std::string block;
    // Low byte first: 300 bytes of payload give 2C 01. The CRC then covers these two bytes as well
    // as the ticks.
    block.push_back(static_cast<char>(payload_.size() & 0xFF));
    block.push_back(static_cast<char>(payload_.size() >> 8));
    block += payload_;
    PutLe32(&block, Crc32(block));
    // lastX_ and lastY_ are kept: the next block's deltas continue from this one, so blocks must
    // be written in the order taken, with none left out.
    payload_.clear();
    count_ = 0;
    return block;
}

namespace {

bool ParseInto(const uint8_t* data, size_t size, Recording* out, std::string* why) {
    if (size < sizeof(kMagic) ||
        std::string(reinterpret_cast<const char*>(data), sizeof(kMagic)) != std::string(kMagic, sizeof(kMagic))) {
        return Refuse(why, "not a recording of this game (it does not start with QVRC)");
    }
    if (size > kMaxRecordingBytes) return Refuse(why, "larger than any recording (over 64 MiB)");
    if (size < 6) return Refuse(why, "the header is cut short");
    const int format = data[4];
    const size_t versionChars = data[5];
    if (versionChars > kMaxGameVersionChars || size < 6 + versionChars + 4) {
        return Refuse(why, versionChars > kMaxGameVersionChars ? "the header is damaged (a version too long)"
                                                               : "the header is cut short");
    }
    const size_t headerBytes = 6 + versionChars;
    // Tested before the format, so a damaged format byte is reported as damage and not as another
    // format.
    if (Crc32(data, headerBytes) != GetLe32(data + headerBytes)) return Refuse(why, "the header is damaged");
    if (format != kRecordingFormat) {
        return Refuse(why, "recording format " + std::to_string(format) + "; this build plays format " +
                               std::to_string(kRecordingFormat) + " only");
    }
    out->format = format;
    out->gameVersion.assign(reinterpret_cast<const char*>(data + 6), versionChars);
    for (char c : out->gameVersion) {
        if (c < 0x20 || c > 0x7E) return Refuse(why, "the header is damaged (the game's version is not text)");
    }

    size_t at = headerBytes + 4;
    int32_t x = 0, y = 0;
    bool closed = false;
    while (at < size) {
        if (closed) return Refuse(why, "damaged: bytes follow the closing mark");
        if (size - at < 2) break;  // cut inside a block's length: the program stopped there
        const size_t n = size_t(data[at]) | (size_t(data[at + 1]) << 8);
        // Tested before the cut-short case below, so an impossible length is reported as damage
        // and not taken for the end of the file. TakeBlock never writes an empty block.
        if (n == 0 || n > kMaxBlockBytes) return Refuse(why, "damaged at byte " + std::to_string(at));
        if (size - at < 2 + n + 4) break;  // the last block, cut short
        if (Crc32(data + at, 2 + n) != GetLe32(data + at + 2 + n)) {
            return Refuse(why, "damaged at byte " + std::to_string(at) + " (a block's check fails)");
        }
        if (!ParseBlock(data + at + 2, n, out, &x, &y, &closed)) {
            return Refuse(why, "damaged at byte " + std::to_string(at) + " (a tick that means nothing)");
        }
        at += 2 + n + 4;
    }
    // A header with no whole block after it also gets here: a valid recording with no ticks,
    // marked Cut.
    out->end = closed ? RecordingEnd::Closed : RecordingEnd::Cut;
    return true;
}

}  // namespace

bool ParseRecording(const uint8_t* data, size_t size, Recording* out, std::string* why) {
    *out = Recording();
    why->clear();
    if (ParseInto(data, size, out, why)) return true;
    *out = Recording();  // nothing of a refused file is kept
    return false;
}

}  // namespace core
