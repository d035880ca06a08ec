// rcscript.cpp -- reads a resource script: its preprocessor lines, file resources and version blocks.
#include "rcscript.h"

#include "versioninfo.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace rc2table {
namespace {

// Integer resource types.
constexpr unsigned kTypeBitmap = 2;
constexpr unsigned kTypeIcon = 3;
constexpr unsigned kTypeRcdata = 10;
constexpr unsigned kTypeGroupIcon = 14;
constexpr unsigned kTypeVersion = 16;
constexpr size_t kBitmapFileHeader = 14;
// Depth grows by one for each macro met inside another's value, so 32 nested expansions pass and
// the 33rd is refused. A macro that names itself never gets this far, since expanding_ stops it;
// the limit is for long chains of different macros.
constexpr int kMaxExpansionDepth = 32;
// Macros that each expand to several others grow exponentially; a script far beyond any real one is refused
// before it takes the machine's memory or time.
constexpr size_t kMaxTokens = size_t{1} << 18;
// Counted apart from the tokens because a macro with an empty value gives no token yet still costs
// time, so kMaxTokens alone would not stop a script made of those.
constexpr size_t kMaxExpansions = size_t{1} << 20;

// The version constants that resource compilers take from the system's version header. Their values
// are part of the documented file format, so the tool knows them instead of reading a system header.
const std::pair<const char*, const char*> kVersionConstants[] = {
    {"VS_VERSION_INFO", "1"},
    {"VS_USER_DEFINED", "100"},
    {"VS_FFI_SIGNATURE", "0xFEEF04BDL"},
    {"VS_FFI_STRUCVERSION", "0x00010000L"},
    {"VS_FFI_FILEFLAGSMASK", "0x0000003FL"},
    {"VS_FF_DEBUG", "0x00000001L"},
    {"VS_FF_PRERELEASE", "0x00000002L"},
    {"VS_FF_PATCHED", "0x00000004L"},
    {"VS_FF_PRIVATEBUILD", "0x00000008L"},
    {"VS_FF_INFOINFERRED", "0x00000010L"},
    {"VS_FF_SPECIALBUILD", "0x00000020L"},
    {"VOS_UNKNOWN", "0x00000000L"},
    {"VOS_DOS", "0x00010000L"},
    {"VOS_OS216", "0x00020000L"},
    {"VOS_OS232", "0x00030000L"},
    {"VOS_NT", "0x00040000L"},
    {"VOS__BASE", "0x00000000L"},
    {"VOS__WINDOWS16", "0x00000001L"},
    {"VOS__PM16", "0x00000002L"},
    {"VOS__PM32", "0x00000003L"},
    {"VOS__WINDOWS32", "0x00000004L"},
    {"VOS_DOS_WINDOWS16", "0x00010001L"},
    {"VOS_DOS_WINDOWS32", "0x00010004L"},
    {"VOS_NT_WINDOWS32", "0x00040004L"},
    {"VFT_UNKNOWN", "0x00000000L"},
    {"VFT_APP", "0x00000001L"},
    {"VFT_DLL", "0x00000002L"},
    {"VFT_DRV", "0x00000003L"},
    {"VFT_FONT", "0x00000004L"},
    {"VFT_VXD", "0x00000005L"},
    {"VFT_STATIC_LIB", "0x00000007L"},
    {"VFT2_UNKNOWN", "0x00000000L"},
};

// Written in lower case because Include folds the name before it looks here. Any one of them
// brings in all the constants above and below; the header itself is never opened.
const char* const kSystemHeaders[] = {"winver.h", "verrsrc.h", "windows.h", "winresrc.h", "winres.h"};

// The language identifiers of the system's resource header that a script names in LANGUAGE statements.
const std::pair<const char*, const char*> kLanguageConstants[] = {
    {"LANG_NEUTRAL", "0x00"},        {"SUBLANG_NEUTRAL", "0x00"}, {"SUBLANG_DEFAULT", "0x01"},
    {"SUBLANG_SYS_DEFAULT", "0x02"}, {"LANG_ENGLISH", "0x09"},    {"SUBLANG_ENGLISH_US", "0x01"},
    {"LANG_KOREAN", "0x12"},         {"SUBLANG_KOREAN", "0x01"},
};

// Resource kinds this tool does not build; naming them is an error rather than a silent skip.
const char* const kUnsupportedTypes[] = {"CURSOR",      "MENU",         "MENUEX", "DIALOG", "DIALOGEX",
                                         "STRINGTABLE", "ACCELERATORS", "FONT",   "HTML",   "MESSAGETABLE",
                                         "TOOLBAR",     "TEXTINCLUDE",  "DLGINIT"};

// These words may stand between the type and the file name. They are read and dropped, so they
// change nothing in the resource.
const char* const kMemoryOptions[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                      "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

// The comparison is exact, so a caller that wants case ignored has to fold its word first, to the
// case the list is written in.
template <size_t N>
bool OneOf(const std::string& s, const char* const (&list)[N]) {
    return std::find_if(std::begin(list), std::end(list), [&](const char* e) { return s == e; }) != std::end(list);
}

// The cast to unsigned char is needed where char is signed: toupper on a negative value other than
// EOF is undefined, and UTF-8 text has such bytes.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "a/b.rc" gives "a", "b.rc" gives "." and "/b.rc" gives "/". The result is never empty, so a
// caller can add "/" and a name without turning a relative path into an absolute one.
std::string DirName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// True only for a regular file, after following links, so a folder of the right name does not
// count. size may be null, and it is left as it was on failure.
bool IsFile(const std::string& path, size_t* size) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = static_cast<size_t>(st.st_size);
    return true;
}

// Absolute and without symbolic links, so generated sources and depfiles work from any folder.
std::string Canonical(const std::string& path) {
    char buf[PATH_MAX];
    // When the path cannot be resolved it comes back unchanged rather than empty, since FindFile
    // uses an empty string to say that nothing was found.
    return realpath(path.c_str(), buf) ? std::string(buf) : path;
}

// Reads bytes as they are, so carriage returns survive and Preprocess has to strip them. False
// means that the file did not open.
bool ReadFile(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // For an empty file this insertion sets the fail bit of ss, but ss.str() is still a valid
    // empty string, so an empty file reads as success.
    ss << in.rdbuf();
    *out = ss.str();
    return true;
}

// One unit of the flattened script. The place and the folder travel with each token because, once
// included files are merged into one list, nothing else tells where a token came from. A default
// Token is the End mark.
struct Token {
    enum Kind { Ident, Number, String, Punct, End } kind = End;
    std::string text;     // identifier, punctuation, or the decoded string
    uint32_t value = 0;   // numbers
    bool isLong = false;  // a number written with an L suffix
    std::string where;    // "file:line", for messages
    std::string dir;      // folder of the file the token came from
};

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Works in two passes: Preprocess follows includes, conditions and macros and leaves one flat list
// in tokens_, then ParseStatements reads that list by recursive descent and fills script_. Nothing
// is reset between runs and Run moves the result out, so a Parser serves one script only.
class Parser {
public:
    // RC_INVOKED is set before the first line is read, so headers can hide their C parts behind
    // #ifndef RC_INVOKED. Since it has the value 1, a script that defines it as anything else gets
    // the redefinition error.
    explicit Parser(const ParseOptions& options) : options_(options) { defines_["RC_INVOKED"] = "1"; }

