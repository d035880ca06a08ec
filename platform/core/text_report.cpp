// text_report.cpp -- the text drawn, reported for tests as it changes at each place.
#include "text_report.h"

#include <cstdlib>

void core::TextReport::Drawn(uint32_t ms, int x, int y, const char* text, int length) {
    if (out_ == nullptr || text == nullptr || length <= 0) return;
    std::string& last = shown_[{x, y}];
    if (last.size() == static_cast<size_t>(length) && last.compare(0, last.size(), text, length) == 0) return;
    last.assign(text, static_cast<size_t>(length));
    std::fprintf(out_, "%lu %d %d %s\n", static_cast<unsigned long>(ms), x, y, last.c_str());
    std::fflush(out_);
}

void core::ReportText(uint32_t ms, int x, int y, const char* text, int length) {
    // Looked up once: a player's run without the variable pays one test of a null pointer a text.
    static TextReport* report = [] {
        const char* path = std::getenv("QV_TEXT_REPORT");
        std::FILE* out = path != nullptr && *path != '\0' ? std::fopen(path, "ab") : nullptr;
        return out != nullptr ? new TextReport(out) : nullptr;
    }();
    if (report != nullptr) report->Drawn(ms, x, y, text, length);
}
