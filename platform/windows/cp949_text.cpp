// cp949_text.cpp -- CP949 text for the system's wide calls, drawn in a Hangul face where the device context's
// font has none.
#include "cp949_text.h"

#include <mmsystem.h>

#include "text_report.h"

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

// The device context's default font as it is at 96 DPI, or null where that is the font it has: at a higher DPI
// the system's default font grows with it, and the game's 640 x 480 picture, which the game stretches to the
// window itself, would then carry text too large for its places. Made once and kept, as the Hangul fonts are.
HFONT DefaultFontAt96Dpi(HDC dc) {
    // A memory DC's DPI is the system's, which stays for the process's life: asked once (under Wine the question
    // goes to the server).
    static const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    HGDIOBJ stock = GetStockObject(SYSTEM_FONT);
    if (dpi <= 0 || dpi == 96 || GetCurrentObject(dc, OBJ_FONT) != stock) return nullptr;
    static HFONT sized = nullptr;
    if (sized != nullptr) return sized;
    LOGFONTW font = {};
    if (GetObjectW(stock, sizeof(font), &font) != sizeof(font) || font.lfHeight == 0) return nullptr;
    // The system font's cell at 96 DPI, and its characters' width in the proportion they have there (16 to 7):
    // the font mapper would otherwise pick a wider face for the height alone, and Wine keeps the stock font's
    // width at its 96-DPI value whatever the scale, so neither can be taken as it is.
    font.lfHeight = MulDiv(font.lfHeight, 96, dpi);
    font.lfWidth = MulDiv(font.lfHeight, 7, 16);
    sized = CreateFontIndirectW(&font);
    if (sized != nullptr) ++g_fontsMade;
    return sized;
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
    if (length > 0 && text != nullptr) core::ReportText(timeGetTime(), x, y, text, length);  // text_report.h
    // Invalid arguments fail as the system call fails them, and without a CP949 table it reads the text as before.
    std::wstring wide;
    if (length < 0 || (text == nullptr && length > 0) || !Cp949ToWide(text, length, &wide))
        return TextOutA(dc, x, y, text, length);
    const int count = static_cast<int>(wide.size());
    bool korean = false;
    for (wchar_t c : wide) korean = korean || c >= 0x80;
    HFONT sized = DefaultFontAt96Dpi(dc);
    HGDIOBJ before = sized != nullptr ? SelectObject(dc, sized) : nullptr;
    // The default font of a non-Korean system has no Hangul: Korean text is drawn in a Hangul face of the same
    // cell height and weight.
    TEXTMETRICW metrics;
    BOOL drawn = FALSE;
    if (!korean || GetTextCharset(dc) == HANGUL_CHARSET || !GetTextMetricsW(dc, &metrics)) {
        drawn = TextOutW(dc, x, y, wide.c_str(), count);
    } else {
        HGDIOBJ old = SelectObject(dc, HangulFont(dc, metrics));
        drawn = TextOutW(dc, x, y, wide.c_str(), count);
        SelectObject(dc, old);
    }
    if (before != nullptr) SelectObject(dc, before);
    return drawn;
}
