// pad_run_test.cpp -- the whole program played on a game controller alone: the stick brings the pointer onto the
// start button, A clicks it, the d-pad and A run stage 1 into a failure, Start returns to the title, A starts
// again and Back ends the run while A is held. Every frame of play and of the titles after it equals the same
// run played on the keyboard and the mouse: A's click starts play without a hop, and the A let go on the title
// clicks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend.h"
#include "game_run.h"
#include "headless.h"
#include "input.h"
#include "stage1_route.h"
#include "test.h"

namespace {

using stage1::kClickAt;
using stage1::kRouteTicks;
using stage1::TickTime;

const uint32_t kTouchAt = TickTime(kRouteTicks);      // the route touches the goal too early: a failure
const uint32_t kEnterAt = kTouchAt + 11 * 200 + 800;  // after the failure's slow ticks
const uint32_t kSecondStart = kEnterAt + 700;
const uint32_t kBackAt = kSecondStart + 500;
const uint32_t kEnd = kSecondStart + 1200;

// Holds a pad button, or a key, over play ticks `from` to `to`, as stage1::HoldKey does.
void HoldPad(HeadlessScript& s, int from, int to, int button) {
    s.PadButtonDown(TickTime(from) - 8, 1, button).PadButtonUp(TickTime(to) + 8, 1, button);
}

HeadlessScript PadScript() {
    HeadlessScript s;
    s.PadPlug(0, 1).MouseMove(0, -50, -50);  // the real pointer is off the window: the pad's starts in the centre
    s.PadAxis(100, 1, kPadRightY, 32767).PadAxis(220, 1, kPadRightY, 0);  // down onto the button
    s.PadButton(250, 1, kPadA, kClickAt - 250);                           // the click comes as A is let go
    HoldPad(s, 1, stage1::kRightUntil, kPadDpadRight);
    for (int j : stage1::kJumps) HoldPad(s, j, j + stage1::kJumpHold - 1, kPadA);
    s.PadButton(kEnterAt, 1, kPadStart, 50);
    s.PadButton(kSecondStart - 10, 1, kPadA, 10);
    s.PadButtonDown(kBackAt - 100, 1, kPadA).PadButton(kBackAt, 1, kPadBack, 50).PadButtonUp(kBackAt + 300, 1, kPadA);
    return s;
}

HeadlessScript KeyboardScript(Coord2 button) {
    HeadlessScript s;
    s.MouseMove(0, -50, -50).MouseMove(220, button.x, button.y);
    s.Click(kClickAt, button.x, button.y);
    stage1::RunRoute(s, 0);
    s.Key(kEnterAt, VK_RETURN, 50);
    s.Click(kSecondStart, button.x, button.y);
    s.KeyDown(kBackAt - 100, VK_UP).Key(kBackAt, VK_ESCAPE, 50).KeyUp(kBackAt + 300, VK_UP);
    return s;
}

// Captures every 50 ms from the first tick of play to the end.
void CaptureAll(HeadlessScript& s, std::vector<std::string>* names) {
    for (uint32_t t = stage1::kPlayStart; t < kEnd - 50; t += 50) {
        names->push_back(std::to_string(t));
        s.Capture(t, names->back());
    }
    s.Close(kEnd);
}

std::vector<std::vector<uint32_t>> Frames(const std::vector<std::string>& names) {
    std::vector<std::vector<uint32_t>> out;
    for (const std::string& n : names) {
        const HeadlessFrame* f = headless::Captured(n);
        out.push_back(f != nullptr ? f->pixels : std::vector<uint32_t>());
    }
    return out;
}

bool ShowsTitle(const std::vector<uint32_t>& f) {
    return f.size() == 640u * 480u && f[300 * 640 + 300] == 0xFF0000u && f[393 * 640 + 494] == 0xFF0000u;
}

TEST(PadRun, APadAlonePlaysTheGameFrameForFrameAsTheKeyboardAndMouseDo) {
    std::vector<std::string> names;
    HeadlessScript pad = PadScript();
    CaptureAll(pad, &names);
    stageSelect = 0;
    ASSERT_EQ(qvtest::RunGame(pad), 0);
    const std::vector<std::vector<uint32_t>> byPad = Frames(names);
    const Coord2 pointer = mouse;  // where the pad left the pointer, which the title draws its picture at
    EXPECT_EQ(stageSelect, 1) << "A clicked the start button";
    EXPECT_TRUE(pointer.x >= 300 && pointer.x <= 495 && pointer.y >= 300 && pointer.y <= 394)
        << pointer.x << ", " << pointer.y;

    std::vector<std::string> sameNames;
    HeadlessScript keys = KeyboardScript(pointer);
    CaptureAll(keys, &sameNames);
    ASSERT_EQ(qvtest::RunGame(keys), 0);
    const std::vector<std::vector<uint32_t>> byKeys = Frames(sameNames);

    ASSERT_EQ(byPad.size(), byKeys.size());
    int titles = 0;
    for (size_t i = 0; i < byPad.size(); ++i) {
        ASSERT_FALSE(byPad[i].empty()) << names[i];
        EXPECT_TRUE(byPad[i] == byKeys[i]) << "the frame at " << names[i] << " ms";
        titles += ShowsTitle(byPad[i]) ? 1 : 0;
    }
    EXPECT_FALSE(ShowsTitle(byPad[1])) << "playing";
    EXPECT_TRUE(ShowsTitle(byPad[(kEnterAt + 400 - stage1::kPlayStart) / 50])) << "Start left the failure";
    EXPECT_FALSE(ShowsTitle(byPad[(kSecondStart + 200 - stage1::kPlayStart) / 50])) << "playing again";
    EXPECT_TRUE(ShowsTitle(byPad.back())) << "Back ended the run and A let go on the title clicked nothing";
    EXPECT_GT(titles, 10);
}

}  // namespace
