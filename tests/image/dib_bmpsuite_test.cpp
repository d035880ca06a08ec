// dib_bmpsuite_test.cpp -- the public BMP Suite: good files match their reference pixels, odd and bad files are safe.
#include "case_name.h"
#include "image/dib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kSuite = std::string(QV_TESTDATA_DIR) + "/bmpsuite/";

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A binary PPM (P6, maxval 255) as 0x00RRGGBB, top row first.
bool ReadPpm(const std::string& path, DecodedImage* out) {
    const Bytes b = ReadAll(path);
    std::string text(b.begin(), b.end());
    std::istringstream s(text);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    if (!(s >> magic >> w >> h >> maxval) || magic != "P6" || maxval != 255) return false;
    const size_t start = size_t(s.tellg()) + 1;  // one whitespace byte ends the header
    if (b.size() < start + size_t(w) * h * 3) return false;
    out->width = w;
    out->height = h;
    out->pixels.resize(size_t(w) * h);
    for (size_t i = 0; i < out->pixels.size(); ++i) {
        const uint8_t* p = &b[start + 3 * i];
        out->pixels[i] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return true;
}

int ChannelDiff(uint32_t a, uint32_t b, int shift) {
    return std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
}

// Compares with the reference; reports the first mismatch and how many pixels are off.
void ExpectMatches(const DecodedImage& got, const DecodedImage& ref, int tolerance) {
    ASSERT_EQ(got.width, ref.width);
    ASSERT_EQ(got.height, ref.height);
    ASSERT_EQ(got.pixels.size(), ref.pixels.size());
    size_t bad = 0, first = 0;
    for (size_t i = 0; i < ref.pixels.size(); ++i) {
        const uint32_t a = got.pixels[i], b = ref.pixels[i];
        const bool off =
            ChannelDiff(a, b, 16) > tolerance || ChannelDiff(a, b, 8) > tolerance || ChannelDiff(a, b, 0) > tolerance;
        if (off && bad++ == 0) first = i;
    }
    EXPECT_EQ(bad, 0u) << "first at (" << first % ref.width << ", " << first / ref.width << "): got " << std::hex
                       << got.pixels[first] << " want " << ref.pixels[first];
}

DecodedImage Reference(const std::string& name) {
    DecodedImage ref;
    EXPECT_TRUE(ReadPpm(kSuite + "g-ref/" + name + ".ppm", &ref)) << name;
    return ref;
}

// ---- good files ----

struct GoodCase {
    const char* name;
    int bpp;
    int tolerance;  // narrow channels are widened to 8 bits in slightly different ways; we round
};

// gtest prints a case by its name rather than its bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

const GoodCase kGood[] = {
    {"pal1", 1, 0},     {"pal1bg", 1, 0},      {"pal1wb", 1, 0},      {"pal4", 4, 0},       {"pal4gs", 4, 0},
    {"pal4rle", 4, 0},  {"pal8-0", 8, 0},      {"pal8", 8, 0},        {"pal8gs", 8, 0},     {"pal8nonsquare", 8, 0},
    {"pal8os2", 8, 0},  {"pal8rle", 8, 0},     {"pal8topdown", 8, 0}, {"pal8v4", 8, 0},     {"pal8v5", 8, 0},
    {"pal8w124", 8, 0}, {"pal8w125", 8, 0},    {"pal8w126", 8, 0},    {"rgb16-565", 16, 2}, {"rgb16-565pal", 16, 2},
    {"rgb16", 16, 2},   {"rgb16bfdef", 16, 2}, {"rgb24", 24, 0},      {"rgb24pal", 24, 0},  {"rgb32", 32, 0},
    {"rgb32bf", 32, 0}, {"rgb32bfdef", 32, 0},
};

class GoodFile : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodFile, DecodesToReferencePixels) {
    const GoodCase& c = GetParam();
    const Bytes file = ReadAll(kSuite + "g/" + c.name + ".bmp");
    ASSERT_FALSE(file.empty());
    DecodedImage img;
    ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
    EXPECT_EQ(img.bitsPerPixel, c.bpp);
    ExpectMatches(img, Reference(c.name), c.tolerance);
}

