// shell_start_test.cpp -- the Windows build's command line split into arguments as the C runtime splits it, so
// that the options read the same as the Linux build's argv.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "shell_start.h"

namespace {

TEST(SplitCommandLine, BlanksQuotesAndBackslashesAsTheRuntimeReadsThem) {
    const struct {
        const wchar_t* line;
        std::vector<std::string> args;
    } cases[] = {
        {L"quorvane.exe", {"quorvane.exe"}},
        {L"quorvane.exe --window 800x600", {"quorvane.exe", "--window", "800x600"}},
        {L"\"C:\\Program Files\\Q\\quorvane.exe\"  --help \t ", {"C:\\Program Files\\Q\\quorvane.exe", "--help"}},
        {L"C:\\q\\quorvane.exe \"--window\" \"800x600\"", {"C:\\q\\quorvane.exe", "--window", "800x600"}},
        {L"q \"a b\" c", {"q", "a b", "c"}},
        {L"q a\"b c\"d", {"q", "ab cd"}},
        {L"q \"\"", {"q", ""}},
        {L"q a\\\\b", {"q", "a\\\\b"}},        // backslashes before no quote stay
        {L"q a\\\"b", {"q", "a\"b"}},          // one before a quote: a literal quote
        {L"q a\\\\\"b c\"", {"q", "a\\b c"}},  // two: one backslash, and the quote quotes
        {L"q a\\\\\\\"b", {"q", "a\\\"b"}},    // three: one backslash and a literal quote
        {L"q \"a\"\"b\"", {"q", "a\"b"}},      // "" inside quotes: a literal quote
        {L"q \"unclosed arg", {"q", "unclosed arg"}},
        {L"q \x1b]0;x \xD55C\xAE00", {"q", "\x1b]0;x", "\xED\x95\x9C\xEA\xB8\x80"}},  // as UTF-8
        {L"", {""}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> got = SplitCommandLine(c.line);
        EXPECT_EQ(got, c.args) << "line of " << wcslen(c.line) << " characters, first argument " << c.args[0];
    }
    EXPECT_TRUE(SplitCommandLine(nullptr).empty());
}

}  // namespace
