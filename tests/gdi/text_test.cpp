// text_test.cpp -- the layer's own text: glyph coverage of every text the game draws, Korean texts on the
// 16-pixel cell at the face's ascent, arguments the system would not survive, and a system without fonts.
// (Anchors and extents for any font are in text_layout_test.cpp, which builds for Windows too.)
#include "gdi_fixture.h"

#include "gdi/text.h"
#include "codepage/codepage.h"
#include "cp949.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include <string>

using namespace gdit;
using qvtest::Cp949;

namespace {

// Every text the game draws, with the widest values its fields take.
std::vector<std::string> GameTexts() {
    std::string ascii;
    for (char ch = 0x20; ch < 0x7F; ++ch) ascii += ch;  // covers any wording of the ASCII credit line
    return {"클리어타임 00:10.000",
            "펀치파워   140",
            "엔터키를 눌러서 계속",
            "ver 0.5",
            "00:00.000",
            "0123456789",
            "01:40.983",
            ascii};
}

TEST(GdiText, TheChosenFaceHasAGlyphForEveryCharacterTheGameDraws) {
    ASSERT_FALSE(gdi::text::FontFile().empty()) << "no Korean-capable font (fonts-nanum)";
    for (const std::string& text : GameTexts()) {
        const std::string cp949 = Cp949(text);
        const std::u32string chars = Cp949ToUtf32(cp949.data(), cp949.size());
        for (char32_t ch : chars) {
            EXPECT_NE(ch, U'\uFFFD') << text;
            EXPECT_TRUE(gdi::text::HasGlyph(ch)) << "U+" << std::hex << static_cast<unsigned>(ch) << " in " << text;
        }
    }
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
};

Box Changed(const MemoryDC& c, COLORREF background) {
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.At(x, y) != background) b.Add(x, y);
    return b;
}

struct AnchorCase {
    const char* name;
    UINT align;
    int x, y;
    const char* text;
};

TEST(GdiText, KoreanTextSitsOnTheSixteenPixelCellAtTheAscent) {
    const int ascent = gdi::text::Ascent();
    ASSERT_GT(ascent, 0);
    const AnchorCase cases[] = {
        {"Korean at the bottom-right corner", TA_BOTTOM | TA_RIGHT, 640, 480, "엔터키를 눌러서 계속"},
        {"Korean and digits at the top centre", TA_TOP | TA_CENTER, 320, 0, "클리어타임 00:10.000"},
        {"baseline", TA_BASELINE | TA_LEFT, 10, 100, "클리어타임 00:10.000"},
        {"baseline, right", TA_BASELINE | TA_RIGHT, 630, 300, "펀치파워   140"},
    };
    for (const AnchorCase& k : cases) {
        const std::string text = Cp949(k.text);
        const int n = static_cast<int>(text.size());
        MemoryDC c(640, 480);
        c.Fill(kWhite);
        SIZE extent = {};
        ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), text.data(), n, &extent));
        EXPECT_EQ(extent.cy, 16);
        int left = k.x, top = k.y;
        if ((k.align & TA_CENTER) == TA_RIGHT) left -= extent.cx;
        if ((k.align & TA_CENTER) == TA_CENTER) left -= extent.cx / 2;
        if ((k.align & TA_BASELINE) == TA_BOTTOM) top -= 16;
        if ((k.align & TA_BASELINE) == TA_BASELINE) top -= ascent;

        // Opaque: the background fills exactly the cell.
        SetTextAlign(c.dc(), k.align);
        SetBkColor(c.dc(), kBlue);
        SetTextColor(c.dc(), kBlack);
        EXPECT_TRUE(TextOutA(c.dc(), k.x, k.y, text.data(), n)) << k.name;
        const Box cell = Changed(c, kWhite);
        EXPECT_EQ(cell.left, left) << k.name;
        EXPECT_EQ(cell.top, top) << k.name;
        EXPECT_EQ(cell.right, left + extent.cx) << k.name;
        EXPECT_EQ(cell.bottom, top + 16) << k.name;
        int ink = 0, other = 0;
        for (const COLORREF p : c.Pixels()) {
            ink += p == kBlack;
            other += p != kBlack && p != kBlue && p != kWhite;
        }
        EXPECT_GT(ink, 0) << k.name;
        EXPECT_EQ(other, 0) << k.name << ": glyphs are one-bit, without anti-aliasing";

        // Transparent: the same ink, nothing else.
        MemoryDC t(640, 480);
        t.Fill(kWhite);
        SetTextAlign(t.dc(), k.align);
        SetBkMode(t.dc(), TRANSPARENT);
        EXPECT_TRUE(TextOutA(t.dc(), k.x, k.y, text.data(), n));
        const std::vector<COLORREF> opaque = c.Pixels(), transparent = t.Pixels();
        int differ = 0, stray = 0;
        for (size_t i = 0; i < opaque.size(); ++i) {
            differ += (opaque[i] == kBlack) != (transparent[i] == kBlack);
            stray += transparent[i] != kBlack && transparent[i] != kWhite;
        }
        EXPECT_EQ(differ, 0) << k.name;
        EXPECT_EQ(stray, 0) << k.name;
    }
}

