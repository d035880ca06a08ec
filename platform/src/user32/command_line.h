// command_line.h -- the options the layer takes from the command line before the program's WinMain runs.
#pragma once

#include <string>
#include <vector>

namespace user32 {

struct LayerOptions {
    bool fullscreen = false;  // start in borderless fullscreen
    int windowWidth = 0;      // client size for the window; 0 x 0 keeps the size the program asks for
    int windowHeight = 0;
    bool lowPower = false;   // PeekMessageA rests until the display's next frame when the queue is empty
    bool noGamepad = false;  // game controllers are neither looked for nor read
};

enum class CommandAction { Run, Help, Version, Usage };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    LayerOptions options;
    std::string error;  // what was wrong, for Usage
};

// Largest client side --window accepts: beyond any display, small enough for a frame buffer.
constexpr int kMaxWindowSide = 16384;

// args are the arguments after the program name. --help and --version win over everything after them.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageLine(const std::string& program);
std::string HelpText(const std::string& program);

}  // namespace user32
