// cp949_text.cpp -- CP949 text for the system's wide calls, drawn in a Hangul face where the device context's
// font has none.
#include "cp949_text.h"

#include <map>
#include <utility>

namespace {

constexpr UINT kGameCodePage = 949;

// Plain Hangul faces, first found wins: Windows' own since Vista, the older Korean Windows' one, and the face
// Wine finds through fontconfig. Without any of them the font mapper picks a face for the Korean character set.
const wchar_t* const kHangulFaces[] = {L"Malgun Gothic", L"Gulim", L"NanumGothic"};

HFONT CreateHangulFontNamed(LONG height, LONG weight, const wchar_t* face) {
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = HANGUL_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    if (face != nullptr) lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

// The first of kHangulFaces that the system has; looked up once, as the installed fonts stay put.
const wchar_t* HangulFace(HDC dc, LONG height, LONG weight) {
    static const wchar_t* chosen = nullptr;
    static bool looked = false;
    if (looked) return chosen;
    looked = true;
    for (const wchar_t* face : kHangulFaces) {
        HFONT font = CreateHangulFontNamed(height, weight, face);
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = L"";
        GetTextFaceW(dc, LF_FACESIZE, got);
        SelectObject(dc, old);
        DeleteObject(font);
        if (lstrcmpiW(got, face) == 0) return chosen = face;
    }
    return nullptr;
}

// One Hangul font per cell height and weight, made on first use and kept until the program ends: the game
// draws its texts every frame in one or two sizes, and making a font costs more than drawing the text.
std::map<std::pair<LONG, LONG>, HFONT> g_fonts;
// Every font made here, kept or not: a font made again for a size already kept shows here, not in g_fonts.
size_t g_fontsMade = 0;

HFONT HangulFont(HDC dc, const TEXTMETRICW& metrics) {
    const std::pair<LONG, LONG> key(metrics.tmHeight, metrics.tmWeight);
    auto it = g_fonts.find(key);
    if (it != g_fonts.end()) return it->second;
    HFONT font = CreateHangulFontNamed(key.first, key.second, HangulFace(dc, key.first, key.second));
    if (font == nullptr) return nullptr;
    ++g_fontsMade;
    g_fonts.emplace(key, font);
    return font;
}

}  // namespace

bool Cp949ToWide(LPCSTR text, int length, std::wstring* wide) {
    wide->clear();
    if (text == nullptr || length <= 0) return true;
    int count = MultiByteToWideChar(kGameCodePage, 0, text, length, nullptr, 0);
    if (count <= 0) return false;
    wide->assign(static_cast<size_t>(count), L'\0');
    return MultiByteToWideChar(kGameCodePage, 0, text, length, &(*wide)[0], count) == count;
}

size_t Cp949FontsMade() { return g_fontsMade; }

BOOL Cp949TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    // Invalid arguments fail as the system call fails them, and without a CP949 table it reads the text as before.
    std::wstring wide;
    if (length < 0 || (text == nullptr && length > 0) || !Cp949ToWide(text, length, &wide))
        return TextOutA(dc, x, y, text, length);
    const int count = static_cast<int>(wide.size());
    bool korean = false;
    for (wchar_t c : wide) korean = korean || c >= 0x80;
    // The default font of a non-Korean system has no Hangul: Korean text is drawn in a Hangul face of the same
    // cell height and weight.
    TEXTMETRICW metrics;
    if (!korean || GetTextCharset(dc) == HANGUL_CHARSET || !GetTextMetricsW(dc, &metrics))
        return TextOutW(dc, x, y, wide.c_str(), count);
    HGDIOBJ old = SelectObject(dc, HangulFont(dc, metrics));
    BOOL drawn = TextOutW(dc, x, y, wide.c_str(), count);
    SelectObject(dc, old);
    return drawn;
}
