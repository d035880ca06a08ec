// options.cpp -- parses the options and words the answers of start-up.
#include "options.h"

#include "quoted_arg.h"

#include <utility>

namespace core {

namespace {

// A side of 1 to kMaxWindowSide pixels, written in plain decimal digits.
bool ParseSide(const std::string& s, int* out) {
    if (s.empty() || s.size() > 5) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaxWindowSide) return false;
    *out = v;
    return true;
}

bool ParseSize(const std::string& s, int* w, int* h) {
    const size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseSide(s.substr(0, x), w) && ParseSide(s.substr(x + 1), h);
}

CommandLine Fail(std::string why) {
    CommandLine c;
    c.action = CommandAction::Usage;
    c.error = std::move(why);
    return c;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        } else if (a == "--record" || a == "--replay" || a.rfind("--record=", 0) == 0 || a.rfind("--replay=", 0) == 0) {
            const std::string name = a.substr(0, 8);
            std::string path;
            if (a.size() == 8) {
                if (i + 1 == args.size()) return Fail(name + " needs a file");
                path = args[++i];
            } else {
                path = a.substr(9);
            }
            if (path.empty()) return Fail(name + " needs a file");
            (name == "--record" ? c.options.recordPath : c.options.replayPath) = path;
        } else if (a == "--window" || a.rfind("--window=", 0) == 0) {
            std::string size;
            if (a == "--window") {
                if (i + 1 == args.size()) return Fail("--window needs a size, WIDTHxHEIGHT");
                size = args[++i];
            } else {
                size = a.substr(9);
            }
            if (!ParseSize(size, &c.options.windowWidth, &c.options.windowHeight)) {
                return Fail("--window takes WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxWindowSide) + ", not " +
                            QuotedArg(size));
            }
            // The window's pixels are one surface, and a bigger one could never be painted.
            const int64_t pixels = int64_t(c.options.windowWidth) * c.options.windowHeight;
            if (pixels > kMaxWindowPixels) {
                return Fail("--window " + size + " is " + std::to_string(pixels) + " pixels; a window holds at most " +
                            std::to_string(kMaxWindowPixels) + " (2^27), as 16384x8192 or 11585x11585 do");
            }
        } else if (!a.empty() && a[0] == '-') {
            return Fail("unknown option " + QuotedArg(a));
        } else {
            return Fail("unexpected argument " + QuotedArg(a));
        }
    }
    if (!c.options.recordPath.empty() && !c.options.replayPath.empty()) {
        return Fail("--record and --replay go one at a time");
    }
    if (c.options.noWindow && c.options.replayPath.empty()) return Fail("--no-window goes with --replay FILE");
    return c;
}

std::string UsageLine(const std::string& program) {
    return "usage: " + program +
           " [--fullscreen] [--window WIDTHxHEIGHT] [--low-power] [--no-gamepad] [--record FILE]"
           " [--replay FILE [--no-window]] [--help] [--version]";
}

std::string HelpText(const std::string& program) {
    return UsageLine(program) +
           "\n"
           "\n"
           "  --fullscreen         start in borderless fullscreen (Alt+Enter or F11 toggles it)\n"
           "  --window WxH         open the window with a client area of W x H pixels (default 640x480)\n"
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

std::string ProgramName(const char* argv0) {
    std::string name = (argv0 != nullptr && *argv0 != '\0') ? argv0 : "quorvane";
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ext == ".exe") name.resize(name.size() - 4);
    }
    return name.empty() ? "quorvane" : name;
}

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
            a.err = program + ": " + line.error + "\n" + UsageLine(program) + "\n";
            break;
    }
    return a;
}

}  // namespace core