    // The End token must be the last thing added to tokens_. Peek does not check its index, and
    // Next stays on End, so that one token keeps every later read inside the list.
    Script Run(const std::string& text, const std::string& path) {
        Preprocess(text, path, false);
        Token end;
        end.where = path + ": end of file";
        tokens_.push_back(end);
        ParseStatements();
        return std::move(script_);
    }

private:
    // ---- preprocessing ----

    [[noreturn]] void Fail(const std::string& where, const std::string& message) {
        throw ScriptError(where + ": error: " + message);
    }

    // Comments become blanks (newlines kept, so line numbers hold); strings are left alone.
    static std::string StripComments(const std::string& in) {
        std::string out;
        out.reserve(in.size());
        size_t i = 0;
        bool inString = false;
        while (i < in.size()) {
            char c = in[i];
            if (inString) {
                out += c;
                // An escaped pair is copied whole, so the quote in \" does not close the string. A
                // backslash before a newline is left out of this, so that the newline is still
                // seen below.
                if (c == '\\' && i + 1 < in.size() && in[i + 1] != '\n') {
                    out += in[i + 1];
                    i += 2;
                    continue;
                }
                if (c == '"') {
                    // A doubled quote is a quote inside the string. Without this step, "a""//b"
                    // would seem to close and the // after it could be taken for a comment.
                    if (i + 1 < in.size() && in[i + 1] == '"') {
                        out += '"';
                        i += 2;
                        continue;
                    }
                    inString = false;
                }
                // An unclosed string ends with its line, so one lost quote does not keep the
                // comments of all later lines from being removed. LexString reports the string
                // itself if the line is tokenized.
                if (c == '\n') inString = false;
                ++i;
            } else if (c == '"') {
                inString = true;
                out += c;
                ++i;
            } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '/') {
                while (i < in.size() && in[i] != '\n') ++i;
            } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
                i += 2;
                out += ' ';
                while (i < in.size() && !(in[i] == '*' && i + 1 < in.size() && in[i + 1] == '/')) {
                    if (in[i] == '\n') out += '\n';
                    ++i;
                }
                // Steps over the closing mark. With an unterminated comment i is already at the
                // end, and min keeps it there.
                i = std::min(in.size(), i + 2);
            } else {
                out += c;
                ++i;
            }
        }
        return out;
    }

    // Looks in the folder of the file that names it first, then in the include folders in their
    // given order, and the first hit wins. Backslashes count as slashes, as scripts from Windows
    // write them. An absolute path is tried only as it stands. An empty result means not found.
    std::string FindFile(const std::string& name, const std::string& fromDir) {
        std::string n = name;
        std::replace(n.begin(), n.end(), '\\', '/');
        if (!n.empty() && n[0] == '/') return IsFile(n, nullptr) ? Canonical(n) : std::string();
        std::vector<std::string> dirs{fromDir};
        dirs.insert(dirs.end(), options_.includeDirs.begin(), options_.includeDirs.end());
        for (const std::string& d : dirs) {
            std::string candidate = d + "/" + n;
            if (IsFile(candidate, nullptr)) return Canonical(candidate);
        }
        return std::string();
    }

    // Every enclosing branch has to be active, not just the innermost one: an #ifdef inside a
    // skipped block is still pushed and may be true by itself, but the outer entry keeps its lines
    // out. With no conditions open the answer is true.
    bool Active() const {
        return std::all_of(conditions_.begin(), conditions_.end(), [](const Condition& c) { return c.active; });
    }

    // Feeds one file's lines to Directive or Tokenize and calls itself, through Include, for
    // nested files. With headerOnly set, directives still work but other lines are dropped, so C
    // declarations in a header never reach the tokenizer.
    void Preprocess(const std::string& rawText, const std::string& path, bool headerOnly) {
        if (includeStack_.count(path)) Fail(path, "recursive #include");
        // Holds only the files that are open right now. The entry goes away at the end, so the
        // same file may be included twice in a row but not from within itself.
        includeStack_.insert(path);
        std::string savedDir = currentDir_;
        currentDir_ = DirName(path);
        // A file has to end with as many open conditions as it started with; otherwise a missing
        // #endif in a header would silently switch off the rest of the script that includes it.
        size_t conditionDepth = conditions_.size();
        // A UTF-8 byte order mark, as editors on Windows like to write, is not part of the script.
        bool bom = rawText.size() >= 3 && rawText.compare(0, 3, "\xEF\xBB\xBF") == 0;
        std::string text = StripComments(bom ? rawText.substr(3) : rawText);
        std::istringstream lines(text);
        std::string line;
        int lineNo = 0;
        while (std::getline(lines, line)) {
            ++lineNo;
            // A statement continued over several lines is reported at its first line, while lineNo
            // goes on counting the real ones.
            int firstLine = lineNo;
            // The carriage return has to go before the test for a trailing backslash, or continued
            // lines would not be recognised in files with CRLF endings.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            while (!line.empty() && line.back() == '\\') {
                std::string next;
                if (!std::getline(lines, next)) break;
                ++lineNo;
                if (!next.empty() && next.back() == '\r') next.pop_back();
                // The backslash is dropped and the next line follows with nothing between: "10\"
                // and then "24" join to 1024.
                line.pop_back();
                line += next;
            }
            std::string where = path + ":" + std::to_string(firstLine);
            size_t p = line.find_first_not_of(" \t");
            if (p == std::string::npos) continue;
            if (line[p] == '#') {
                // Directives are passed on even in a skipped block, because #else and #endif in
                // there have to be seen to find its end. Directive itself ignores the others when
                // inactive.
                Directive(line.substr(p + 1), where, path);
            } else if (!headerOnly && Active()) {
                // Macros are replaced as each line is read, so a line sees the definitions in
                // force at that point and a later #define or #undef does not change it.
                Tokenize(line, where, tokens_, 0);
            }
        }
        if (conditions_.size() != conditionDepth) Fail(path, "unterminated #if block");
        includeStack_.erase(path);
        currentDir_ = savedDir;
    }

    void Directive(const std::string& body, const std::string& where, const std::string& path) {
        size_t p = body.find_first_not_of(" \t");
        if (p == std::string::npos) return;  // a lone '#'
        size_t e = p;
        while (e < body.size() && IsIdentChar(body[e])) ++e;
        std::string name = body.substr(p, e - p);
        std::string rest = body.substr(e);
        size_t r = rest.find_first_not_of(" \t");
        rest = r == std::string::npos ? std::string() : rest.substr(r);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();

        // The conditional directives come before the Active test below. In skipped text they still
        // have to push and pop, or an inner #endif would close the outer block.
        if (name == "ifdef" || name == "ifndef") {
            std::string sym = FirstWord(rest);
            if (sym.empty()) Fail(where, "#" + name + " needs a name");
            bool defined = defines_.count(sym) != 0;
            conditions_.push_back({name == "ifdef" ? defined : !defined, false});
            return;
        }
        if (name == "else") {
            if (conditions_.empty() || conditions_.back().sawElse) Fail(where, "#else without #if");
            conditions_.back().active = !conditions_.back().active;
            conditions_.back().sawElse = true;
            return;
        }
        if (name == "endif") {
            if (conditions_.empty()) Fail(where, "#endif without #if");
            conditions_.pop_back();
            return;
        }
        // This stands before the Active test, so #if and #elif are refused even inside a skipped
        // block. Ignoring an #if there would leave its #endif without a partner.
        if (name == "if" || name == "elif") Fail(where, "#" + name + " is not supported; use #ifdef/#ifndef");
        // From here on a directive in a skipped block has no effect, whatever it is, so unknown
        // ones are errors only in active text.
        if (!Active()) return;

        if (name == "include") {
            Include(rest, where, path);
        } else if (name == "define") {
            size_t n = 0;
            while (n < rest.size() && IsIdentChar(rest[n])) ++n;
            std::string sym = rest.substr(0, n);
            if (sym.empty() || !IsIdentStart(sym[0])) Fail(where, "#define needs a name");
            // Only a parenthesis that touches the name makes a macro function-like. "#define A
            // (100 + 1)" has a blank first and is an ordinary value.
            if (n < rest.size() && rest[n] == '(') Fail(where, "function-like macros are not supported");
            std::string value = rest.substr(n);
            size_t v = value.find_first_not_of(" \t");
            value = v == std::string::npos ? std::string() : value.substr(v);
            auto it = defines_.find(sym);
            // Values are compared as text, without blanks around them: repeating the same
            // definition is fine, but 5 and 0x5 count as different.
            if (it != defines_.end() && it->second != value) Fail(where, "'" + sym + "' redefined differently");
            // The value is kept as text and split into tokens at each use, so it may name a macro
            // that is defined only later, as long as that happens before the use.
            defines_[sym] = value;
        } else if (name == "undef") {
            defines_.erase(FirstWord(rest));
        } else if (name == "pragma") {
            // code_page and once change nothing for us: scripts are read as UTF-8.
        } else if (name == "error") {
            Fail(where, "#error " + rest);
        } else {
            Fail(where, "unsupported directive #" + name);
        }
    }

    static std::string FirstWord(const std::string& s) {
        size_t n = 0;
        while (n < s.size() && IsIdentChar(s[n])) ++n;
        return s.substr(0, n);
    }

    // The <...> form only adds constants, while the quoted form reads a real file and runs it
    // through Preprocess at once, so its macros are known to the very next line of the includer.
    void Include(const std::string& rest, const std::string& where, const std::string& path) {
        if (rest.size() >= 2 && rest.front() == '<' && rest.back() == '>') {
            std::string header = Lower(rest.substr(1, rest.size() - 2));
            if (!OneOf(header, kSystemHeaders)) Fail(where, "unknown system header <" + header + ">");
            // emplace leaves an existing entry alone, so a name that the script defined before the
            // include keeps the script's value, and including two of these headers does no harm.
            for (const auto& c : kVersionConstants) defines_.emplace(c.first, c.second);
            for (const auto& c : kLanguageConstants) defines_.emplace(c.first, c.second);
            return;
        }
        if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
            Fail(where, "#include needs \"file\" or <file>");
        std::string name = rest.substr(1, rest.size() - 2);
        std::string found = FindFile(name, DirName(path));
        if (found.empty()) Fail(where, "cannot find included file '" + name + "'");
        std::string text;
        if (!ReadFile(found, &text)) Fail(where, "cannot read '" + found + "'");
        // Only files that were really read are listed. One that is included twice appears twice.
        script_.dependencies.push_back(found);
        // A path without a dot gives an empty extension here, and the file is then read as a
        // script and not as a header.
        std::string ext =
            Lower(found.substr(found.find_last_of('.') == std::string::npos ? found.size() : found.find_last_of('.')));
        // As with resource compilers, C headers contribute only their preprocessor lines.
        bool headerOnly = ext == ".h" || ext == ".hh" || ext == ".hpp" || ext == ".c";
        Preprocess(text, found, headerOnly);
    }

    // ---- tokens ----

    void Tokenize(const std::string& line, const std::string& where, std::vector<Token>& out, int depth) {
        if (depth > kMaxExpansionDepth) Fail(where, "macro expansion too deep");
        size_t i = 0;
        while (i < line.size()) {
            // Checked before each step of the loop, nested expansions included, since they add to
            // the same list. The list therefore stops at the limit instead of growing first and
            // being measured afterwards.
            if (out.size() >= kMaxTokens) Fail(where, "more than " + std::to_string(kMaxTokens) + " tokens");
            char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++i;
            } else if (IsIdentStart(c)) {
                size_t s = i;
                while (i < line.size() && IsIdentChar(line[i])) ++i;
                std::string word = line.substr(s, i - s);
                auto it = defines_.find(word);
                // A macro already being expanded is left as a plain identifier, as in C. "#define
                // A A" gives the word A once instead of recursing.
                if (it != defines_.end() && expanding_.count(word) == 0) {
                    if (++expansions_ > kMaxExpansions)
                        Fail(where, "more than " + std::to_string(kMaxExpansions) + " macro expansions");
                    expanding_.insert(word);
                    // The tokens are spliced in where the macro stood and carry the place of the
                    // use, not of the definition. No parentheses are added: with N defined as 1 +
                    // 2, "7 - N" is read as 7 - 1 + 2 and gives 8.
                    Tokenize(it->second, where, out, depth + 1);
                    // Released after the nested call, so the same macro can be expanded again
                    // further along the line.
                    expanding_.erase(word);
                } else {
                    Token t;
                    t.kind = Token::Ident;
                    t.text = word;
                    t.where = where;
                    t.dir = currentDir_;
                    out.push_back(t);
                }
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                out.push_back(LexNumber(line, i, where));
            } else if (c == '"') {
                out.push_back(LexString(line, i, where));
            } else if (std::string(",|+-&~(){}").find(c) != std::string::npos) {
                Token t;
                t.kind = Token::Punct;
                t.text = std::string(1, c);
                t.where = where;
                t.dir = currentDir_;
                out.push_back(t);
                ++i;
            } else {
                Fail(where, std::string("unexpected character '") + c + "'");
            }
        }
    }

    // Starts with i on the first digit and leaves it after the number and its suffix. Only a 0x
    // prefix changes the base: a leading zero does not mean octal, so 010 is ten.
    Token LexNumber(const std::string& line, size_t& i, const std::string& where) {
        Token t;
        t.kind = Token::Number;
        t.where = where;
        t.dir = currentDir_;
        uint64_t v = 0;
        size_t s = i;
        if (line[i] == '0' && i + 1 < line.size() && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
            i += 2;
            size_t digits = 0;
            while (i < line.size() && std::isxdigit(static_cast<unsigned char>(line[i]))) {
                char d = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
                v = v * 16 + static_cast<uint64_t>(d <= '9' ? d - '0' : d - 'a' + 10);
                // Testing after every digit keeps v within 32 bits before the next step, so the
                // 64-bit arithmetic cannot wrap, however many digits follow.
                if (v > 0xffffffffull) Fail(where, "number too large");
                ++i;
                ++digits;
            }
            if (digits == 0) Fail(where, "malformed hexadecimal number");
        } else {
            while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
                v = v * 10 + static_cast<uint64_t>(line[i] - '0');
                if (v > 0xffffffffull) Fail(where, "number too large");
                ++i;
            }
        }
        // L and U are taken in any number and order. Only L has a meaning later, where it makes a
        // number in a VALUE four bytes wide instead of two.
        while (i < line.size() && (line[i] == 'L' || line[i] == 'l' || line[i] == 'U' || line[i] == 'u')) {
            if (line[i] == 'L' || line[i] == 'l') t.isLong = true;
            ++i;
        }
        // A letter, digit or underscore right after the number is an error rather than the start
        // of a new token. "12ab" stops with i at 2, and the message quotes 12a.
        if (i < line.size() && IsIdentChar(line[i]))
            Fail(where, "malformed number '" + line.substr(s, i - s + 1) + "'");
        t.value = static_cast<uint32_t>(v);
        return t;
    }

    // Starts on the opening quote and leaves i after the closing one. The result is raw bytes and
    // may contain NUL; whether it is UTF-8 is checked only where version text needs it.
    Token LexString(const std::string& line, size_t& i, const std::string& where) {
        Token t;
        t.kind = Token::String;
        t.where = where;
        t.dir = currentDir_;
        ++i;
        for (;;) {
            if (i >= line.size()) Fail(where, "unterminated string");
            char c = line[i];
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    t.text += '"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            // Escapes apply to file names too, so a backslash in a path has to be doubled:
            // "res\pic.bmp" fails on \p, and "res\new.bmp" would contain a line feed.
            if (c == '\\' && i + 1 < line.size()) {
                char e = line[i + 1];
                i += 2;
                switch (e) {
                    case 'n': t.text += '\n'; break;
                    case 't': t.text += '\t'; break;
                    case 'r': t.text += '\r'; break;
                    case 'a': t.text += '\a'; break;
                    // Just a NUL, not the start of an octal number: \012 gives a NUL followed by
                    // the characters 1 and 2.
                    case '0': t.text += '\0'; break;
                    case '\\': t.text += '\\'; break;
                    case '"': t.text += '"'; break;
                    case 'x': {
                        unsigned v = 0;
                        int n = 0;
                        // At most two digits are taken, so \x414 is the byte 0x41 followed by the
                        // character 4.
                        while (n < 2 && i < line.size() && std::isxdigit(static_cast<unsigned char>(line[i]))) {
                            char d = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
                            v = v * 16 + static_cast<unsigned>(d <= '9' ? d - '0' : d - 'a' + 10);
                            ++i;
                            ++n;
                        }
                        if (n == 0) Fail(where, "malformed \\x escape");
                        t.text += static_cast<char>(v);
                        break;
                    }
                    default: Fail(where, std::string("unknown escape \\") + e);
                }
                continue;
            }
            t.text += c;
            ++i;
        }
        return t;
    }

    // ---- statements ----

    const Token& Peek() const { return tokens_[pos_]; }
    // Callers keep the returned reference while they read on. That holds because tokens_ no longer
    // changes once Run has added the End token. At End the position stays put, so asking again
    // gives End again.
    const Token& Next() {
        const Token& t = tokens_[pos_];
        if (t.kind != Token::End) ++pos_;
        return t;
    }
    bool IsPunct(const Token& t, const char* p) const { return t.kind == Token::Punct && t.text == p; }
    // Keywords match in any case, but w itself has to be given in upper case.
    bool IsWord(const Token& t, const char* w) const { return t.kind == Token::Ident && Upper(t.text) == w; }
    // Braces and the words BEGIN and END are interchangeable, and a block opened with one form may
    // be closed with the other.
    bool AtBegin() const { return IsPunct(Peek(), "{") || IsWord(Peek(), "BEGIN"); }
    bool AtEnd() const { return IsPunct(Peek(), "}") || IsWord(Peek(), "END"); }
    // The tokens that Unary accepts at its start. ParseStatements uses this to tell a numeric id
    // from a name before it calls Expr.
    bool StartsNumber(const Token& t) const {
        return t.kind == Token::Number || IsPunct(t, "(") || IsPunct(t, "-") || IsPunct(t, "~");
    }

    // Arithmetic is unsigned 32-bit and wraps. isLong is carried along because the width of a
    // number in a VALUE depends on it: one long operand makes the whole expression long.
    struct Value {
        uint32_t v = 0;
        bool isLong = false;
    };

    // The innermost level of the expression parser: a number, a sign or complement that binds to
    // what directly follows, or a parenthesis that starts again at Expr.
    Value Unary() {
        const Token& t = Next();
        if (t.kind == Token::Number) return {t.value, t.isLong};
        if (IsPunct(t, "-")) {
            Value v = Unary();
            // Negation wraps, so -1 is 0xFFFFFFFF. Word refuses that where 16 bits are wanted,
            // while -1L fits the four bytes of a long value.
            return {0u - v.v, v.isLong};
        }
        if (IsPunct(t, "~")) {
            Value v = Unary();
            return {~v.v, v.isLong};
        }
        if (IsPunct(t, "(")) {
            Value v = Expr();
            if (!IsPunct(Next(), ")")) Fail(t.where, "missing ')'");
            return v;
        }
        // Defined macros were replaced by their values in Tokenize, so a word that reaches this
        // point has no definition.
        if (t.kind == Token::Ident) Fail(t.where, "'" + t.text + "' is not defined");
        Fail(t.where, "expected a number");
    }
    // Works from left to right: 10 - 3 + 2 is 9.
    Value Additive() {
        Value v = Unary();
        while (IsPunct(Peek(), "+") || IsPunct(Peek(), "-")) {
            bool plus = Next().text == "+";
            Value r = Unary();
            v = {plus ? v.v + r.v : v.v - r.v, v.isLong || r.isLong};
        }
        return v;
    }
    Value AndExpr() {
        Value v = Additive();
        while (IsPunct(Peek(), "&")) {
            Next();
            Value r = Additive();
            v = {v.v & r.v, v.isLong || r.isLong};
        }
        return v;
    }
    // The loosest level: | binds less tightly than &, and & less than + and -. For 1 | 6 & 3 + 1
    // the sum is 4, 6 & 4 is 4 and the result is 5.
    Value Expr() {
        Value v = AndExpr();
        while (IsPunct(Peek(), "|")) {
            Next();
            Value r = AndExpr();
            v = {v.v | r.v, v.isLong || r.isLong};
        }
        return v;
    }

    // Refuses a value over 65535 instead of cutting it, since 65536 would otherwise quietly become
    // 0.
    uint16_t Word(const std::string& where, uint32_t v, const char* what) {
        if (v > 0xffff) Fail(where, std::string(what) + " does not fit in 16 bits");
        return static_cast<uint16_t>(v);
    }

    // Each round reads one LANGUAGE statement or one whole resource. Any problem leaves through
    // Fail, so a script with an error gives no partial list.
    void ParseStatements() {
        while (Peek().kind != Token::End) {
            const Token& first = Peek();
            std::string where = first.where;
            if (IsWord(first, "LANGUAGE")) {
                // The language of every resource that follows: primary language in the low 10 bits of the
                // identifier, sublanguage in the high 6.
                Next();
                uint32_t primary = Expr().v;
                if (!IsPunct(Next(), ",")) Fail(where, "LANGUAGE needs two values");
                uint32_t sub = Expr().v;
                if (primary > 0x3ff || sub > 0x3f) Fail(where, "LANGUAGE values out of range");
                // LANG_KOREAN (0x12) with SUBLANG_KOREAN (1) gives 0x400 | 0x12, which is 0x0412.
                // The range test above keeps the two parts from overlapping.
                language_ = static_cast<uint16_t>(sub << 10 | primary);
                continue;
            }
            if (first.kind == Token::Ident && OneOf(Upper(first.text), kUnsupportedTypes))
                Fail(where, "unsupported statement " + first.text);
            // Only numeric ids are supported. A word at this place is often a macro whose header
            // was not included, which is why the message says that it is not defined.
            if (!StartsNumber(first)) {
                if (first.kind == Token::Ident || first.kind == Token::String)
                    Fail(where, "resource names must be integers ('" + first.text + "' is not defined)");
                Fail(where, "expected a resource id");
            }
            Resource res;
            // Expr stops at the first token that cannot continue an expression, here the resource
            // type, so no separator is needed between the two.
            res.id = Word(where, Expr().v, "resource id");
            res.language = language_;
            const Token& type = Next();
            bool version = false;
            if (type.kind == Token::Ident) {
                std::string upper = Upper(type.text);
                if (OneOf(upper, kUnsupportedTypes)) Fail(type.where, "unsupported resource type " + type.text);
                if (upper == "BITMAP") {
                    res.typeId = kTypeBitmap;
                } else if (upper == "VERSIONINFO") {
                    res.typeId = kTypeVersion;
                    version = true;
                } else if (upper == "ICON") {
                    // An ICON statement names the group. The images inside the file become
                    // separate resources in SplitIcon.
                    res.typeId = kTypeGroupIcon;
                } else if (upper == "RCDATA") {
                    res.typeId = kTypeRcdata;
                } else {
                    // Any other word is a type of the script's own. It is stored in upper case,
                    // like a quoted type name, so wave, WAVE and "wave" are the same type.
                    res.typeIsString = true;
                    res.typeName = upper;
                }
            } else if (type.kind == Token::String) {
                if (type.text.empty()) Fail(type.where, "empty resource type");
                res.typeIsString = true;
                res.typeName = Upper(type.text);
            } else if (type.kind == Token::Number) {
                // Goes back one token so that Expr reads the type from its start and can take a
                // whole expression such as 10 + 1. Type 0 is refused below.
                --pos_;
                res.typeId = Word(type.where, Expr().v, "resource type");
                if (res.typeId == 0) Fail(type.where, "resource type 0");
            } else {
                Fail(type.where, "expected a resource type");
            }
            // Id, kind of type, type number and type name must all agree to be a clash, so a
            // bitmap 5 and a wave 5 can live side by side. Icon images added by SplitIcon are in
            // this list as well.
            for (const Resource& other : script_.resources) {
                if (other.id == res.id && other.typeIsString == res.typeIsString && other.typeId == res.typeId &&
                    other.typeName == res.typeName) {
                    if (other.language == res.language) Fail(where, "duplicate resource " + std::to_string(res.id));
                    // The table holds one language of each resource, as the game's lookups name none.
                    Fail(where, "resource " + std::to_string(res.id) + " in a second language");
                }
            }
            if (version) {
                ParseVersionInfo(where, res);
            } else {
                while (Peek().kind == Token::Ident && OneOf(Upper(Peek().text), kMemoryOptions)) Next();
                const Token& file = Next();
                if (file.kind != Token::String) Fail(file.where, "expected a quoted file name");
                // The name is looked up from the folder of the file in which it was written, so an
                // included script can name files beside itself.
                std::string found = FindFile(file.text, file.dir);
                if (found.empty()) Fail(file.where, "cannot find resource file '" + file.text + "'");
                size_t size = 0;
                IsFile(found, &size);
                // For a file resource only the path, offset and size are recorded; the contents
                // are not copied into data.
                res.file = found;
                res.size = size;
                if (!res.typeIsString && res.typeId == kTypeBitmap) {
                    // A bitmap resource is the file without its BITMAPFILEHEADER.
                    std::ifstream in(found, std::ios::binary);
                    char sig[2] = {0, 0};
                    in.read(sig, 2);
                    // The file needs the 14-byte header and at least a 40-byte info header, 54
                    // bytes in all. A file of 58 bytes becomes a resource of 44 bytes that starts
                    // at offset 14.
                    if (!in || sig[0] != 'B' || sig[1] != 'M' || size < kBitmapFileHeader + 40)
                        Fail(file.where, "'" + file.text + "' is not a BMP file");
                    res.fileOffset = kBitmapFileHeader;
                    res.size = size - kBitmapFileHeader;
                }
                // This comes after file and size are set because SplitIcon replaces both for the
                // group. The icon file is still listed as a dependency below, although the group
                // no longer names it.
                if (!res.typeIsString && res.typeId == kTypeGroupIcon) SplitIcon(file, found, &res);
                script_.dependencies.push_back(found);
            }
            script_.resources.push_back(std::move(res));
        }
    }

    // An icon file becomes what resource compilers make of it: each image an icon resource (type 3) of the next
    // free number from 1, and the group (type 14) the file's directory with those numbers for its offsets.
    void SplitIcon(const Token& file, const std::string& path, Resource* group) {
        std::string bytes;
        // Reads little-endian and does not check bounds, so the size tests below have to come
        // first. The casts to uint8_t keep bytes of 0x80 and up from being sign-extended.
        auto u16 = [&](size_t at) {
            return static_cast<unsigned>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        };
        auto u32 = [&](size_t at) { return u16(at) | static_cast<size_t>(u16(at + 2)) << 16; };
        // The order matters: the length test for 6 bytes has to pass before the header words are
        // read, and the count has to be read before the directory's length can be tested.
        if (!ReadFile(path, &bytes) || bytes.size() < 6 || u16(0) != 0 || u16(2) != 1 || u16(4) == 0 ||
            bytes.size() < 6 + 16 * size_t{u16(4)})
            Fail(file.where, "'" + file.text + "' is not an icon file");
        const unsigned count = u16(4);
        group->file.clear();
        // A directory entry shrinks from 16 bytes in the file to 14 in the group, as a 2-byte
        // number takes the place of the 4-byte offset. Two images make 38 bytes of directory in
        // the file and 34 in the resource.
        group->size = 6 + 14 * size_t{count};
        group->data.assign(bytes.begin(), bytes.begin() + 6);
        for (unsigned i = 0; i < count; ++i) {
            const size_t entry = 6 + 16 * size_t{i};
            const size_t size = u32(entry + 8), offset = u32(entry + 12);
            // Compared in two steps because offset + size could wrap where size_t has 32 bits, and
            // would then look as if it fitted.
            if (offset > bytes.size() || size > bytes.size() - offset)
                Fail(file.where, "'" + file.text + "' has an image beyond its end");
            Resource image;
            image.typeId = kTypeIcon;
            // The counter runs through the whole script, not per file: after an icon with two
            // images, the next file's images start at 3.
            image.id = ++iconsSoFar_;
            if (image.id > 0xffff) Fail(file.where, "more than 65535 icon images");
            image.language = group->language;
            image.file = path;
            image.fileOffset = offset;
            image.size = size;
            // The images enter the list before their group, which ParseStatements adds afterwards.
            // group points at the caller's local variable, so growth of the list does not move it.
            script_.resources.push_back(std::move(image));
            // Copies the first 12 bytes of the entry, everything but the offset. The image number
            // follows, low byte first; the limit of 65535 above makes it fit in two bytes.
            group->data.insert(group->data.end(), bytes.begin() + static_cast<long>(entry),
                               bytes.begin() + static_cast<long>(entry + 12));
            group->data.push_back(static_cast<uint8_t>(iconsSoFar_ & 0xff));
            group->data.push_back(static_cast<uint8_t>(iconsSoFar_ >> 8));
        }
    }

    // Reads one to four parts separated by commas. Parts that are not given keep what out already
    // held. A comma after the fourth part is an error, and a comma with nothing after it fails in
    // Expr.
    void ParseVersionList(const std::string& where, uint16_t out[4]) {
        for (int k = 0; k < 4; ++k) {
            out[k] = Word(where, Expr().v, "version part");
            if (!IsPunct(Peek(), ",")) return;
            Next();
        }
        Fail(where, "more than four version parts");
    }

    // The fixed statements may come in any order before BEGIN, and one that is repeated overrides
    // the earlier one. The block tree is read next, and both are compiled together into res.data.
    void ParseVersionInfo(const std::string& where, Resource& res) {
        FixedFileInfo fixed;
        while (!AtBegin()) {
            const Token& t = Next();
            std::string w = Upper(t.text);
            if (t.kind != Token::Ident) Fail(t.where, "expected BEGIN");
            if (w == "FILEVERSION") {
                ParseVersionList(t.where, fixed.fileVersion);
            } else if (w == "PRODUCTVERSION") {
                ParseVersionList(t.where, fixed.productVersion);
            } else if (w == "FILEFLAGSMASK") {
                fixed.fileFlagsMask = Expr().v;
            } else if (w == "FILEFLAGS") {
                fixed.fileFlags = Expr().v;
            } else if (w == "FILEOS") {
                fixed.fileOs = Expr().v;
            } else if (w == "FILETYPE") {
                fixed.fileType = Expr().v;
            } else if (w == "FILESUBTYPE") {
                fixed.fileSubtype = Expr().v;
            } else {
                Fail(t.where, "unknown VERSIONINFO statement " + t.text);
            }
        }
        std::vector<VersionNode> blocks = ParseVersionBody();
        try {
            res.data = CompileVersionInfo(fixed, blocks);
        } catch (const VersionError& e) {
            // The compiler of the block does not know the script's lines, so its error is thrown
            // again as a ScriptError at the line of the resource, and callers have one exception
            // type to catch for it.
            Fail(where, e.what());
        }
        // file stays empty for a version block, so the bytes are in data and size has to match
        // them.
        res.size = res.data.size();
    }

    // Reads from the opening mark to its END and calls itself for each nested BLOCK. The first
    // token is taken without a check, so a caller has to make sure of AtBegin before the call.
    std::vector<VersionNode> ParseVersionBody() {
        const Token& open = Next();  // BEGIN or {
        std::vector<VersionNode> nodes;
        while (!AtEnd()) {
            const Token& t = Next();
            // Needed to end the loop when END is missing: Next does not move past the End token,
            // so it would come back here for ever. The message points at the opening mark, not at
            // the end of the file.
            if (t.kind == Token::End) Fail(open.where, "BEGIN without END");
            VersionNode node;
            if (IsWord(t, "BLOCK")) {
                const Token& key = Next();
                if (key.kind != Token::String) Fail(key.where, "BLOCK needs a quoted name");
                node.key = VersionKey(key);
                if (!AtBegin()) Fail(key.where, "BLOCK needs BEGIN");
                node.isText = true;
                node.children = ParseVersionBody();
            } else if (IsWord(t, "VALUE")) {
                const Token& key = Next();
                if (key.kind != Token::String) Fail(key.where, "VALUE needs a quoted name");
                node.key = VersionKey(key);
                ParseValueData(key.where, node);
            } else {
                Fail(t.where, "expected BLOCK, VALUE or END");
            }
            nodes.push_back(std::move(node));
        }
        Next();
        return nodes;
    }

    // The conversion is only a test; its result is dropped and the key is returned as it was
    // written. Doing it here gives the error the key's own line.
    std::string VersionKey(const Token& key) {
        std::u16string wide;
        if (!Utf8ToUtf16(key.text, &wide)) Fail(key.where, "a version key is not UTF-8");
        return key.text;
    }

    // Each comma brings one item, and the list ends at the first token that is not a comma. The
    // items are either all text or all numbers, as the first one decides.
    void ParseValueData(const std::string& where, VersionNode& node) {
        node.isText = true;  // a VALUE without data is an empty text
        if (!IsPunct(Peek(), ",")) return;
        bool first = true;
        while (IsPunct(Peek(), ",")) {
            Next();
            if (Peek().kind == Token::String) {
                // The test has to skip the first item, because isText starts as true before any
                // item has been seen.
                if (!first && !node.isText) Fail(where, "a VALUE mixes text and numbers");
                std::string text;
                while (Peek().kind == Token::String) text += Next().text;
                std::u16string wide;
                if (!Utf8ToUtf16(text, &wide)) Fail(where, "text is not UTF-8");
                // Strings are joined with nothing between them, whether or not a comma separates
                // them: both "a" "b" and "a", "b" give ab.
                node.text += wide;
            } else {
                if (!first && node.isText) Fail(where, "a VALUE mixes text and numbers");
                node.isText = false;
                Value v = Expr();
                size_t bytes = v.isLong ? 4 : 2;
                if (!v.isLong) Word(where, v.v, "value");
                // Numbers are stored low byte first: 0x0409, 1200 becomes 09 04 B0 04, and 1L
                // becomes 01 00 00 00. A number without L that needs more than two bytes has been
                // refused on the line above.
                for (size_t k = 0; k < bytes; ++k) node.binary.push_back(static_cast<uint8_t>((v.v >> (8 * k)) & 0xff));
            }
            first = false;
        }
    }

    // One open #ifdef or #ifndef. active tells only about its own branch, and Active combines it
    // with the enclosing ones. sawElse lets a second #else be refused.
    struct Condition {
        bool active;
        bool sawElse;
    };

    ParseOptions options_;
    std::map<std::string, std::string> defines_;
    // The macros whose values are being tokenized at the moment, outermost to innermost.
    std::set<std::string> expanding_;
    // Counts over the whole script and is never set back, so the cost of many small lines adds up
    // as well.
    size_t expansions_ = 0;
    std::set<std::string> includeStack_;
    std::vector<Condition> conditions_;
    std::vector<Token> tokens_;
    // The folder of the file being preprocessed, copied into each new token. Preprocess sets it on
    // entry and puts the old one back when it returns to the includer.
    std::string currentDir_;
    size_t pos_ = 0;
    // The language until the first LANGUAGE statement: sublanguage 1 and primary language 9, US
    // English. As all files share one token list, a LANGUAGE in an included script also holds for
    // what follows the include.
    uint16_t language_ = 0x0409;
    // The last number given to an icon image; it is raised before use, so the first image gets 1.
    unsigned iconsSoFar_ = 0;
    Script script_;
};

}  // namespace

// path does not have to exist: it is used in messages, to spot recursion and for the folder from
// which files are looked up. It is not added to the dependencies, as the text may come from
// memory.
Script ParseScriptText(const std::string& text, const std::string& path, const ParseOptions& options) {
    Parser parser(options);
    return parser.Run(text, path);
}

Script ParseScript(const std::string& path, const ParseOptions& options) {
    std::string text;
    if (!ReadFile(path, &text)) throw ScriptError(path + ": error: cannot read the script");
    Script s = ParseScriptText(text, path, options);
    // The script itself goes first, spelled as the caller gave it, before the included and
    // resource files in the order they were met.
    s.dependencies.insert(s.dependencies.begin(), path);
    return s;
}

}  // namespace rc2table
