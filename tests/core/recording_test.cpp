// recording_test.cpp -- the recording's file: what goes in comes out, a file cut anywhere reads as the ticks
// before the cut, damage is refused rather than read as other ticks; the run lines and when each is final; the
// pointer in picture pixels and back.
#include <gtest/gtest.h>

#include "picture_point.h"
#include "recording.h"
#include "run_report.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using core::RecordingEnd;
using core::TickInput;

TickInput Tick(uint8_t buttons, bool focused, bool left, bool right, int32_t x, int32_t y) {
    TickInput t;
    t.buttons = buttons;
    t.focused = focused;
    t.leftClick = left;
    t.rightClick = right;
    t.mouseX = x;
    t.mouseY = y;
    return t;
}

// A hundred ticks that use every field: still ticks, each button, clicks, small and extreme pointer moves.
std::vector<TickInput> SomeTicks() {
    std::vector<TickInput> ticks;
    // Each x holds for four ticks and each y for five, so a tick may move both axes, one or
    // neither. From tick 27 to 28 x jumps from INT32_MAX to INT32_MIN, a difference that 32 bits
    // cannot hold.
    const int32_t xs[] = {0, 1, -1, 639, 640, 100000, INT32_MAX, INT32_MIN, 0, 320};
    for (int i = 0; i < 100; ++i) {
        // Multiplying by 7 takes the six button bits through changing combinations: ticks 1, 2 and
        // 3 hold 0x07, 0x0E and 0x15. Both clicks fall together at tick 0.
        ticks.push_back(Tick(static_cast<uint8_t>((i * 7) & 0x3F), i % 3 != 0, i % 11 == 0, i % 13 == 0,
                             xs[(i / 4) % 10], xs[(i / 5) % 10] / 2));
    }
    return ticks;
}

// Puts the header first, then a block whenever the writer is full, then whatever remains. Without
// the closing mark the bytes end like those of a recording that stopped midway, which Parse
// reports as RecordingEnd::Cut.
std::string File(const std::vector<TickInput>& ticks, bool closed) {
    std::string bytes = core::RecordingWriter::Header("1.0.0.0");
    core::RecordingWriter w;
    for (const TickInput& t : ticks) {
        w.Add(t);
        if (w.Full()) bytes += w.TakeBlock();
    }
    // The mark must go in before the last TakeBlock, which carries it out; added later it would
    // never reach the returned bytes.
    if (closed) w.AddClosingMark();
    return bytes + w.TakeBlock();
}

bool Parse(const std::string& bytes, core::Recording* r, std::string* why) {
    return core::ParseRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), r, why);
}

TEST(Recording, WhatIsWrittenIsReadBackWithTheGamesVersionAndHowItEnded) {
    const std::vector<TickInput> ticks = SomeTicks();
    for (bool closed : {true, false}) {
        core::Recording r;
        std::string why;
        ASSERT_TRUE(Parse(File(ticks, closed), &r, &why)) << why;
        EXPECT_EQ(r.gameVersion, "1.0.0.0");
        EXPECT_EQ(r.end, closed ? RecordingEnd::Closed : RecordingEnd::Cut);
        EXPECT_TRUE(r.ticks == ticks);
    }
    // A still tick costs one byte.
    const std::vector<TickInput> still(320, Tick(0x04, true, false, false, 0, 0));
    EXPECT_LT(File(still, true).size(), 320u + 11 * 6u + 20u);  // a byte a tick, six a block, the header
}

