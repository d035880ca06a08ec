// command_line.h -- a test's options as a player gives them: arguments read by the game's own parser and put where
// start-up puts them, so that each test says what it runs with in the terms of the command line.
#pragma once

#include "options.h"
#include "user32/user32_state.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace qvtest {

// Sets the layer's options from these arguments (none: the defaults). A line the game would refuse stops the test
// program, as it would stop the game.
inline void UseCommandLine(const std::vector<std::string>& args) {
    const core::CommandLine cl = core::ParseCommandLine(args);
    if (cl.action != core::CommandAction::Run) {
        std::fprintf(stderr, "a test's command line the game does not run with: %s\n", cl.error.c_str());
        std::abort();
    }
    user32::LayerState().options = cl.options;
}

}  // namespace qvtest
