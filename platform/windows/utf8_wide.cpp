// utf8_wide.cpp -- UTF-8 and UTF-16 through the system's conversions.
#include "utf8_wide.h"

#include <windows.h>

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return std::string();
    // This first call only measures. Given an explicit length, it counts no terminator, so the
    // string is sized exactly: one U+AC00 gives n = 3. A failed call gives 0 and an empty result.
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], n, nullptr, nullptr);
    return s;
}

std::wstring Wide(const std::string& s) {
    if (s.empty()) return std::wstring();
    // n counts UTF-16 units, not characters: a four-byte UTF-8 sequence becomes a surrogate pair,
    // n = 2.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

std::FILE* OpenUtf8Path(const std::string& path, const char* mode) {
    return _wfopen(Wide(path).c_str(), Wide(mode).c_str());
}
