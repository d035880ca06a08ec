// start.cpp -- what the layer does before WinMain: the command line, and the sound output opened once.
#include "layer_start.h"

#include "backend_audio.h"
#include "command_line.h"
#include "res/version.h"
#include "user32_state.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ProgramName(const char* argv0) {
    const std::string path = (argv0 && *argv0) ? argv0 : "quorvane";
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool layer::Start(int argc, char** argv, int* exitCode) {
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const user32::CommandLine cl = user32::ParseCommandLine(args);
    switch (cl.action) {
        case user32::CommandAction::Help:
            std::fputs(user32::HelpText(program).c_str(), stdout);
            *exitCode = 0;
            return false;
        case user32::CommandAction::Version: {
            std::string version;
            if (!res::ProductVersion(&version)) version = "(no version block)";
            std::printf("%s %s\n", program.c_str(), version.c_str());
            *exitCode = 0;
            return false;
        }
        case user32::CommandAction::Usage:
            std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), cl.error.c_str(), user32::UsageLine(program).c_str());
            *exitCode = 2;
            return false;
        case user32::CommandAction::Run: break;
    }
    user32::St().options = cl.options;
    // The sound output is opened now, so that a missing one is reported once at start rather than at a click.
    backend::audio::Open();
    *exitCode = 0;
    return true;
}
