// cmdline_round_trip.h -- what fuzz_cmdline compares a run's options by, and how it writes them back as the
// arguments that give them. Every option is in both, or a parser that loses it would go unseen
// (tests/core/options_test.cpp holds them to it, option by option).
#pragma once

#include "options.h"

#include <string>
#include <vector>

namespace fuzzcheck {

inline bool SameOptions(const core::Options& a, const core::Options& b) {
    return a.fullscreen == b.fullscreen && a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
           a.lowPower == b.lowPower && a.noGamepad == b.noGamepad && a.scale == b.scale &&
           a.recordPath == b.recordPath && a.replayPath == b.replayPath && a.noWindow == b.noWindow;
}

inline std::vector<std::string> OptionArguments(const core::Options& o) {
    std::vector<std::string> args;
    if (o.fullscreen) args.push_back("--fullscreen");
    if (o.lowPower) args.push_back("--low-power");
    if (o.noGamepad) args.push_back("--no-gamepad");
    if (!o.recordPath.empty()) args.insert(args.end(), {"--record", o.recordPath});
    if (!o.replayPath.empty()) args.insert(args.end(), {"--replay", o.replayPath});
    if (o.noWindow) args.push_back("--no-window");
    if (o.windowWidth != 0)
        args.push_back("--window=" + std::to_string(o.windowWidth) + "x" + std::to_string(o.windowHeight));
    if (o.scale != core::Scale::Default) {
        static const char* const kNames[] = {"", "stretch", "aspect", "integer"};
        args.push_back(std::string("--scale=") + kNames[static_cast<int>(o.scale)]);
    }
    return args;
}

}  // namespace fuzzcheck
