// start.cpp -- what the layer does before WinMain: the command line, and the sound output opened once.
#include "layer_start.h"

#include "backend_audio.h"
#include "gdi/surface.h"
#include "options.h"
#include "res/version.h"
#include "user32_state.h"

#include <cstdio>
#include <string>
#include <vector>

// The command line's largest --window is a surface the layer's GDI can hold.
static_assert(core::kMaxWindowPixels == gdi::kMaxSurfacePixels, "a --window client is one surface");

bool layer::Start(int argc, char** argv, int* exitCode) {
    const std::string program = core::ProgramName(argc > 0 ? argv[0] : nullptr);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const core::CommandLine cl = core::ParseCommandLine(args);
    std::string version;
    if (!res::ProductVersion(&version)) version.clear();
    const core::StartAnswer answer = core::Answer(cl, program, version);
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    *exitCode = answer.status;
    if (!answer.run) return false;
    user32::St().options = cl.options;
    // The sound output is opened now, so that a missing one is reported once at start rather than at a click.
    backend::audio::Open();
    return true;
}
