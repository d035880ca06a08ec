// options_test.cpp -- the command line both builds take: what each line means, and what start-up answers.
#include <gtest/gtest.h>

#include "cmdline_round_trip.h"
#include "options.h"

#include <string>
#include <vector>

namespace {

using core::CommandAction;

// Runs tables of argument lists through core::ParseCommandLine, which yields an action, the
// options and, for a refused line, an error text. Later tests pass the parsed line on to
// core::Answer, which turns it into run or exit, a status and the two output texts, or write
// options back out as arguments and parse them again. One more table checks how the program's name
// is taken from its path. The tests share no state, so each row stands alone.
struct Case {
    std::vector<std::string> args;
    CommandAction action;
    bool fullscreen;
    // Zero means that the line gave no size. It cannot be mistaken for a given one, because a side
    // of 0 is refused.
    int width;
    int height;
    bool lowPower;
    const char* errorPart;  // for Usage: a piece of the message
};

TEST(CommandLine, EachLineMeansWhatTheHelpSays) {
    const CommandAction R = CommandAction::Run, U = CommandAction::Usage;
    // The size rows sit on both sides of two limits. A side of 16384 passes and 16385 does not.
    // For the area, 16384 x 8192 is exactly 134217728 and passes, while one more row of pixels
    // gives 134234112 and is refused. Near the square, 11585 x 11585 is 134212225 and fits, but
    // 11586 x 11586 is 134235396 and does not.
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
        // The joined line only labels a failure. The parser gets the separate arguments, so a
        // value holding a line break or a space stays one argument.
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE("command line: " + line);
        const core::CommandLine cl = core::ParseCommandLine(c.args);
        EXPECT_EQ(cl.action, c.action);
        // A refused line is judged by its message alone; its options are not compared, and the
        // zeros in those rows are filler.
        if (c.action == CommandAction::Usage) {
            EXPECT_NE(cl.error.find(c.errorPart), std::string::npos) << cl.error;
            continue;
        }
        // Help and Version lines are compared here too: "--version --fullscreen" must leave
        // fullscreen false, so an option after --version has no effect on the result.
        EXPECT_EQ(cl.options.fullscreen, c.fullscreen);
        EXPECT_EQ(cl.options.windowWidth, c.width);
        EXPECT_EQ(cl.options.windowHeight, c.height);
        EXPECT_EQ(cl.options.lowPower, c.lowPower);
    }
}

