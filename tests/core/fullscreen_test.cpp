// fullscreen_test.cpp -- fullscreen's keys: which key events toggle and which the program sees.
#include <gtest/gtest.h>

#include "fullscreen_keys.h"

#include <string>
#include <vector>

namespace {

using core::KeyVerdict;

// Feeds scripted key events to core::FullscreenKeys and checks what it answers. Down and Up return
// a verdict for each event, and that verdict depends on the events before it, so the table's
// events run in order. ProgramSeesDown answers for a key the program reads directly, and it shares
// the state of the toggling Enter with Down.
constexpr int kF11 = 0x7A, kEnter = 0x0D, kEscape = 0x1B;

// One key event: down (or a repeat) with Alt held or not and with the program's Enter held or not, or up.
struct Event {
    bool down;
    int vk;
    bool alt;
    // Like alt, this reaches Down only; Up takes just the key, so both are ignored on a release
    // row.
    bool programEnter;
    KeyVerdict want;
};

TEST(FullscreenKeys, F11AndAltEnterToggleOncePerPressAndAreKeptFromTheProgram) {
    const KeyVerdict P = KeyVerdict::Pass, K = KeyVerdict::Keep, T = KeyVerdict::Toggle;
    struct Case {
        const char* name;
        std::vector<Event> events;
    } cases[] = {
        {"F11 toggles, its repeats and release are kept",
         {{true, kF11, false, false, T},
          {true, kF11, false, false, K},
          {false, kF11, false, false, K},
          {true, kF11, false, false, T}}},
        {"F11 with Alt toggles too", {{true, kF11, true, false, T}, {false, kF11, true, false, K}}},
        {"an F11 release never seen down is kept", {{false, kF11, false, false, K}}},
        {"Alt+Enter toggles, its repeats and release are kept",
         {{true, kEnter, true, false, T},
          {true, kEnter, true, false, K},
          {false, kEnter, true, false, K},
          {true, kEnter, false, false, P}}},
        {"Alt let go first: the Enter of the toggle stays kept",
         {{true, kEnter, true, false, T},
          {true, kEnter, false, false, K},
          {false, kEnter, false, false, K},
          {false, kEnter, false, false, P}}},
        {"an Enter the program holds stays its own when Alt comes",
         {{true, kEnter, true, true, P}, {false, kEnter, true, false, P}}},
        {"plain Enter and other keys are the program's",
         {{true, kEnter, false, false, P},
          {false, kEnter, false, false, P},
          {true, kEscape, true, false, P},
          {false, kEscape, true, false, P}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own object: the first one ends with F11 still held, so a shared
        // object would answer Keep, not Toggle, to the press that opens the second.
        core::FullscreenKeys keys;
        for (size_t i = 0; i < c.events.size(); ++i) {
            const Event& e = c.events[i];
            const KeyVerdict got = e.down ? keys.Down(e.vk, e.alt, e.programEnter) : keys.Up(e.vk);
            EXPECT_EQ(got, e.want) << "event " << i;
        }
    }
}

TEST(FullscreenKeys, TheProgramNeverReadsF11NorTheToggleEnterUntilItIsLetGoEvenElsewhere) {
    core::FullscreenKeys keys;
    // F11 is hidden although no Down was fed, so this does not rest on a toggle having happened.
    EXPECT_FALSE(keys.ProgramSeesDown(kF11, true));
    EXPECT_TRUE(keys.ProgramSeesDown(kEnter, true));
    EXPECT_TRUE(keys.ProgramSeesDown(kEscape, true));
    ASSERT_EQ(keys.Down(kEnter, true, false), KeyVerdict::Toggle);
    EXPECT_FALSE(keys.ProgramSeesDown(kEnter, true));
    // Let go while another window had the keyboard: no key-up came, but the keyboard says up.
    EXPECT_FALSE(keys.ProgramSeesDown(kEnter, false));
    // The reading of an Enter that is up, just above, ended the hold without any Up call. The call
    // therefore changes state, and the order of these checks matters.
    EXPECT_TRUE(keys.ProgramSeesDown(kEnter, true));
    EXPECT_EQ(keys.Down(kEnter, false, true), KeyVerdict::Pass);
}

}  // namespace