TEST(Recording, AFileCutAnywhereAfterItsHeaderReadsAsTheTicksBeforeTheCut) {
    const std::vector<TickInput> ticks = SomeTicks();
    const std::string whole = File(ticks, true);
    const size_t header = core::RecordingWriter::Header("1.0.0.0").size();
    size_t lastCount = 0;
    // keep stops one byte short of the whole file, so the closed ending is never complete and
    // every accepted prefix must end as Cut. A prefix of exactly the header is accepted; one byte
    // fewer is refused.
    for (size_t keep = 0; keep < whole.size(); ++keep) {
        core::Recording r;
        std::string why;
        const bool ok = Parse(whole.substr(0, keep), &r, &why);
        ASSERT_EQ(ok, keep >= header) << keep << ": " << why;
        if (!ok) continue;
        EXPECT_EQ(r.end, RecordingEnd::Cut) << keep;
        ASSERT_LE(r.ticks.size(), ticks.size());
        // This form of std::equal takes its length from the first range, so the size check above
        // must hold before it may read from ticks.
        EXPECT_TRUE(std::equal(r.ticks.begin(), r.ticks.end(), ticks.begin())) << keep;
        EXPECT_GE(r.ticks.size(), lastCount) << keep;
        lastCount = r.ticks.size();
    }
}

TEST(Recording, NoFlippedBitIsReadAsOtherTicks) {
    const std::vector<TickInput> ticks = SomeTicks();
    const std::string whole = File(ticks, true);
    int refused = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = whole;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            core::Recording r;
            std::string why;
            if (!Parse(damaged, &r, &why)) {
                EXPECT_FALSE(why.empty());
                ++refused;
                continue;
            }
            // Only a block's length grown past the end of the file passes, as a file cut there.
            EXPECT_EQ(r.end, RecordingEnd::Cut) << i << "." << bit;
            ASSERT_LE(r.ticks.size(), ticks.size());
            EXPECT_TRUE(std::equal(r.ticks.begin(), r.ticks.end(), ticks.begin())) << i << "." << bit;
        }
    }
    // Eight files are tried for each byte, and more than seven in eight must be refused. A reader
    // that took any damage for a cut would satisfy the checks in the loop and be caught only here.
    EXPECT_GT(refused, static_cast<int>(whole.size()) * 7);
}

