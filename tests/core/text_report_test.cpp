// text_report_test.cpp -- the text report that tests read the game's clock and panels from: a line each time the
// text at a place changes, none while it stays, each place on its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "text_report.h"

namespace {

std::string Written(std::FILE* f) {
    std::string all;
    std::rewind(f);
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) all += static_cast<char>(c);
    return all;
}

TEST(TextReport, WritesATextWhenItsPlaceShowsSomethingNewAndOnlyThen) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    core::TextReport report(f);
    report.Drawn(10, 5, 5, "00:00.000", 9);
    report.Drawn(26, 5, 5, "00:00.000", 9);           // drawn again, the same: nothing
    report.Drawn(26, 640, 460, "team", 4);            // another place
    report.Drawn(42, 5, 5, "00:00.016 and more", 9);  // only its length counts
    report.Drawn(58, 5, 5, "00:00.016", 9);
    report.Drawn(58, 640, 460, "team", 4);
    report.Drawn(74, 640, 460, "", 0);  // nothing drawn
    report.Drawn(90, 640, 460, "tea", 3);
    EXPECT_EQ(Written(f), "10 5 5 00:00.000\n26 640 460 team\n42 5 5 00:00.016\n90 640 460 tea\n");
    std::fclose(f);
}

}  // namespace