// The words are matched by case, so "Integer" is refused, although --window accepts a capital X.
// The argument after --scale is taken as its value even when it looks like an option, which is why
// "--scale --fullscreen" complains about '--fullscreen'.
TEST(CommandLine, ScaleTakesOneOfItsThreeWordsExactly) {
    using core::Scale;
    const struct {
        std::vector<std::string> args;
        Scale want;
        const char* errorPart;  // a refused line: a piece of the message
    } cases[] = {
        {{}, Scale::Default, nullptr},
        {{"--scale", "stretch"}, Scale::Stretch, nullptr},
        {{"--scale", "aspect"}, Scale::Aspect, nullptr},
        {{"--scale=integer"}, Scale::Integer, nullptr},
        {{"--scale", "aspect", "--fullscreen", "--scale", "integer"}, Scale::Integer, nullptr},  // the last counts
        {{"--scale"}, Scale::Default, "--scale needs stretch, aspect or integer"},
        {{"--scale", "Integer"}, Scale::Default, "--scale takes stretch, aspect or integer, not 'Integer'"},
        {{"--scale", "2"}, Scale::Default, "not '2'"},
        {{"--scale="}, Scale::Default, "not ''"},
        {{"--scale", "--fullscreen"}, Scale::Default, "not '--fullscreen'"},
        {{"--scalex"}, Scale::Default, "unknown option '--scalex'"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE("command line: " + line);
        const core::CommandLine cl = core::ParseCommandLine(c.args);
        // A null errorPart marks a line that must be accepted. On refused rows the Scale value is
        // not looked at.
        if (c.errorPart != nullptr) {
            EXPECT_EQ(cl.action, CommandAction::Usage);
            EXPECT_NE(cl.error.find(c.errorPart), std::string::npos) << cl.error;
            continue;
        }
        EXPECT_EQ(cl.action, CommandAction::Run) << cl.error;
        EXPECT_EQ(cl.options.scale, c.want);
    }
}

// Whether --no-window is allowed can be settled only once the whole line is read: it is accepted
// before --replay as well as after it, yet refused when no --replay comes at all.
TEST(CommandLine, RecordAndReplayTakeAFileAndNoWindowGoesWithAReplay) {
    struct TapeCase {
        std::vector<std::string> args;
        const char* record;
        // An empty path stands for an option not given. That stays unambiguous because "--replay="
        // with nothing after it is refused.
        const char* replay;
        bool noWindow;
        const char* errorPart;  // a refused line: a piece of its message
    };
    const TapeCase cases[] = {
        {{"--record", "a.qvrec"}, "a.qvrec", "", false, nullptr},
        {{"--record=b"}, "b", "", false, nullptr},
        {{"--replay", "--fullscreen"}, "", "--fullscreen", false, nullptr},  // the file is the next argument
        {{"--no-window", "--replay", "r"}, "", "r", true, nullptr},
        {{"--replay=r", "--no-window", "--window", "800x600"}, "", "r", true, nullptr},
        {{"--record"}, "", "", false, "--record needs a file"},
        {{"--replay="}, "", "", false, "--replay needs a file"},
        {{"--no-window"}, "", "", false, "--no-window goes with --replay FILE"},
        {{"--record", "a", "--no-window"}, "", "", false, "--no-window goes with --replay FILE"},
        {{"--record", "a", "--replay", "b"}, "", "", false, "one at a time"},
        {{"--recording", "a"}, "", "", false, "unknown option '--recording'"},
    };
    for (const TapeCase& c : cases) {
        const core::CommandLine cl = core::ParseCommandLine(c.args);
        // Reads the first argument, so every row of this table needs at least one; an empty line
        // such as the other tables hold would index past the end.
        SCOPED_TRACE(c.args[0]);
        if (c.errorPart != nullptr) {
            EXPECT_EQ(cl.action, CommandAction::Usage);
            EXPECT_NE(cl.error.find(c.errorPart), std::string::npos) << cl.error;
            continue;
        }
        EXPECT_EQ(cl.action, CommandAction::Run) << cl.error;
        EXPECT_EQ(cl.options.recordPath, c.record);
        EXPECT_EQ(cl.options.replayPath, c.replay);
        EXPECT_EQ(cl.options.noWindow, c.noWindow);
    }
}

// fuzz_cmdline reads a run's options back from the arguments it writes for them and compares the two: each
// option, set alone, must tell the options apart and survive the round trip, or the fuzzer stops seeing it.
TEST(CommandLine, TheFuzzersRoundTripKeepsAndComparesEveryOption) {
    struct Option {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*set)(core::Options&);
    };
    // The replay path "-run" starts with a dash to show that such a value is read back as a file
    // and not as an option. The last row sets a replay path along with noWindow, since --no-window
    // alone would be refused and could not survive the round trip.
    const Option options[] = {
        {"fullscreen", [](core::Options& o) { o.fullscreen = true; }},
        {"window width", [](core::Options& o) { o.windowWidth = 800, o.windowHeight = 480; }},
        {"window height", [](core::Options& o) { o.windowWidth = 640, o.windowHeight = 600; }},
        {"low power", [](core::Options& o) { o.lowPower = true; }},
        {"no gamepad", [](core::Options& o) { o.noGamepad = true; }},
        {"scale stretch", [](core::Options& o) { o.scale = core::Scale::Stretch; }},
        {"scale aspect", [](core::Options& o) { o.scale = core::Scale::Aspect; }},
        {"scale integer", [](core::Options& o) { o.scale = core::Scale::Integer; }},
        {"record", [](core::Options& o) { o.recordPath = "run.qvrec"; }},
        {"replay", [](core::Options& o) { o.replayPath = "-run"; }},
        {"replay without a window", [](core::Options& o) { o.replayPath = "r", o.noWindow = true; }},
    };
    // The second thing to compare with. Against default options a 640 x 600 window already differs
    // in width, which would hide a comparison that forgot the height. Against 640 x 480 only the
    // height differs, and for the 800 x 480 row only the width.
    core::Options window;
    window.windowWidth = 640;
    window.windowHeight = 480;
    for (const Option& option : options) {
        SCOPED_TRACE(option.name);
        core::Options set;
        option.set(set);
        // These two checks come before the round trip because its last check uses SameOptions as
        // well: a comparison blind to an option would call the result equal even if that option
        // had been lost.
        EXPECT_FALSE(fuzzcheck::SameOptions(set, core::Options())) << "differs from no options";
        EXPECT_FALSE(fuzzcheck::SameOptions(set, window)) << "differs from a 640 x 480 window";
        const core::CommandLine back = core::ParseCommandLine(fuzzcheck::OptionArguments(set));
        EXPECT_EQ(back.action, CommandAction::Run) << back.error;
        EXPECT_TRUE(fuzzcheck::SameOptions(back.options, set)) << "read back as written";
    }
}