TEST(Recording, ForeignAndUnplayableFilesAreRefusedWithAReason) {
    const std::string good = File(SomeTicks(), true);
    std::string newer = core::RecordingWriter::Header("1.0.0.0");
    newer[4] = 2;
    // Its header's check made anew, so that only the format number is wrong.
    {
        // The check covers everything before the header's last four bytes. body is copied after
        // byte 4, right behind the letters QVRC, was changed, so the sum is taken over the new
        // format number.
        std::string body = newer.substr(0, newer.size() - 4);
        newer = core::RecordingWriter::Header("1.0.0.0");
        newer[4] = 2;
        uint32_t crc = ~0u;
        for (unsigned char c : body) {
            crc ^= c;
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied only when a one is shifted out.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc = ~crc;
        for (int k = 0; k < 4; ++k) newer[body.size() + k] = static_cast<char>((crc >> (8 * k)) & 0xFF);
    }
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "does not start with QVRC"},
        {"BM\x36\x00\x00\x00", "does not start with QVRC"},
        {"QVRC", "cut short"},
        {newer, "this build plays format 1 only"},
        {good + "\x01", "bytes follow the closing mark"},
        {good.substr(0, 10) + "\x7f" + good.substr(11), "header is damaged"},
    };
    for (const auto& c : cases) {
        core::Recording r;
        std::string why;
        EXPECT_FALSE(Parse(c.bytes, &r, &why)) << c.reason;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

// Ticks run at 60 a second and the milliseconds are cut, not rounded: 661 ticks are 11.01666 s and
// show as 11.016. Minutes are not carried into hours, so 360000 ticks, 6000 s, read 100:00.000.
TEST(RunLines, TheClockAsTheGameShowsItAndEachEndsWord) {
    EXPECT_EQ(core::RunLine(core::RunEnd::Cleared, 627), "cleared 00:10.450");
    EXPECT_EQ(core::RunLine(core::RunEnd::TooEarly, 492), "too early 00:08.200");
    EXPECT_EQ(core::RunLine(core::RunEnd::TooLate, 661), "too late 00:11.016");
    EXPECT_EQ(core::RunLine(core::RunEnd::Fell, 378), "fell 00:06.300");
    EXPECT_EQ(core::RunLine(core::RunEnd::Left, 186), "left 00:03.100");
    EXPECT_EQ(core::ClockText(659), "00:10.983");
    EXPECT_EQ(core::ClockText(6000), "01:40.000");
    EXPECT_EQ(core::ClockText(360000), "100:00.000");
}

TEST(RunLines, EachRunGetsOneLineOnceItsEndIsFinal) {
    using core::RunEnd;
    // end matters for 'e' alone and ticks for 'e' and 'o'; elsewhere the values only fill the
    // fields.
    struct Step {
        char what;  // s start, e end, o over
        RunEnd end;
        int ticks;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> lines;  // the line each step makes final ("" for none)
    } cases[] = {
        {"a fail is final at once",
         {{'s', RunEnd::Left, 0}, {'e', RunEnd::TooEarly, 500}, {'o', RunEnd::Left, 500}},
         {"", "too early 00:08.333", ""}},
        {"a clear waits for its end sequence",
         {{'s', RunEnd::Left, 0}, {'e', RunEnd::Cleared, 630}, {'o', RunEnd::Left, 630}, {'o', RunEnd::Left, 630}},
         {"", "", "cleared 00:10.500", ""}},
        {"a fall during the clear is a fall at the clock",
         {{'s', RunEnd::Left, 0}, {'e', RunEnd::Cleared, 630}, {'e', RunEnd::Fell, 630}, {'o', RunEnd::Left, 630}},
         {"", "", "fell 00:10.500", ""}},
        {"a run never ended was left", {{'s', RunEnd::Left, 0}, {'o', RunEnd::Left, 186}}, {"", "left 00:03.100"}},
        {"nothing of a fail after a fail",
         {{'s', RunEnd::Left, 0}, {'e', RunEnd::Fell, 300}, {'e', RunEnd::Fell, 310}},
         {"", "fell 00:05.000", ""}},
        {"nothing without a run", {{'e', RunEnd::Fell, 300}, {'o', RunEnd::Left, 300}}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RunLog log;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.what == 's') log.Start();
            if (s.what == 'e') log.Outcome(s.end, s.ticks);
            if (s.what == 'o') log.Over(s.ticks);
            // The line is taken after every step, so one that comes a step early, late or a second
            // time fails. For a clear at 630 ticks, 'e' must give nothing and the next 'o' gives
            // 630 / 60 = 10.5 s; a fall in between replaces the clear.
            EXPECT_EQ(log.TakeLine(), c.lines[i]) << "step " << i;
        }
        // This holds as well for the case that ends on a fail with no 'o': the fail itself closes
        // the run.
        EXPECT_FALSE(log.InRun());
    }
}

TEST(PicturePoint, AClientPositionForEachPicturePositionLandsOnItWhenTheClientIsAsLargeAsThePicture) {
    for (long size : {640L, 641L, 999L, 1280L, 1920L, 16384L, 320L, 7L}) {
        for (int p = -40; p <= 700; ++p) {
            const long c = core::ClientCoordFor(p, core::kPictureWidth, size);
            const int back = core::PictureCoord(c, core::kPictureWidth, size);
            // On a client narrower than the picture, one client pixel spans more than one
            // position. For a 640-wide picture and size 7 the allowance is 640 / 7 + 1 = 92, the 1
            // making up for the fraction the division drops.
            if (size >= core::kPictureWidth) {
                ASSERT_EQ(back, p) << size << " " << p;
            } else {
                // A smaller client skips picture positions: the nearest is at most one client pixel away.
                ASSERT_LE(std::abs(back - p), core::kPictureWidth / size + 1) << size << " " << p;
            }
        }
    }
}

}  // namespace
