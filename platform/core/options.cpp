// options.cpp -- parses the options and words the answers of start-up.
#include "options.h"

#include "quoted_arg.h"

#include <utility>

namespace core {

namespace {

// A side of 1 to kMaxWindowSide pixels, written in plain decimal digits.
bool ParseSide(const std::string& s, int* out) {
    // Five digits reach 99999 at most, so v cannot overflow before the range check. Leading zeros
    // count: "00640" is 640, while "000640" is refused.
    if (s.empty() || s.size() > 5) return false;
    int v = 0;
    for (char c : s) {
        // Signs, spaces and fractions all end here, so "+640" and "640 " are refused.
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaxWindowSide) return false;
    *out = v;
    return true;
}

// Splits at the first x of either case. In "640x480x2" the height part is "480x2", which ParseSide
// refuses, and "x480" fails on its empty width. *w may already be written when the height fails,
// so the outputs count only on true.
bool ParseSize(const std::string& s, int* w, int* h) {
    const size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseSide(s.substr(0, x), w) && ParseSide(s.substr(x + 1), h);
}

bool ParseScale(const std::string& s, Scale* out) {
    if (s == "stretch") {
        *out = Scale::Stretch;
    } else if (s == "aspect") {
        *out = Scale::Aspect;
    } else if (s == "integer") {
        *out = Scale::Integer;
    } else {
        // *out keeps its old value for an unknown word.
        return false;
    }
    return true;
}

// Starts from a fresh CommandLine, so options read before the error are dropped with it.
CommandLine Fail(std::string why) {
    CommandLine c;
    c.action = CommandAction::Usage;
    c.error = std::move(why);
    return c;
}

// An option that takes a value, as --name VALUE or --name=VALUE. False when args[*i] is another option; else the
// value goes to *value (and *i past it), or *missing is set when the line ends before it.
bool ValueOption(const std::vector<std::string>& args, size_t* i, const std::string& name, std::string* value,
                 bool* missing) {
    const std::string& a = args[*i];
    *missing = false;
    if (a == name) {
        // The next argument is taken whatever it looks like: "--record --replay" records to a file
        // named "--replay".
        if (*i + 1 == args.size()) {
            *missing = true;
        } else {
            *value = args[++*i];
        }
        // True even when the value is missing, so the caller's branch for this option words the
        // error instead of the line falling through to "unknown option".
        return true;
    }
    // The size test makes a[name.size()] a valid index, and the '=' test keeps "--windowed=1" from
    // passing as --window.
    if (a.size() > name.size() && a.compare(0, name.size(), name) == 0 && a[name.size()] == '=') {
        *value = a.substr(name.size() + 1);
        // "--name=" gives an empty value with *missing still false; each caller decides what an
        // empty value means.
        return true;
    }
    return false;
}

}  // namespace

// Reads left to right and stops at the first error, so "--bogus --help" is refused while "--help
// --bogus" shows the help. A repeated option overwrites its earlier value. Rules between options
// wait until the whole line is read.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    std::string value;
    bool missing = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string a = args[i];  // a copy: a value option moves i on
        if (a == "--help" || a == "-h") {
            c.action = CommandAction::Help;
            return c;
        }
        if (a == "--version") {
            c.action = CommandAction::Version;
            return c;
        }
        if (a == "--fullscreen") {
            c.options.fullscreen = true;
        } else if (a == "--low-power") {
            c.options.lowPower = true;
        } else if (a == "--no-gamepad") {
            c.options.noGamepad = true;
        } else if (a == "--no-window") {
            c.options.noWindow = true;
        } else if (ValueOption(args, &i, "--record", &value, &missing) ||
                   ValueOption(args, &i, "--replay", &value, &missing)) {
            // "--record" and "--replay" are both 8 characters long, so this cuts the bare name out
            // of "--record=FILE" too. An option of another length could not join this branch as it
            // stands.
            const std::string name = a.substr(0, 8);
            // An empty path must not get through, since the checks after the loop read an empty
            // path as "option not given".
            if (missing || value.empty()) return Fail(name + " needs a file");
            (name == "--record" ? c.options.recordPath : c.options.replayPath) = value;
        } else if (ValueOption(args, &i, "--window", &value, &missing)) {
            if (missing) return Fail("--window needs a size, WIDTHxHEIGHT");
            if (!ParseSize(value, &c.options.windowWidth, &c.options.windowHeight)) {
                return Fail("--window takes WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxWindowSide) + ", not " +
                            QuotedArg(value));
            }
            // The window's pixels are one surface, and a bigger one could never be painted.
            const int64_t pixels = int64_t(c.options.windowWidth) * c.options.windowHeight;
            // Each side can pass alone and the product still be too big: 16384x16384 is 268435456
            // pixels, twice the limit. The product is taken in 64 bits.
            if (pixels > kMaxWindowPixels) {
                return Fail("--window " + value + " is " + std::to_string(pixels) + " pixels; a window holds at most " +
                            std::to_string(kMaxWindowPixels) + " (2^27), as 16384x8192 or 11585x11585 do");
            }
        } else if (ValueOption(args, &i, "--scale", &value, &missing)) {
            if (missing) return Fail("--scale needs stretch, aspect or integer");
            if (!ParseScale(value, &c.options.scale)) {
                return Fail("--scale takes stretch, aspect or integer, not " + QuotedArg(value));
            }
        } else if (!a.empty() && a[0] == '-') {
            // Flags match only as whole words, so "--fullscreen=1" ends here as unknown.
            return Fail("unknown option " + QuotedArg(a));
        } else {
            // An empty argument comes here too, as it has no first character to test.
            return Fail("unexpected argument " + QuotedArg(a));
        }
    }
    // Checked after the loop so that the order on the line does not matter; the same holds for
    // --no-window, which may stand before its --replay.
    if (!c.options.recordPath.empty() && !c.options.replayPath.empty()) {
        return Fail("--record and --replay go one at a time");
    }
    if (c.options.noWindow && c.options.replayPath.empty()) return Fail("--no-window goes with --replay FILE");
    return c;
}

