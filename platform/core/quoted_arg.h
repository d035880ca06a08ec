// quoted_arg.h -- a command-line argument as an error message shows it: short, and safe for a terminal.
#pragma once

#include <string>

namespace core {

// At most this many characters of an argument are shown; a longer one is cut and ends in "...".
constexpr size_t kMaxShownArgChars = 64;

// The argument in single quotes. Control bytes (C0, DEL and the C1 controls), bytes that are not valid
// UTF-8, the backslash and the quote are written as escapes (\x1B, \xFF, \\, \'); valid UTF-8 stays as it is.
// Characters are counted inside the quotes, an escape by its length; a cut never splits a character or escape.
std::string QuotedArg(const std::string& arg);

}  // namespace core
