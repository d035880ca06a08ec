// text_report.h -- for tests, behind QV_TEXT_REPORT: the text the program draws, written to the file that the
// variable names each time the text drawn at a place changes, with the program's clock. A test reads the game's
// clock, panels and titles from it as the player sees them drawn, without reading them off pixels. Without the
// variable nothing is written. Plain C++: the Linux layer and the Windows shell both report through it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace core {

class TextReport {
public:
    // Writes to `out` (not owned; nullptr writes nothing).
    explicit TextReport(std::FILE* out) : out_(out) {}
    // Text drawn at (x, y) at `ms` of the program's clock, its bytes as the program gave them (CP949): one line
    // "MS X Y TEXT" when it is not what that place showed last, flushed at once so that a test reads it while
    // the program runs.
    void Drawn(uint32_t ms, int x, int y, const char* text, int length);

private:
    std::FILE* out_;
    std::map<std::pair<int, int>, std::string> shown_;
};

// The program's report: the file QV_TEXT_REPORT names, opened at the first text drawn and appended to, its lines
// ended by a line feed alone on Windows too.
void ReportText(uint32_t ms, int x, int y, const char* text, int length);

}  // namespace core
