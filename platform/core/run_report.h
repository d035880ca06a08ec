// run_report.h -- one line for each run of the stage, as a recording's and a replay's standard output shows it:
// "cleared 00:10.450", "too early 00:08.200", "too late 00:11.016", "fell 00:06.300", "left 00:03.100".
// The play scene tells of its runs through the three calls at the end; the lines are printed only while a
// recording is made or played (ReportRuns).
#pragma once

#include <string>

namespace core {

enum class RunEnd { Cleared, TooEarly, TooLate, Fell, Left };

// The clock as the game shows it, for a count of ticks: 60 ticks to the second, "MM:SS.mmm".
std::string ClockText(int ticks);
std::string RunLine(RunEnd end, int clockTicks);
// What a replay prints for a run that the recording does not finish.
extern const char kRecordingEndsInRun[];

// The runs as the play scene tells of them. A fail is known at once; a clear only once its end sequence is over,
// since a fall during it still turns the run into "fell" (at the clock, which stopped at the clear).
class RunLog {
public:
    void Start();
    void Outcome(RunEnd end, int clockTicks);
    // The end sequence is over or the scene ends: a run still open was left, at the clock.
    void Over(int clockTicks);
    bool InRun() const { return state_ != State::Idle; }
    // The line that became final since the last call, or an empty string.
    std::string TakeLine();

private:
    enum class State { Idle, Running, Clearing };
    State state_ = State::Idle;
    int clearTicks_ = 0;
    std::string line_;
};

// Where the lines go while a recording is made or played (each platform's standard output), or nullptr: none.
using LineSink = void (*)(const std::string& line);
void ReportRuns(LineSink sink);
// A line to the sink, when there is one: the runs' own, and a replay's last word.
void ReportLine(const std::string& line);
RunLog& Runs();

}  // namespace core

// The play scene's side: a run starts, ends (once, or a clear and then a fall), and its scene stops watching it
// (the end sequence is over, or the scene ends).
void RunReportStart();
void RunReportEnd(core::RunEnd end, int clockTicks);
void RunReportOver(int clockTicks);