TEST(StartAnswer, HelpAndVersionGoToTheOutputWithStatus0AndARefusedLineToTheErrorsWithStatus2) {
    // Ends in a line break and is used whole: a refused line prints it after its message, and
    // --help starts with it, then a blank line and the list of options.
    const std::string usage =
        "usage: quorvane [--fullscreen] [--window WIDTHxHEIGHT] [--scale stretch|aspect|integer] [--low-power]"
        " [--no-gamepad] [--record FILE] [--replay FILE [--no-window]] [--help] [--version]\n";
    struct Answer {
        std::vector<std::string> args;
        bool run;
        int status;
        std::string out;  // a prefix of the output
        std::string err;
    } cases[] = {
        {{"--window", "800x600"}, true, 0, "", ""},
        {{"--help"}, false, 0, usage + "\n  --fullscreen", ""},
        {{"--version"}, false, 0, "quorvane 1.2.3.4\n", ""},
        {{"--frobnicate"}, false, 2, "", "quorvane: unknown option '--frobnicate'\n" + usage},
        {{"--window", "0x1"},
         false,
         2,
         "",
         "quorvane: --window takes WIDTHxHEIGHT, each 1 to 16384, not '0x1'\n" + usage},
    };
    for (const Answer& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const core::StartAnswer a = core::Answer(core::ParseCommandLine(c.args), "quorvane", "1.2.3.4");
        EXPECT_EQ(a.run, c.run);
        EXPECT_EQ(a.status, c.status);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and lets the help text grow without changing the row.
        EXPECT_EQ(a.out.rfind(c.out, 0), 0u) << a.out;
        // An empty prefix matches any output, so rows that expect none need this exact check;
        // without it a refused line could also write to the output unnoticed.
        if (c.out.empty()) {
            EXPECT_EQ(a.out, "");
        }
        EXPECT_EQ(a.err, c.err);
    }
    // With an empty version string the answer says so in words instead of printing the name with
    // nothing after it.
    EXPECT_EQ(core::Answer(core::ParseCommandLine({"--version"}), "quorvane", "").out, "quorvane (no version block)\n");
}

// Both kinds of slash end a folder, and a final ".exe" is dropped in either case:
// "Z:/q/QUORVANE.EXE" gives "QUORVANE". The ending stays when it is not last, as in
// "quorvane.exe.bak", or when it is the whole name. A null or empty path falls back to "quorvane".
TEST(ProgramName, IsTheFileWithoutItsFolderOrExe) {
    const struct {
        const char* argv0;
        const char* name;
    } cases[] = {
        {"/usr/games/quorvane", "quorvane"},
        {"quorvane", "quorvane"},
        {"C:\\Games\\Quorvane\\quorvane.exe", "quorvane"},
        {"Z:/q/QUORVANE.EXE", "QUORVANE"},
        {"./build/quorvane.exe.bak", "quorvane.exe.bak"},
        {".exe", ".exe"},
        {"", "quorvane"},
        {nullptr, "quorvane"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::ProgramName(c.argv0), c.name) << (c.argv0 ? c.argv0 : "(null)");
}

}  // namespace
