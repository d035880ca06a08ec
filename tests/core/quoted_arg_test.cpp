// quoted_arg_test.cpp -- a bad argument as the error message shows it: at most 64 characters, nothing in it that a
// terminal would act on, and valid UTF-8 as it is.
#include <gtest/gtest.h>

#include "quoted_arg.h"

#include <string>

namespace {

using core::QuotedArg;

// Characters between the quotes: UTF-8 sequences count one each.
size_t ShownChars(const std::string& quoted) {
    size_t n = 0;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) n += (static_cast<unsigned char>(quoted[i]) & 0xC0) != 0x80;
    return n;
}

TEST(QuotedArg, EscapesWhatATerminalWouldActOnAndKeepsValidUtf8) {
    struct Case {
        std::string arg;
        std::string shown;
    };
    const Case cases[] = {
        {"--bogus", "'--bogus'"},
        {"", "''"},
        {"\x1b[2J\x1b]0;title\x07", "'\\x1B[2J\\x1B]0;title\\x07'"},
        {std::string("a\0b", 3), "'a\\x00b'"},
        {"tab\there\r\n", "'tab\\x09here\\x0D\\x0A'"},
        {"\x7f", "'\\x7F'"},
        {"\xc2\x9b"
         "31m",
         "'\\xC2\\x9B31m'"},         // U+009B, the one-byte CSI of C1
        {"\xc2\xa0", "'\xc2\xa0'"},  // U+00A0 is printable
        {"한글", "'한글'"},
        {"\xf0\x9f\x8e\xae", "'\xf0\x9f\x8e\xae'"},
        {"\xff\xfe", "'\\xFF\\xFE'"},
        {"\xed\xa0\x80", "'\\xED\\xA0\\x80'"},           // a surrogate
        {"\xc0\xaf", "'\\xC0\\xAF'"},                    // an overlong '/'
        {"\xe0\x80\xaf", "'\\xE0\\x80\\xAF'"},           // an overlong '/' in three bytes
        {"\xf4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},  // beyond U+10FFFF
        {"\xe4\xb8", "'\\xE4\\xB8'"},                    // cut short
        {"it's a\\b", "'it\\'s a\\\\b'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(QuotedArg(c.arg), c.shown);
    }
}

TEST(QuotedArg, ALongArgumentIsCutTo64CharactersNeverInsideACharacterOrAnEscape) {
    EXPECT_EQ(QuotedArg(std::string(64, 'a')), "'" + std::string(64, 'a') + "'");
    EXPECT_EQ(QuotedArg(std::string(65, 'a')), "'" + std::string(61, 'a') + "...'");
    EXPECT_EQ(QuotedArg(std::string(10000, 'a')), "'" + std::string(61, 'a') + "...'");

    std::string korean;
    for (int i = 0; i < 100; ++i) korean += "가";
    const std::string k = QuotedArg(korean);
    EXPECT_EQ(ShownChars(k), 64u);
    EXPECT_EQ(k.substr(k.size() - 4), "...'");
    EXPECT_EQ((k.size() - 2 - 3) % 3, 0u) << "a cut inside a character";

    // 59 letters and an escape of four: the escape does not fit before "...", and is not split.
    const std::string e = QuotedArg(std::string(59, 'a') + "\x1b" + std::string(10, 'b'));
    EXPECT_EQ(e, "'" + std::string(59, 'a') + "...'");
    for (const std::string& s : {QuotedArg(std::string(5000, '\x1b')), QuotedArg(std::string(5000, '\xff'))}) {
        EXPECT_LE(ShownChars(s), 64u) << s;
        EXPECT_EQ(s.substr(s.size() - 4), "...'");
        EXPECT_EQ((s.size() - 2 - 3) % 4, 0u) << "a cut inside an escape: " << s;
    }
}

}  // namespace
