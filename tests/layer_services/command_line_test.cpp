// command_line_test.cpp -- the layer's options: what each command line means, and what start-up then does.
#include <gtest/gtest.h>

#include <windows.h>

#include "user32/command_line.h"
#include "user32/layer_start.h"
#include "user32/qv_test_reset.h"
#include "res/version.h"
#include "user32/user32_state.h"

#include <string>
#include <vector>

namespace {

using user32::CommandAction;

// Which fields count depends on the action. A Usage row is judged by its action and errorPart
// alone, so its option fields are fillers. In the other rows the four option fields are compared
// and errorPart is not read.
struct Case {
    std::vector<std::string> args;
    CommandAction action;
    bool fullscreen;
    int width;
    int height;
    bool lowPower;
    const char* errorPart;  // for Usage: a piece of the message
};

TEST(CommandLine, EachLineMeansWhatTheHelpSays) {
    const CommandAction R = CommandAction::Run, U = CommandAction::Usage;
    // The size limits are tested on both sides of the edge. 16384x8192 is exactly 2^27 pixels and
    // runs, while one more row gives 134234112 and is refused. Likewise 11585x11585 is 134212225
    // pixels and fits, but 11586x11586 is 134235396 and does not.
    const Case cases[] = {
        {{}, R, false, 0, 0, false, ""},
        {{"--fullscreen"}, R, true, 0, 0, false, ""},
        {{"--low-power"}, R, false, 0, 0, true, ""},
        {{"--window", "800x600"}, R, false, 800, 600, false, ""},
        {{"--window=1x1"}, R, false, 1, 1, false, ""},
        {{"--window", "16384X9"}, R, false, 16384, 9, false, ""},
        {{"--window", "320x240", "--window", "1024x768"}, R, false, 1024, 768, false, ""},  // the last counts
        {{"--low-power", "--fullscreen", "--window", "960x720"}, R, true, 960, 720, true, ""},
        {{"--help"}, CommandAction::Help, false, 0, 0, false, ""},
        {{"-h", "--bogus"}, CommandAction::Help, false, 0, 0, false, ""},
        {{"--version", "--fullscreen"}, CommandAction::Version, false, 0, 0, false, ""},
        {{"--bogus"}, U, false, 0, 0, false, "unknown option '--bogus'"},
        {{"--fullscreen", "-x"}, U, false, 0, 0, false, "unknown option '-x'"},
        {{"--Fullscreen"}, U, false, 0, 0, false, "unknown option"},
        {{"level1"}, U, false, 0, 0, false, "unexpected argument 'level1'"},
        {{"--window"}, U, false, 0, 0, false, "needs a size"},
        {{"--window", "800"}, U, false, 0, 0, false, "not '800'"},
        {{"--window", "0x600"}, U, false, 0, 0, false, "not '0x600'"},
        {{"--window", "800x"}, U, false, 0, 0, false, "not '800x'"},
        {{"--window", "16385x600"}, U, false, 0, 0, false, "not '16385x600'"},
        {{"--window", "-800x600"}, U, false, 0, 0, false, "not '-800x600'"},
        {{"--window", "800x600x2"}, U, false, 0, 0, false, "not '800x600x2'"},
        {{"--window", "+800x600"}, U, false, 0, 0, false, "not '+800x600'"},
        {{"--window", "99999999999x1"}, U, false, 0, 0, false, "not '99999999999x1'"},
        {{"--window="}, U, false, 0, 0, false, "not ''"},
        // Each side may be 16384, but the window's pixels must fit one surface of 2^27.
        {{"--window", "16384x8192"}, R, false, 16384, 8192, false, ""},
        {{"--window", "11585x11585"}, R, false, 11585, 11585, false, ""},
        {{"--window", "16384x8193"}, U, false, 0, 0, false, "is 134234112 pixels; a window holds at most 134217728"},
        {{"--window", "10000x13422"}, U, false, 0, 0, false, "--window 10000x13422 is 134220000 pixels"},
        {{"--window", "11586x11586"}, U, false, 0, 0, false, "at most 134217728 (2^27)"},
        // A bad value is shown short and escaped.
        {{"--\x1b]0;owned\x07"}, U, false, 0, 0, false, "unknown option '--\\x1B]0;owned\\x07'"},
        {{"level\xff"}, U, false, 0, 0, false, "unexpected argument 'level\\xFF'"},
        {{"--window", "800x\n600"}, U, false, 0, 0, false, "not '800x\\x0A600'"},
    };
    for (const Case& c : cases) {
        std::string line;
        // The joined line only labels a failure. The parser gets the separate strings, so an
        // argument with a newline inside it stays one argument.
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE("command line: " + line);
        const user32::CommandLine cl = user32::ParseCommandLine(c.args);
        EXPECT_EQ(cl.action, c.action);
        if (c.action == CommandAction::Usage) {
            // A substring match leaves the rest of the wording free to change. An empty errorPart
            // would match any message, so each Usage row needs a real piece of text.
            EXPECT_NE(cl.error.find(c.errorPart), std::string::npos) << cl.error;
            continue;
        }
        // Help and Version rows come through here too and expect default options: with "--version
        // --fullscreen", fullscreen must still be false.
        EXPECT_EQ(cl.options.fullscreen, c.fullscreen);
        EXPECT_EQ(cl.options.windowWidth, c.width);
        EXPECT_EQ(cl.options.windowHeight, c.height);
        EXPECT_EQ(cl.options.lowPower, c.lowPower);
    }
}

// The --version test below spells out the same number in its expected output, so a version change
// has to update both.
TEST(CommandLine, TheVersionComesFromTheVersionBlock) {
    std::string v;
    ASSERT_TRUE(res::ProductVersion(&v));
    EXPECT_EQ(v, "1.0.0.0");
}

// Start-up as main() runs it: what it prints, its exit status, and the options it leaves for the window.
struct StartResult {
    // False when the command line has been answered or refused and the game should not go on;
    // status then holds the exit code.
    bool run;
    int status;
    std::string out;
    std::string err;
};

StartResult Start(std::vector<std::string> args) {
    // The options live in the layer's shared state, so without this reset one call's options could
    // show up in the next.
    user32::ResetForTests();
    // The program name must go in before the pointers are taken below, because inserting moves the
    // strings and would leave argv dangling.
    args.insert(args.begin(), "/usr/games/quorvane");
    std::vector<char*> argv;
    // argv points into the by-value args, which gives Start writable characters that last until
    // this function returns.
    for (std::string& a : args) argv.push_back(&a[0]);
    // As for main(), a null ends argv, and the count passed on is args.size(), which leaves it
    // out.
    argv.push_back(nullptr);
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
        "usage: quorvane [--fullscreen] [--window WIDTHxHEIGHT] [--low-power] [--no-gamepad] [--help] [--version]\n";

    StartResult help = Start({"--help"});
    EXPECT_FALSE(help.run);
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can match only at the very start, so this checks that the help text
    // begins with the usage line.
    EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
    for (const char* option : {"--fullscreen", "--window WxH", "--low-power", "--no-gamepad", "--version", "Alt+Enter",
                               "Back is Escape", "test.bmp"})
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
    // The whole error output is compared: one line naming the bad option, then the same usage line
    // that opens the help, with nothing on stdout.
    EXPECT_EQ(bad.err, "quorvane: unknown option '--frobnicate'\n" + usage);
}

TEST(LayerStart, RunsWithTheOptionsItWasGiven) {
    StartResult r = Start({"--low-power", "--window", "800x600"});
    EXPECT_TRUE(r.run);
    EXPECT_EQ(r.status, 0);
    // Joining the two streams checks in one comparison that a normal start prints nothing on
    // either.
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_TRUE(user32::St().options.lowPower);
    EXPECT_EQ(user32::St().options.windowWidth, 800);
    EXPECT_EQ(user32::St().options.windowHeight, 600);
    EXPECT_FALSE(user32::St().options.fullscreen);
    EXPECT_FALSE(user32::St().options.noGamepad);
    // This second start resets the layer first, so the options checked above are no longer in
    // force when noGamepad is read.
    Start({"--no-gamepad"});
    EXPECT_TRUE(user32::St().options.noGamepad);
}

}  // namespace
