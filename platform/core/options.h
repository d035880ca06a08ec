// options.h -- the game's command line, the same on every platform: what each option means, and what the
// program answers before it opens a window (help, version, a refused line) with its exit status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_area.h"

namespace core {

struct Options {
    bool fullscreen = false;  // start in borderless fullscreen
    int windowWidth = 0;      // client size for the window; 0 x 0 keeps the size the program asks for
    int windowHeight = 0;
    bool lowPower = false;         // the loop rests until the display's next frame when the queue is empty
    bool noGamepad = false;        // game controllers are neither looked for nor read
    Scale scale = Scale::Default;  // how the picture fills the client (--scale)
    std::string recordPath;        // --record: the file that the run's input goes to
    std::string replayPath;        // --replay: the recording that is played instead of live input
    bool noWindow = false;         // --no-window (with --replay): at full speed, without a window
};

enum class CommandAction { Run, Help, Version, Usage };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    Options options;
    std::string error;  // what was wrong, for Usage
};

// Largest client side --window accepts: beyond any display, small enough for a frame buffer.
constexpr int kMaxWindowSide = 16384;
// Most pixels a --window client may have: the Linux layer's window is one drawing surface of at most this.
constexpr int64_t kMaxWindowPixels = int64_t(1) << 27;

// args are the arguments after the program name. --help and --version win over everything after them.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageLine(const std::string& program);
std::string HelpText(const std::string& program);

// The program's name as its messages give it: argv[0] without its folder (either slash) or a ".exe".
std::string ProgramName(const char* argv0);

// What start-up answers for a command line: whether the game runs, the exit status otherwise (0 for help and
// version, 2 for a refused line), and the text for the standard output or the standard error.
struct StartAnswer {
    bool run = true;
    int status = 0;
    std::string out;
    std::string err;
};
// `version` is the program's product version, or empty when it has no version block.
StartAnswer Answer(const CommandLine& line, const std::string& program, const std::string& version);

}  // namespace core
