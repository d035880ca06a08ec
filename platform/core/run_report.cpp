// run_report.cpp -- the run lines and the log that decides when each is final.
#include "run_report.h"

namespace core {

const char kRecordingEndsInRun[] = "the recording ends during a run";

// Ticks count at 60 to the second, shown as minutes, seconds and milliseconds: 3725 gives
// 01:02.083. The fraction is multiplied by 100 before the division by 6, which keeps it in whole
// numbers.
std::string ClockText(int t) {
    if (t < 0) t = 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d.%03d", t / 3600, (t / 60) % 60, ((t % 60) * 100) / 6);
    return text;
}

std::string RunLine(RunEnd end, int clockTicks) {
    const char* word = "left";
    switch (end) {
        case RunEnd::Cleared: word = "cleared"; break;
        case RunEnd::TooEarly: word = "too early"; break;
        case RunEnd::TooLate: word = "too late"; break;
        case RunEnd::Fell: word = "fell"; break;
        case RunEnd::Left: word = "left"; break;
    }
    return std::string(word) + " " + ClockText(clockTicks);
}

void RunLog::Start() {
    state_ = State::Running;
    line_.clear();
}

void RunLog::Outcome(RunEnd end, int clockTicks) {
    if (state_ == State::Idle) return;
    // A clear is not final yet: its time is kept and no line is made until Over. A further outcome
    // that comes first, such as a fall, replaces it with its own time.
    if (end == RunEnd::Cleared && state_ == State::Running) {
        state_ = State::Clearing;
        clearTicks_ = clockTicks;
        return;
    }
    line_ = RunLine(end, clockTicks);
    state_ = State::Idle;
}

void RunLog::Over(int clockTicks) {
    // The time of the clear is used, not the time now. From Idle neither test matches, so a second
    // call keeps a waiting line and adds none.
    if (state_ == State::Clearing) line_ = RunLine(RunEnd::Cleared, clearTicks_);
    if (state_ == State::Running) line_ = RunLine(RunEnd::Left, clockTicks);
    state_ = State::Idle;
}

std::string RunLog::TakeLine() {
    std::string line;
    line.swap(line_);
    return line;
}

namespace {

LineSink g_sink = nullptr;

void Print() {
    // Taking empties the log's line, so it is printed once at most, and it is gone even when no
    // sink is set.
    const std::string line = Runs().TakeLine();
    if (!line.empty()) ReportLine(line);
}

}  // namespace

void ReportRuns(LineSink sink) { g_sink = sink; }

void ReportLine(const std::string& line) {
    if (g_sink != nullptr) g_sink(line);
}

RunLog& Runs() {
    static RunLog log;
    return log;
}

}  // namespace core

void RunReportStart() { core::Runs().Start(); }

void RunReportEnd(core::RunEnd end, int clockTicks) {
    core::Runs().Outcome(end, clockTicks);
    core::Print();
}

void RunReportOver(int clockTicks) {
    core::Runs().Over(clockTicks);
    core::Print();
}
