// font_subset_test.cpp -- the page's subset font against the desktop's face: a glyph for every character the
// game may draw (printable ASCII and each other character its sources spell), each drawn to the same one-bit
// pixels at the game's size (which dropped hinting would change), the same metrics, and the desktop's
// missing-glyph shape for a character the subset lacks.
#include "gdi/font_file.h"
#include "gdi/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Hex(char32_t ch) {
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << static_cast<unsigned>(ch);
    return s.str();
}

// Adds each character of UTF-8 text beyond ASCII; false at a malformed sequence.
bool AddNonAscii(const std::string& text, std::set<char32_t>* chars) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (n == 0 || i + n > text.size()) return false;
        char32_t ch = lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            ch = (ch << 6) | (next & 0x3F);
        }
        chars->insert(ch);
        i += n;
    }
    return true;
}

// Every character the game may draw: it formats numbers and texts in ASCII, and its other texts are spelt in
// its sources.
std::vector<char32_t> GameCharacters() {
    std::set<char32_t> chars;
    for (char32_t ch = 0x20; ch < 0x7F; ++ch) chars.insert(ch);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QV_GAME_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(AddNonAscii(text, &chars)) << entry.path() << " is not UTF-8";
    }
    return {chars.begin(), chars.end()};
}

class Face {
public:
    Face(const std::string& file, int index) {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        if (library_ != nullptr && FT_New_Face(library_, file.c_str(), index, &face_) != 0) face_ = nullptr;
    }
    ~Face() {
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face get() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// A glyph as the layer's text draws it (gdi/text.cpp): its one-bit ink, placed, and its advance.
struct Ink {
    bool loaded = false;
    long advance = 0;
    int left = 0, top = 0, width = 0, rows = 0;
    std::string pixels;  // '#' and '.', a row a line
    bool operator==(const Ink& o) const {
        return loaded == o.loaded && advance == o.advance && left == o.left && top == o.top && width == o.width &&
               rows == o.rows && pixels == o.pixels;
    }
};

std::ostream& operator<<(std::ostream& out, const Ink& ink) {
    return out << "advance " << ink.advance << ", at (" << ink.left << ", " << ink.top << "), " << ink.width << " x "
               << ink.rows << "\n"
               << ink.pixels;
}

Ink Draw(FT_Face face, FT_UInt glyph) {
    Ink ink;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return ink;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    ink.loaded = true;
    ink.advance = slot->advance.x;
    ink.left = slot->bitmap_left;
    ink.top = slot->bitmap_top;
    ink.width = int(bm.width);
    ink.rows = int(bm.rows);
    for (int y = 0; y < ink.rows; ++y) {
        const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < ink.width; ++x) ink.pixels += ((row[x >> 3] >> (7 - (x & 7))) & 1) ? '#' : '.';
        ink.pixels += '\n';
    }
    return ink;
}

class FontSubset : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gdi::FindFontFile(&file_, &index_)) << gdi::NoFontFileReason();
        desktop_ = std::make_unique<Face>(file_, index_);
        page_ = std::make_unique<Face>(QV_SUBSET_FONT, 0);
        ASSERT_NE(desktop_->get(), nullptr) << file_;
        ASSERT_NE(page_->get(), nullptr) << QV_SUBSET_FONT;
        // The size the layer draws the desktop's face at.
        const int ppem = gdi::text::PixelsPerEm();
        ASSERT_GT(ppem, 0);
        ASSERT_EQ(FT_Set_Pixel_Sizes(desktop_->get(), 0, ppem), 0);
        ASSERT_EQ(FT_Set_Pixel_Sizes(page_->get(), 0, ppem), 0);
    }
    FT_Face desktop() const { return desktop_->get(); }
    FT_Face page() const { return page_->get(); }

    std::string file_;
    int index_ = 0;
    std::unique_ptr<Face> desktop_, page_;
};

TEST_F(FontSubset, HasAGlyphForEveryCharacterTheGameDraws) {
    const std::vector<char32_t> chars = GameCharacters();
    ASSERT_GT(chars.size(), 95u) << "no Korean text found in " << QV_GAME_SOURCES;
    for (char32_t ch : chars) EXPECT_NE(FT_Get_Char_Index(page(), ch), 0u) << Hex(ch) << " is not in the subset";
}

TEST_F(FontSubset, DrawsEveryCharacterTheGameDrawsAsTheDesktopFaceDoes) {
    // The layer sizes the cell from these: the page's text sits where the desktop's does.
    EXPECT_EQ(page()->units_per_EM, desktop()->units_per_EM);
    EXPECT_EQ(page()->ascender, desktop()->ascender);
    EXPECT_EQ(page()->descender, desktop()->descender);
    for (char32_t ch : GameCharacters()) {
        const Ink want = Draw(desktop(), FT_Get_Char_Index(desktop(), ch));
        ASSERT_TRUE(want.loaded) << Hex(ch);
        EXPECT_EQ(Draw(page(), FT_Get_Char_Index(page(), ch)), want) << Hex(ch) << " differs from " << file_;
    }
}

TEST_F(FontSubset, ACharacterItLacksDrawsAsTheDesktopsMissingGlyph) {
    const std::vector<char32_t> game = GameCharacters();
    // A Korean syllable that the desktop's face has and the game never draws.
    char32_t other = 0;
    for (char32_t ch = 0xAC00; ch <= 0xD7A3 && other == 0; ++ch) {
        if (FT_Get_Char_Index(desktop(), ch) != 0 && std::find(game.begin(), game.end(), ch) == game.end()) other = ch;
    }
    ASSERT_NE(other, 0u);
    EXPECT_EQ(FT_Get_Char_Index(page(), other), 0u)
        << Hex(other) << " is in the subset, which should hold only the game's";
    const Ink missing = Draw(desktop(), 0);
    EXPECT_NE(missing.pixels.find('#'), std::string::npos) << "the desktop's missing glyph has no ink";
    EXPECT_EQ(Draw(page(), 0), missing);
}

}  // namespace
