// cp949_text.cpp -- the CP949 forms of the two text calls (see cp949_text.h); built without that header's
// renames, so the calls here are the system's own.
#include <windows.h>

#include <string>

#include "cp949_text.h"

#undef CreateWindowExA
#undef TextOutA

namespace {

constexpr UINT kGameCodePage = 949;

// False where the system has no CP949 table (an XP without East Asian support): the callers then leave the
// text to the ANSI call, as before.
bool Widen(LPCSTR text, int length, std::wstring* wide) {
    wide->clear();
    if (text == nullptr || length <= 0) return true;
    int count = MultiByteToWideChar(kGameCodePage, 0, text, length, nullptr, 0);
    if (count <= 0) return false;
    wide->assign(static_cast<size_t>(count), L'\0');
    return MultiByteToWideChar(kGameCodePage, 0, text, length, &(*wide)[0], count) == count;
}

// Plain Hangul faces, first found wins: Windows' own since Vista, the older Korean Windows' one, and the face
// Wine finds through fontconfig. Without any of them the font mapper picks a face for the Korean character set.
const wchar_t* const kHangulFaces[] = {L"Malgun Gothic", L"Gulim", L"NanumGothic"};

HFONT CreateHangulFontNamed(const TEXTMETRICW& metrics, const wchar_t* face) {
    LOGFONTW font = {};
    font.lfHeight = metrics.tmHeight;
    font.lfWeight = metrics.tmWeight;
    font.lfCharSet = HANGUL_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    if (face != nullptr) lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

// The first of kHangulFaces that the system has; looked up once, as the installed fonts stay put.
const wchar_t* HangulFace(HDC dc, const TEXTMETRICW& metrics) {
    static const wchar_t* chosen = nullptr;
    static bool looked = false;
    if (looked) return chosen;
    looked = true;
    for (const wchar_t* face : kHangulFaces) {
        HFONT font = CreateHangulFontNamed(metrics, face);
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = L"";
        GetTextFaceW(dc, LF_FACESIZE, got);
        SelectObject(dc, old);
        DeleteObject(font);
        if (lstrcmpiW(got, face) == 0) return chosen = face;
    }
    return nullptr;
}

HFONT CreateHangulFont(HDC dc, const TEXTMETRICW& metrics) {
    return CreateHangulFontNamed(metrics, HangulFace(dc, metrics));
}

}  // namespace

HWND Cp949CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    HWND hwnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menu, instance, param);
    if (hwnd != nullptr && title != nullptr) {
        // The default handling stores the UTF-16 text as given. Through the window's own (ANSI) procedure the
        // title would pass through the system's code page once more.
        std::wstring wide;
        if (Widen(title, lstrlenA(title), &wide))
            DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    return hwnd;
}

BOOL Cp949TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    // Invalid arguments fail as the system call fails them, and without a CP949 table it reads the text as before.
    std::wstring wide;
    if (length < 0 || (text == nullptr && length > 0) || !Widen(text, length, &wide))
        return TextOutA(dc, x, y, text, length);
    const int count = static_cast<int>(wide.size());
    bool korean = false;
    for (wchar_t c : wide) korean = korean || c >= 0x80;
    // The default font of a non-Korean system has no Hangul: Korean text is drawn in a Hangul face of the same
    // cell height and weight.
    TEXTMETRICW metrics;
    if (!korean || GetTextCharset(dc) == HANGUL_CHARSET || !GetTextMetricsW(dc, &metrics))
        return TextOutW(dc, x, y, wide.c_str(), count);
    HFONT hangul = CreateHangulFont(dc, metrics);
    HGDIOBJ old = SelectObject(dc, hangul);
    BOOL drawn = TextOutW(dc, x, y, wide.c_str(), count);
    SelectObject(dc, old);
    DeleteObject(hangul);
    return drawn;
}
