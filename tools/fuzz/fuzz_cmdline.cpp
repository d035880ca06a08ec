// fuzz_cmdline.cpp -- libFuzzer entry: the game's command-line parser (platform/core) on arbitrary arguments (the input
// split at NUL bytes). Checks what a caller relies on: a run has no error and either no window size or one within
// bounds; a usage error says what was wrong; the same arguments parse the same way; and the options of a run,
// written back as arguments, parse to the same options.
#include "cmdline_round_trip.h"
#include "options.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_cmdline: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (size > 0) args.push_back(current);

    using core::CommandAction;
    const core::CommandLine c = core::ParseCommandLine(args);
    const core::CommandLine again = core::ParseCommandLine(args);
    Check(c.action == again.action && c.error == again.error && fuzzcheck::SameOptions(c.options, again.options),
          "the same arguments parsed two ways");
    switch (c.action) {
        case CommandAction::Usage: Check(!c.error.empty(), "a usage error without a reason"); return 0;
        case CommandAction::Help:
        case CommandAction::Version: Check(c.error.empty(), "help or version with an error"); return 0;
        case CommandAction::Run: break;
    }
    Check(c.error.empty(), "a run with an error");
    const int w = c.options.windowWidth, h = c.options.windowHeight;
    Check((w == 0 && h == 0) || (w >= 1 && h >= 1 && w <= core::kMaxWindowSide && h <= core::kMaxWindowSide),
          "a window size out of bounds");

    const core::CommandLine back = core::ParseCommandLine(fuzzcheck::OptionArguments(c.options));
    Check(back.action == CommandAction::Run && fuzzcheck::SameOptions(back.options, c.options),
          "a run's options do not read back");
    return 0;
}
