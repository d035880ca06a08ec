// start.cpp -- what the layer does before WinMain: the command line, and the sound output opened once.
#include "layer_start.h"

#include "backend.h"
#include "backend_audio.h"
#include "gdi/surface.h"
#include "options.h"
#include "res/version.h"
#include "run_report.h"
#include "user32/user32_state.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The command line's largest --window is a surface the layer's GDI can hold.
static_assert(core::kMaxWindowPixels == gdi::kMaxSurfacePixels, "a --window client is one surface");

namespace {

std::string g_program;

void ToStandardError(const std::string& why) { std::fprintf(stderr, "%s: %s\n", g_program.c_str(), why.c_str()); }

void ToStandardOutput(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);  // a reader of a pipe sees each run as it ends
}

// --record creates its file now, and --replay reads its recording whole: a file that cannot be written (status 1)
// or played (status 2) is reported before any window opens.
bool StartTape(const std::string& program, const core::Options& o, const std::string& version, int* exitCode) {
    if (o.recordPath.empty() && o.replayPath.empty()) return true;
    auto tape = std::make_unique<core::Tape>();
    std::string why, note;
    const bool record = !o.recordPath.empty();
    const bool ok = record ? tape->StartRecording(o.recordPath, version, &why)
                           : tape->StartReplay(o.replayPath, version, &why, &note);
    if (ok && o.noWindow && !backend::GoWindowless()) {
        why = "--no-window: this program has no windowless backend";
    } else if (ok) {
        if (!note.empty()) std::fprintf(stderr, "%s: %s\n", program.c_str(), note.c_str());
        tape->TellFailureTo(ToStandardError);
        user32::LayerState().tape = std::move(tape);
        core::ReportRuns(ToStandardOutput);
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
    *exitCode = record ? 1 : 2;
    return false;
}

}  // namespace

bool layer::Start(int argc, char** argv, int* exitCode) {
    const std::string program = core::ProgramName(argc > 0 ? argv[0] : nullptr);
    g_program = program;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const core::CommandLine cl = core::ParseCommandLine(args);
    std::string version;
    if (!res::ProductVersion(&version)) version.clear();
    const core::StartAnswer answer = core::Answer(cl, program, version);
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    *exitCode = answer.status;
    if (!answer.run) return false;
    user32::LayerState().options = cl.options;
    if (!StartTape(program, cl.options, version, exitCode)) return false;
    // The sound output is opened now, so that a missing one is reported once at start rather than at a click.
    backend::audio::Open();
    return true;
}

int layer::Finish(int gameStatus) {
    const core::Tape* tape = user32::LayerState().tape.get();
    return (gameStatus == 0 && tape != nullptr && tape->Failed()) ? 1 : gameStatus;
}