// Used both at the head of the help and under a refused line's error. The option list is written
// by hand, so an option added to ParseCommandLine needs its words here and in HelpText.
std::string UsageLine(const std::string& program) {
    return "usage: " + program +
           " [--fullscreen] [--window WIDTHxHEIGHT] [--scale stretch|aspect|integer] [--low-power] [--no-gamepad]"
           " [--record FILE] [--replay FILE [--no-window]] [--help] [--version]";
}

std::string HelpText(const std::string& program) {
    return UsageLine(program) +
           "\n"
           "\n"
           "  --fullscreen         start in borderless fullscreen (Alt+Enter or F11 toggles it)\n"
           "  --window WxH         open the window with a client area of W x H pixels (default 640x480)\n"
           "  --scale MODE         how the picture fills the window, and fullscreen alike: stretch (all of it),\n"
           "                       aspect (4:3 between black bars) or integer (the largest whole multiple, sharp;\n"
           "                       aspect below 640x480); unless given, a window stretches and fullscreen is aspect\n"
           "  --low-power          draw only the frames the display shows, and rest in between\n"
           "  --no-gamepad         ignore game controllers\n"
           "  --record FILE        write the run's input to FILE, and print one line for each run\n"
           "  --replay FILE        play a recording in the window (live input is ignored; closing stops it)\n"
           "  --no-window          with --replay: play it at full speed without a window, print the runs'\n"
           "                       lines and exit\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "A game controller plays too: the d-pad or the left stick moves (stick down is Down), A jumps and\n"
           "clicks when let go, Start or B is Enter, Back is Escape, and either stick moves the pointer.\n"
           "\n"
           "A run's line is its end and its clock: cleared 00:10.450, too early, too late, fell or left (Escape or\n"
           "closing the window). A damaged or unplayable recording is refused with status 2.\n"
           "\n"
           "The title screen's mouse picture is read from test.bmp in the working directory.\n";
}

// "C:\games\Play.EXE" becomes "Play". A null or empty argv0 gets the fixed name.
std::string ProgramName(const char* argv0) {
    std::string name = (argv0 != nullptr && *argv0 != '\0') ? argv0 : "quorvane";
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // A name that is just ".exe" is left whole, since cutting it would leave nothing.
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        // Only the copy is lowered, and only A to Z, so the name keeps its own case and other
        // bytes are untouched.
        for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ext == ".exe") name.resize(name.size() - 4);
    }
    // A path that ends in a slash has nothing after it, so it falls back to the fixed name as
    // well.
    return name.empty() ? "quorvane" : name;
}

// Nothing is printed here; the caller gets the text and the status. Run leaves the defaults, and
// help and version keep status 0.
StartAnswer Answer(const CommandLine& line, const std::string& program, const std::string& version) {
    StartAnswer a;
    switch (line.action) {
        case CommandAction::Run: break;
        case CommandAction::Help:
            a.run = false;
            a.out = HelpText(program);
            break;
        case CommandAction::Version:
            a.run = false;
            a.out = program + " " + (version.empty() ? "(no version block)" : version) + "\n";
            break;
        case CommandAction::Usage:
            a.run = false;
            a.status = 2;
            // line.error is set by Fail, and the usage line follows it so the player sees the
            // accepted forms at once.
            a.err = program + ": " + line.error + "\n" + UsageLine(program) + "\n";
            break;
    }
    return a;
}

}  // namespace core
