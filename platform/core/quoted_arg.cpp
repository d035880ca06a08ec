// quoted_arg.cpp -- escapes and shortens an argument for an error message.
#include "quoted_arg.h"

#include <cstdio>
#include <vector>

namespace core {

namespace {

// Length of the valid UTF-8 sequence at s[i] (overlong forms and surrogates are invalid), or 0.
size_t Utf8Length(const std::string& s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    // The first byte can narrow this range: E0 followed by 80 to 9F would be an overlong form, ED
    // by A0 to BF a surrogate, F0 by 80 to 8F overlong again, and F4 by 90 or more lies past
    // U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off by the end of the string is never read past
    // it.
    if (i + n > s.size() || b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    }
    return n;
}

std::string Escaped(const std::string& s, size_t from, size_t count) {
    std::string out;
    for (size_t k = from; k < from + count; ++k) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(s[k]));
        out += hex;
    }
    return out;
}

// One character as shown, with the number of characters it takes.
struct Piece {
    std::string text;
    // A multi-byte UTF-8 character counts as 1 here, whatever its byte length.
    size_t chars;
};

std::vector<Piece> Pieces(const std::string& s) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\\' || c == '\'') {
            pieces.push_back({std::string("\\") + s[i], 2});
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            pieces.push_back({Escaped(s, i, 1), 4});
            ++i;
        } else if (c < 0x80) {
            pieces.push_back({std::string(1, s[i]), 1});
            ++i;
        } else if (const size_t n = Utf8Length(s, i); n == 0) {
            // Only the one bad byte is used up, so reading resumes at the very next one: C3 41
            // becomes \xC3 followed by A.
            pieces.push_back({Escaped(s, i, 1), 4});
            ++i;
        } else if (c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {  // U+0080..U+009F
            // Utf8Length accepts these, so both bytes are escaped here, as one piece that a cut
            // keeps whole.
            pieces.push_back({Escaped(s, i, 2), 8});
            i += 2;
        } else {
            pieces.push_back({s.substr(i, n), 1});
            i += n;
        }
    }
    return pieces;
}

}  // namespace

std::string QuotedArg(const std::string& arg) {
    const std::vector<Piece> pieces = Pieces(arg);
    size_t total = 0;
    for (const Piece& p : pieces) total += p.chars;
    std::string shown;
    if (total <= kMaxShownArgChars) {
        for (const Piece& p : pieces) shown += p.text;
    } else {
        const std::string more = "...";
        size_t used = 0;
        for (const Piece& p : pieces) {
            // Leaves room for the dots: 65 plain letters show as 61 and "...", 64 in all. It stops
            // at the first piece that does not fit, since taking a later, shorter one would hide a
            // gap.
            if (used + p.chars + more.size() > kMaxShownArgChars) break;
            shown += p.text;
            used += p.chars;
        }
        shown += more;
    }
    return "'" + shown + "'";
}

}  // namespace core