TEST(GdiText, ExtentIsTheSumOfAdvances) {
    MemoryDC c(8, 8);
    const std::string ab = Cp949("클리0A"), a = Cp949("클리"), b = Cp949("0A");
    SIZE sab, sa, sb;
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), ab.data(), int(ab.size()), &sab));
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), a.data(), int(a.size()), &sa));
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), b.data(), int(b.size()), &sb));
    EXPECT_EQ(sab.cx, sa.cx + sb.cx);
    EXPECT_GT(sa.cx, sb.cx) << "two Hangul syllables are wider than two narrow ASCII characters";
    SIZE empty;
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "", 0, &empty));
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, 0);
}

// A text cut by the bitmap's edges draws exactly the part of its ink that lies inside, on colour and on a mask:
// the same text on a bitmap with room around it is the reference.
TEST(GdiText, TextCutByEachEdgeDrawsTheInkInside) {
    const std::string text = Cp949("클리어 01:40.983");
    constexpr int kW = 50, kH = 12, kMargin = 40;
    const struct {
        const char* name;
        int x, y;
    } cuts[] = {
        {"left and top", -7, -5},
        {"right", 30, 0},
        {"bottom", 2, 3},
        {"right and bottom", 41, 9},
        {"past the right edge but for a cell", kW - 3, 0},
    };
    for (Format format : {Format::Colour, Format::Mono}) {
        for (const auto& cut : cuts) {
            MemoryDC small(kW, kH, format), room(kW + 2 * kMargin, kH + 2 * kMargin, format);
            for (const MemoryDC* c : {&small, &room}) {
                if (format == Format::Colour) c->Fill(RGB(10, 20, 30));
                SetBkMode(c->dc(), TRANSPARENT);
                SetTextColor(c->dc(), format == Format::Mono ? kWhite : RGB(250, 240, 5));
            }
            TextOutA(small.dc(), cut.x, cut.y, text.data(), int(text.size()));
            TextOutA(room.dc(), cut.x + kMargin, cut.y + kMargin, text.data(), int(text.size()));
            EXPECT_EQ(Differences(small, [&](int x, int y) { return room.At(x + kMargin, y + kMargin); }), "")
                << cut.name << (format == Format::Mono ? ", mask" : ", colour");
        }
    }
}

TEST(GdiText, NegativeLengthsAndNullTextsFail) {
    MemoryDC c(60, 20);
    c.Fill(kWhite);
    EXPECT_FALSE(TextOutA(c.dc(), 0, 0, "A", -1));
    EXPECT_FALSE(TextOutA(c.dc(), 0, 0, nullptr, 1));
    SIZE s;
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc(), "A", -1, &s));
    EXPECT_EQ(Changed(c, kWhite).right, -1) << "nothing drawn";
}

TEST(GdiText, WithoutAFontNothingIsDrawnAndOneWarningIsGiven) {
    MemoryDC c(60, 20);
    c.Fill(kWhite);
    gdi::text::ForceNoFont(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TextOutA(c.dc(), 0, 0, "00:00.000", 9));
    EXPECT_FALSE(TextOutA(c.dc(), 0, 0, "ver 0.5", 7));
    SIZE s;
    EXPECT_FALSE(GetTextExtentPoint32A(c.dc(), "A", 1, &s));
    const std::string err = testing::internal::GetCapturedStderr();
    gdi::text::ForceNoFont(false);
    EXPECT_NE(err.find("font"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(Changed(c, kWhite).right, -1);

    EXPECT_TRUE(TextOutA(c.dc(), 0, 0, "00", 2)) << "the font comes back once the system has one";
    EXPECT_GT(Changed(c, kWhite).right, 0);
}

// Window decorations on a Wayland desktop draw their title through fontconfig in the same process, before and
// after the game's first text: the text unit must leave the library's own state alone.
TEST(GdiText, FontconfigUsedByOthersBeforeAndAfterTheFirstTextStaysUsable) {
    // As a font map of the decorations' text keeps it: a reference to the configuration and a sorted font set,
    // whose fonts live in the library's caches.
    ASSERT_TRUE(FcInit());
    FcConfig* held = FcConfigReference(nullptr);
    FcPattern* sans = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(held, sans, FcMatchPattern);
    FcDefaultSubstitute(sans);
    FcResult result = FcResultNoMatch;
    FcFontSet* before = FcFontSort(held, sans, FcFalse, nullptr, &result);
    ASSERT_NE(before, nullptr);
    ASSERT_GT(before->nfont, 0);

    gdi::text::ForceNoFont(false);  // the next text looks the font up afresh
    MemoryDC c(60, 20);
    c.Fill(kWhite);
    EXPECT_TRUE(TextOutA(c.dc(), 0, 0, "00", 2));

    FcChar8* file = nullptr;
    EXPECT_EQ(FcPatternGetString(before->fonts[0], FC_FILE, 0, &file), FcResultMatch);
    FcPattern* match = FcFontMatch(nullptr, sans, &result);
    EXPECT_NE(match, nullptr) << "the global configuration still answers";
    if (match) FcPatternDestroy(match);
    FcFontSetDestroy(before);
    FcPatternDestroy(sans);
    FcConfigDestroy(held);
    FcFini();  // the library's owner shuts it down: nothing of it is left to the text unit
}

}  // namespace
