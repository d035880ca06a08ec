// shell_start.cpp -- the command line of the Windows build, answered as on Linux.
#include "shell_start.h"

#include "run_report.h"
#include "shell_tape.h"
#include "utf8_wide.h"
#include "version_block.h"

namespace {

core::Options g_options;
std::string g_program;
std::string g_untoldFailure;  // a recording's failure, when there was no standard error to tell it at once

bool Blank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The product version of the executable's own version block, or empty.
std::string OwnVersion() {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));  // RT_VERSION
    HGLOBAL loaded = found != nullptr ? LoadResource(self, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    std::string version;
    if (data == nullptr ||
        !core::ProductVersion(static_cast<const unsigned char*>(data), SizeofResource(self, found), &version))
        version.clear();
    return version;
}

// The standard handle when it leads somewhere (a console, a file or a pipe), else null.
HANDLE Usable(DWORD which) {
    HANDLE h = GetStdHandle(which);
    if (h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) == FILE_TYPE_UNKNOWN) return nullptr;
    return h;
}

// Writes UTF-8 text to a standard handle: as characters to a console, as bytes to a file or a pipe.
bool Write(HANDLE h, const std::string& text) {
    DWORD mode = 0, done = 0;
    if (GetConsoleMode(h, &mode)) {
        const std::wstring w = Wide(text);
        return WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &done, nullptr) != 0;
    }
    return WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) != 0 && done == text.size();
}

void Show(const std::string& text, DWORD which, UINT icon) {
    if (text.empty()) return;
    HANDLE h = Usable(which);
    if (h != nullptr && Write(h, text)) return;
    std::string shown = text;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    MessageBoxW(nullptr, Wide(shown).c_str(), L"Quorvane", MB_OK | icon);
}

// The runs' lines go to the standard output when there is one; a program without a console shows none.
void StandardOutputLine(const std::string& line) {
    if (HANDLE h = Usable(STD_OUTPUT_HANDLE)) Write(h, line + "\n");
}

// A recording's failure mid-game: on the standard error at once. Without one it waits for the window's end, as a
// message box now would run the game's window procedure inside its own tick.
void RecordingFailure(const std::string& why) {
    const std::string text = g_program + ": " + why + "\n";
    HANDLE h = Usable(STD_ERROR_HANDLE);
    if (h == nullptr || !Write(h, text)) g_untoldFailure = text;
}

}  // namespace

const core::Options& ShellOptions() { return g_options; }

void ShellSetOptions(const core::Options& options) { g_options = options; }

std::vector<std::string> SplitCommandLine(const wchar_t* line) {
    std::vector<std::string> args;
    if (line == nullptr) return args;
    const wchar_t* p = line;
    std::wstring arg;
    // The program's name: no escapes in it.
    if (*p == L'"') {
        for (++p; *p != L'\0' && *p != L'"'; ++p) arg += *p;
        if (*p == L'"') ++p;
    } else {
        for (; *p != L'\0' && !Blank(*p); ++p) arg += *p;
    }
    args.push_back(Utf8(arg));
    for (;;) {
        while (Blank(*p)) ++p;
        if (*p == L'\0') break;
        arg.clear();
        bool quoted = false;
        while (*p != L'\0' && (quoted || !Blank(*p))) {
            if (*p == L'\\') {
                size_t n = 0;
                for (; *p == L'\\'; ++p) ++n;
                if (*p != L'"') {
                    arg.append(n, L'\\');
                } else {
                    arg.append(n / 2, L'\\');
                    if (n % 2 == 1) arg += *p++;  // an escaped quote; after an even count the quote quotes
                }
            } else if (*p == L'"') {
                if (quoted && p[1] == L'"') {
                    arg += L'"';
                    p += 2;
                } else {
                    quoted = !quoted;
                    ++p;
                }
            } else {
                arg += *p++;
            }
        }
        args.push_back(Utf8(arg));
    }
    return args;
}

bool ShellStart(int* status) {
    std::vector<std::string> args = SplitCommandLine(GetCommandLineW());
    const std::string program = core::ProgramName(args.empty() ? nullptr : args[0].c_str());
    g_program = program;
    if (!args.empty()) args.erase(args.begin());
    const core::CommandLine line = core::ParseCommandLine(args);
    const core::StartAnswer answer = core::Answer(line, program, OwnVersion());
    Show(answer.out, STD_OUTPUT_HANDLE, MB_ICONINFORMATION);
    Show(answer.err, STD_ERROR_HANDLE, MB_ICONWARNING);
    *status = answer.status;
    if (!answer.run) return false;
    g_options = line.options;
    std::string why, note;
    if (!ShellTapeStart(g_options, OwnVersion(), RecordingFailure, &why, &note, status)) {
        Show(program + ": " + why + "\n", STD_ERROR_HANDLE, MB_ICONWARNING);
        return false;
    }
    if (!note.empty()) Show(program + ": " + note + "\n", STD_ERROR_HANDLE, MB_ICONINFORMATION);
    if (!g_options.recordPath.empty() || !g_options.replayPath.empty()) core::ReportRuns(StandardOutputLine);
    return true;
}

int ShellFinish(int gameStatus) {
    if (!ShellTapeFailed()) return gameStatus;
    if (!g_untoldFailure.empty()) Show(g_untoldFailure, STD_ERROR_HANDLE, MB_ICONWARNING);
    return gameStatus == 0 ? 1 : gameStatus;
}