// Every proper prefix is truncated pixel data (or less) and must be refused, never read past.
TEST_P(GoodFile, EveryTruncationIsRefused) {
    const Bytes file = ReadAll(kSuite + "g/" + GetParam().name + ".bmp");
    for (size_t n = 0; n < file.size(); ++n) {
        const Bytes prefix(file.begin(), file.begin() + n);  // its own allocation, so ASan sees overreads
        DecodedImage img;
        ASSERT_FALSE(dib::DecodeFile(prefix.data(), prefix.size(), &img)) << "prefix of " << n << " bytes";
    }
}

// Deterministic byte corruption: whatever comes out, nothing is read or written out of bounds.
TEST_P(GoodFile, CorruptedBytesAreSafe) {
    const Bytes file = ReadAll(kSuite + "g/" + GetParam().name + ".bmp");
    std::mt19937 rng(12345);
    for (int round = 0; round < 300; ++round) {
        Bytes copy = file;
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // Most edits hit the headers and colour table, where the decisions are made.
            const size_t limit = rng() % 4 ? std::min<size_t>(copy.size(), 160) : copy.size();
            copy[rng() % limit] = uint8_t(rng());
        }
        DecodedImage img;
        if (dib::DecodeFile(copy.data(), copy.size(), &img)) {
            ASSERT_EQ(img.pixels.size(), size_t(img.width) * size_t(img.height));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BmpSuite, GoodFile, testing::ValuesIn(kGood), qvtest::CaseName());

// ---- questionable and bad files ----

struct OddCase {
    const char* path;  // under bmpsuite/
    bool loads;
    const char* sameAs;  // a good file's reference it must match, or nullptr
    int tolerance;
};

void PrintTo(const OddCase& c, std::ostream* os) { *os << c.path; }

// Where a file only stores the common picture in an unusual container, it must decode to that picture.
const OddCase kOdd[] = {
    {"q/pal1huffmsb", false, nullptr, 0},  // OS/2 Huffman 1D
    {"q/pal1p1", true, nullptr, 0},
    {"q/pal2", true, nullptr, 0},
    {"q/pal2color", true, nullptr, 0},
    {"q/pal4rlecut", true, nullptr, 0},
    {"q/pal4rletrns", true, nullptr, 0},
    {"q/pal8offs", true, "pal8", 0},
    {"q/pal8os2-hs", true, "pal8", 0},
    {"q/pal8os2-sz", true, "pal8", 0},
    {"q/pal8os2sp", true, "pal8", 0},
    {"q/pal8os2v2-16", true, "pal8", 0},
    {"q/pal8os2v2-40sz", true, "pal8", 0},
    {"q/pal8os2v2-sz", true, "pal8", 0},
    {"q/pal8os2v2", true, "pal8", 0},
    {"q/pal8oversizepal", true, "pal8", 0},
    {"q/pal8rlecut", true, nullptr, 0},
    {"q/pal8rletrns", true, nullptr, 0},
    {"q/rgb16-231", true, nullptr, 0},
    {"q/rgb16-3103", true, nullptr, 0},
    {"q/rgb16faketrns", true, nullptr, 0},
    {"q/rgb24jpeg", false, nullptr, 0},
    {"q/rgb24largepal", true, "rgb24", 0},
    {"q/rgb24lprof", true, "rgb24", 0},
    {"q/rgb24png", false, nullptr, 0},
    {"q/rgb24prof", true, "rgb24", 0},
    {"q/rgb24prof2", true, nullptr, 0},
    {"q/rgb24rle24", false, nullptr, 0},  // OS/2 RLE24
    {"q/rgb32-111110", true, "rgb32", 2},
    {"q/rgb32-7187", true, "rgb32", 2},
    {"q/rgb32-xbgr", true, "rgb32", 0},
    {"q/rgb32fakealpha", true, "rgb32", 0},
    {"q/rgb32h52", true, "rgb32", 0},
    {"q/rgba16-1924", true, nullptr, 0},
    {"q/rgba16-4444", true, nullptr, 0},
    {"q/rgba16-5551", true, "rgb16", 2},
    {"q/rgba32-1", true, nullptr, 0},
    {"q/rgba32-1010102", true, nullptr, 0},
    {"q/rgba32-2", true, nullptr, 0},
    {"q/rgba32-61754", true, nullptr, 0},
    {"q/rgba32-81284", true, nullptr, 0},
    {"q/rgba32abf", true, nullptr, 0},
    {"q/rgba32h56", true, nullptr, 0},
    {"q/rgba64", false, nullptr, 0},
    {"b/badbitcount", false, nullptr, 0},
    {"b/badbitssize", true, "pal1", 0},  // biSizeImage is not needed for uncompressed rows
    {"b/baddens1", true, "pal1", 0},
    {"b/baddens2", true, "pal1", 0},
    {"b/badfilesize", true, "pal1", 0},
    {"b/badheadersize", false, nullptr, 0},
    {"b/badpalettesize", true, "pal8", 0},  // the table is cut where the pixels begin
    {"b/badplanes", false, nullptr, 0},
    {"b/badrle", true, nullptr, 0},
    {"b/badrle4", true, nullptr, 0},
    {"b/badrle4bis", true, nullptr, 0},
    {"b/badrle4ter", true, nullptr, 0},
    {"b/badrlebis", true, nullptr, 0},
    {"b/badrleter", true, nullptr, 0},
    {"b/badwidth", false, nullptr, 0},
    {"b/pal8badindex", true, nullptr, 0},
    {"b/reallybig", false, nullptr, 0},
    {"b/rgb16-880", false, nullptr, 0},  // no blue mask
    {"b/rletopdown", false, nullptr, 0},
    {"b/shortfile", false, nullptr, 0},
};

class OddFile : public testing::TestWithParam<OddCase> {};

TEST_P(OddFile, LoadsOrIsRefusedAsDecided) {
    const OddCase& c = GetParam();
    const Bytes file = ReadAll(kSuite + c.path + ".bmp");
    ASSERT_FALSE(file.empty());
    DecodedImage img;
    img.width = -7;  // a refusal must leave the output alone
    const bool ok = dib::DecodeFile(file.data(), file.size(), &img);
    ASSERT_EQ(ok, c.loads);
    if (!ok) {
        EXPECT_EQ(img.width, -7);
        EXPECT_TRUE(img.pixels.empty());
        return;
    }
    ASSERT_EQ(img.pixels.size(), size_t(img.width) * size_t(img.height));
    if (c.sameAs) ExpectMatches(img, Reference(c.sameAs), c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(BmpSuite, OddFile, testing::ValuesIn(kOdd),
                         [](const testing::TestParamInfo<OddCase>& i) { return qvtest::Identifier(i.param.path); });

// ---- decided behaviours the odd files show ----

// Indices past a 101-entry table come out black, never from memory beyond the table.
TEST(BmpSuiteBad, IndicesPastThePaletteAreBlack) {
    const Bytes file = ReadAll(kSuite + "b/pal8badindex.bmp");
    DecodedImage img;
    ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
    const uint8_t* bits = file.data() + 458;  // bfOffBits
    size_t checked = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (bits[size_t(img.height - 1 - y) * 128 + x] >= 101) {
                ASSERT_EQ(img.pixels[size_t(y) * img.width + x], 0u) << x << "," << y;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0u);
}

TEST(BmpSuiteBad, ReallyBigIsRefused) {
    const Bytes file = ReadAll(kSuite + "b/reallybig.bmp");
    DecodedImage img;
    EXPECT_FALSE(dib::DecodeFile(file.data(), file.size(), &img));
    EXPECT_TRUE(img.pixels.empty());
}

TEST(BmpSuiteGood, MonochromeTableIsReported) {
    for (const auto& [name, bw] : {std::pair{"g/pal1", true}, {"g/pal1wb", false}, {"g/pal1bg", false}}) {
        const Bytes file = ReadAll(kSuite + name + ".bmp");
        DecodedImage img;
        ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
        EXPECT_EQ(img.blackWhitePalette, bw) << name;
    }
}

}  // namespace
