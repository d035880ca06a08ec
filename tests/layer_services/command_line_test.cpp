// command_line_test.cpp -- the layer's start-up: what it prints, its exit status, and the options it keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include "start/layer_start.h"
#include "user32/qv_test_reset.h"
#include "res/version.h"
#include "user32/user32_state.h"

#include <string>
#include <vector>

namespace {

TEST(CommandLine, TheVersionComesFromTheVersionBlock) {
    std::string v;
    ASSERT_TRUE(res::ProductVersion(&v));
    EXPECT_EQ(v, "1.0.0.0");
}

// Start-up as main() runs it: what it prints, its exit status, and the options it leaves for the window.
struct StartResult {
    // False when the command line was fully answered or refused, so the caller should exit with
    // status instead of opening a window.
    bool run;
    int status;
    std::string out;
    std::string err;
};

// The program path goes in before any pointer is taken, because inserting afterwards would move
// the strings and leave argv dangling. The count passed on therefore includes argv[0] but not the
// closing null.
StartResult Start(std::vector<std::string> args) {
    // Options live in shared layer state, so without this reset those of an earlier call could
    // carry over. They stay readable after the return, until the next call.
    user32::ResetForTests();
    args.insert(args.begin(), "/usr/games/quorvane");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    // Zeroing the result gives status a defined value even if the call leaves it unwritten.
    StartResult r{};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.run = layer::Start(static_cast<int>(args.size()), argv.data(), &r.status);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

TEST(LayerStart, AnswersHelpAndVersionOnStdoutAndRefusesABadLineWithStatus2) {
    const std::string usage =
        "usage: quorvane [--fullscreen] [--window WIDTHxHEIGHT] [--scale stretch|aspect|integer] [--low-power]"
        " [--no-gamepad] [--record FILE] [--replay FILE [--no-window]] [--help] [--version]\n";

    StartResult help = Start({"--help"});
    EXPECT_FALSE(help.run);
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check; the option details may follow.
    EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
    for (const char* option :
         {"--fullscreen", "--window WxH", "--scale MODE", "--low-power", "--no-gamepad", "--record FILE",
          "--replay FILE", "--no-window", "cleared 00:10.450", "--version", "Alt+Enter", "Back is Escape", "test.bmp"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(help.err, "");

    StartResult version = Start({"--version"});
    EXPECT_FALSE(version.run);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quorvane 1.0.0.0\n");

    StartResult bad = Start({"--frobnicate"});
    EXPECT_FALSE(bad.run);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    // The message names the plain program, not the /usr/games path given as argv[0], and the usage
    // line follows it on stderr.
    EXPECT_EQ(bad.err, "quorvane: unknown option '--frobnicate'\n" + usage);
}

TEST(LayerStart, RunsWithTheOptionsItWasGiven) {
    StartResult r = Start({"--low-power", "--window", "800x600"});
    EXPECT_TRUE(r.run);
    EXPECT_EQ(r.status, 0);
    // Joining both streams checks in one go that a normal start prints nothing.
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_TRUE(user32::LayerState().options.lowPower);
    EXPECT_EQ(user32::LayerState().options.windowWidth, 800);
    EXPECT_EQ(user32::LayerState().options.windowHeight, 600);
    EXPECT_FALSE(user32::LayerState().options.fullscreen);
    EXPECT_FALSE(user32::LayerState().options.noGamepad);
    Start({"--no-gamepad"});
    EXPECT_TRUE(user32::LayerState().options.noGamepad);
}

}  // namespace
