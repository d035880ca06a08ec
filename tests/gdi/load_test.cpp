// load_test.cpp -- LoadBitmapA from the program's resource table and LoadImageA from BMP files: formats,
// exact pixels, monochrome pictures, non-ASCII paths and every way a load can fail.
#include "gdi_fixture.h"

#include "res/resources.h"
#include "bmp_builder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace gdit;

namespace {

// Three bitmap resources, as the resource compiler stores them: packed DIBs without a file header.
bmptest::Bytes Dib24() {
    // Pixels are listed as 0xRRGGBB with the top row first, so 0x010203 is the middle pixel of the
    // top row and has to read back as RGB(1, 2, 3). The near-magenta 0xFE00FF sits beside true
    // magenta to catch a load that rounds or merges close colours.
    bmptest::Dib d;
    d.width = 3;
    d.height = 2;
    d.bpp = 24;
    d.bits = bmptest::PackRows(3, 2, 24, {0xFF00FF, 0x010203, 0xFFFFFF, 0x000000, 0x102030, 0xFE00FF});
    return bmptest::BuildPacked(d);
}

// The pixel values are palette indices, so {1, 0} is white followed by black. colorsUsed says that
// only two palette entries are stored; without it an 8-bit DIB implies 256, and a reader would
// look for the pixels far past the end of the data.
bmptest::Bytes Dib8() {
    bmptest::Dib d;
    d.width = 2;
    d.height = 1;
    d.bpp = 8;
    d.colorsUsed = 2;
    d.palette = {0x000000, 0xFFFFFF};
    d.bits = bmptest::PackRows(2, 1, 8, {1, 0});
    return bmptest::BuildPacked(d);
}

// Nine pixels a row is one more than a byte holds, so the last pixel of each row lies in a second
// byte. A loader that mixes up the row stride or the padding bits gets the second row wrong.
bmptest::Bytes Dib1() {
    bmptest::Dib d;
    d.width = 9;
    d.height = 2;
    d.bpp = 1;
    d.palette = {0x000000, 0xFFFFFF};
    d.bits = bmptest::PackRows(9, 2, 1, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    return bmptest::BuildPacked(d);
}

// These blocks must stay above kEntries in this file: they are built at start-up in the order
// written, and the table takes their data() and size(). The table holds bare pointers, so the
// blocks also have to live as long as the program.
const bmptest::Bytes kDib24 = Dib24();
const bmptest::Bytes kDib8 = Dib8();
const bmptest::Bytes kDib1 = Dib1();
// Thirty bytes end inside a 40-byte BITMAPINFOHEADER, so the loader has to check the size before
// it reads the header fields.
const bmptest::Bytes kBroken(kDib24.begin(), kDib24.begin() + 30);
const unsigned char kWave[] = {'R', 'I', 'F', 'F'};

// Id 101 occurs only in the row whose type is the name "WAVE", so a lookup that matched the id
// alone would take four bytes of sound data for a bitmap. MissingOrBrokenResourcesGiveNull relies
// on that row.
const QvResourceEntry kEntries[] = {
    {nullptr, 2, 103, kDib24.data(), kDib24.size()}, {nullptr, 2, 115, kDib8.data(), kDib8.size()},
    {nullptr, 2, 120, kDib1.data(), kDib1.size()},   {nullptr, 2, 121, kBroken.data(), kBroken.size()},
    {"WAVE", 0, 101, kWave, sizeof(kWave)},
};

}  // namespace

// This test program's own resource table, in place of the platform's empty default.
extern "C" const QvResourceEntry* const qv_resource_table = kEntries;
// A const at namespace scope is private to its file in C++; the explicit extern is what lets other
// code link to the table and its count. The count is computed, so a new row needs no second edit.
extern "C" const size_t qv_resource_count = sizeof(kEntries) / sizeof(kEntries[0]);

namespace {

// The program's module: any non-null handle (nothing looks behind it).
const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000));

// The structure starts zeroed, so if GetObjectA writes nothing the size reads as 0 x 0 and Pixels
// returns an empty list instead of looping over garbage.
BITMAP Describe(HGDIOBJ b) {
    BITMAP bm = {};
    GetObjectA(b, sizeof(bm), &bm);
    return bm;
}

// Reads a loaded bitmap's pixels through a DC of its own.
std::vector<COLORREF> Pixels(HBITMAP b) {
    const BITMAP bm = Describe(b);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    std::vector<COLORREF> v;
    // Row by row from the top, so pixel (x, y) lands at index y * width + x. The expected lists in
    // the tests are written in that order.
    for (int y = 0; y < bm.bmHeight; ++y)
        for (int x = 0; x < bm.bmWidth; ++x) v.push_back(GetPixel(dc, x, y));
    // The bitmap leaves the DC before the DC goes, which leaves the caller free to select or
    // delete it afterwards.
    SelectObject(dc, old);
    DeleteDC(dc);
    return v;
}

// The object count is compared around the load and the delete: one more object while the bitmap
// lives, and the starting value after DeleteObject.
TEST(GdiLoad, BitmapResourcesBecomeDeviceDependentBitmapsWithExactPixels) {
    const DWORD start = GdiObjects();
    HBITMAP b = LoadBitmapA(kInstance, MAKEINTRESOURCEA(103));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(GdiObjects(), start + 1);
    const BITMAP bm = Describe(b);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    // The 24-bit source comes out at the 32 bits of the screen format, and the null bmBits below
    // shows that the bitmap does not expose its pixel memory as a DIB section would.
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmBits, nullptr);
    // Top row first, as COLORREFs.
    const std::vector<COLORREF> want = {RGB(255, 0, 255), RGB(1, 2, 3),    RGB(255, 255, 255),
                                        RGB(0, 0, 0),     RGB(16, 32, 48), RGB(254, 0, 255)};
    EXPECT_EQ(Pixels(b), want);
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_EQ(GdiObjects(), start);

    HBITMAP pal = LoadBitmapA(kInstance, MAKEINTRESOURCEA(115));
    ASSERT_NE(pal, nullptr);
    EXPECT_EQ(Describe(pal).bmBitsPixel, 32) << "a paletted picture becomes colour";
    EXPECT_EQ(Pixels(pal), (std::vector<COLORREF>{0xFFFFFF, 0x000000}));
    DeleteObject(pal);

    HBITMAP named = LoadBitmapA(kInstance, "#103");
    EXPECT_NE(named, nullptr) << "\"#id\" names an integer resource";
    DeleteObject(named);
}

TEST(GdiLoad, ABlackAndWhiteOneBitPictureBecomesMonochrome) {
    HBITMAP b = LoadBitmapA(kInstance, MAKEINTRESOURCEA(120));
    ASSERT_NE(b, nullptr);
    const BITMAP bm = Describe(b);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidth, 9);
    // Nine one-bit pixels need two bytes, and bitmap rows are padded to 16 bits, so the stride is
    // exactly 2.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    const std::vector<COLORREF> px = Pixels(b);
    // The same 18 values that Dib1 packs, 9 for each of 2 rows. Index 17 is the last pixel of the
    // bottom row, the only one set there.
    const int bits[] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(px[i], bits[i] ? 0xFFFFFFu : 0u) << i;
    DeleteObject(b);
}

// Each refused load must also leave the object count where it was, so a bitmap created before the
// malformed DIB is noticed would show up in the last check.
TEST(GdiLoad, MissingOrBrokenResourcesGiveNull) {
    const DWORD start = GdiObjects();
    EXPECT_EQ(LoadBitmapA(kInstance, MAKEINTRESOURCEA(999)), nullptr) << "no such id";
    EXPECT_EQ(LoadBitmapA(kInstance, MAKEINTRESOURCEA(101)), nullptr) << "101 is a WAVE, not a bitmap";
    EXPECT_EQ(LoadBitmapA(kInstance, MAKEINTRESOURCEA(121)), nullptr) << "malformed DIB";
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(103)), nullptr) << "the system's predefined bitmaps";
    EXPECT_EQ(LoadBitmapA(kInstance, "IDB_PLAYER"), nullptr) << "the table holds integer ids only";
    EXPECT_EQ(GdiObjects(), start);
}

// Gives each test a fresh directory. Anything a test puts there has to be listed in files_,
// because TearDown deletes just those names and rmdir refuses a directory that is not empty.
class GdiLoadFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, not a pointer to a literal: mkdtemp replaces the XXXXXX in place with
        // the name it chose.
        char pattern[] = "/tmp/qv-gdi-load-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        for (const std::string& f : files_) std::remove(f.c_str());
        rmdir(dir_.c_str());
    }
    std::string Write(const std::string& name, const bmptest::Bytes& bytes) {
        const std::string path = dir_ + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        // An empty vector may return a null data(), so nothing is written then; fopen alone
        // already leaves a file of zero bytes.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        files_.push_back(path);
        return path;
    }
    std::string dir_;
    std::vector<std::string> files_;
};

// Unlike the resources above, this picture is built with the file header that a BMP on disk
// carries.
bmptest::Bytes File24() {
    bmptest::Dib d;
    d.width = 2;
    d.height = 2;
    d.bpp = 24;
    d.bits = bmptest::PackRows(2, 2, 24, {0x112233, 0xFF00FF, 0x000000, 0xFFFFFF});
    return bmptest::BuildFile(d);
}

TEST_F(GdiLoadFile, LoadsABmpFileAtItsOwnSize) {
    const std::string path = Write("test.bmp", File24());
    HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_NE(h, nullptr);
    HBITMAP b = static_cast<HBITMAP>(h);
    EXPECT_EQ(Describe(b).bmWidth, 2);
    EXPECT_EQ(Describe(b).bmBitsPixel, 32);
    EXPECT_EQ(Pixels(b), (std::vector<COLORREF>{RGB(0x11, 0x22, 0x33), RGB(255, 0, 255), 0, 0xFFFFFF}));
    DeleteObject(b);

    // The BMP Suite's reference picture loads too.
    HANDLE suite = LoadImageA(nullptr, QV_TESTDATA_DIR "/bmpsuite/g/rgb24.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(Describe(suite).bmWidth, 127);
    EXPECT_EQ(Describe(suite).bmHeight, 64);
    DeleteObject(suite);
}

TEST_F(GdiLoadFile, APathInTheAnsiCodePageNamesAUtf8File) {
    Write("그림.bmp", File24());                               // on disk in UTF-8
    // The dot ends the last hex escape. A hex digit placed right after \xB2 would be read as part
    // of it. The directory part is plain ASCII, which has the same bytes in both encodings.
    const std::string cp949 = dir_ + "/\xB1\xD7\xB8\xB2.bmp";  // 그림 in CP949
    HANDLE h = LoadImageA(nullptr, cp949.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    EXPECT_NE(h, nullptr);
    DeleteObject(h);
}

TEST_F(GdiLoadFile, EveryFailureGivesNull) {
    const std::string good = Write("good.bmp", File24());
    bmptest::Bytes truncated = File24();
    // A row holds 6 bytes of colour and 2 of padding. Cutting 5 bytes therefore removes the
    // padding of the last row and 3 bytes of real pixel data; cutting only 2 would lose nothing
    // but padding.
    truncated.resize(truncated.size() - 5);
    const std::string bad = Write("bad.bmp", truncated);
    const std::string empty = Write("empty.bmp", {});
    // Not files: opening a FIFO for reading would wait for a writer that never comes.
    const std::string fifo = dir_ + "/fifo.bmp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Made without Write, so it is listed by hand for TearDown; the same goes for the link below,
    // where std::remove takes away the link itself.
    files_.push_back(fifo);
    const std::string dangling = dir_ + "/dangling.bmp";
    // The target is relative to the link's own directory, and nothing called missing.bmp is
    // created there.
    ASSERT_EQ(symlink("missing.bmp", dangling.c_str()), 0);
    files_.push_back(dangling);
    const DWORD start = GdiObjects();
    // The cases keep pointers from c_str(), so the path strings above must neither change nor go
    // out of scope before the loop ends. From "an icon" on, each case with a path uses the good
    // file, so the refusal comes from the one argument that differs.
    struct Case {
        const char* name;
        const char* path;
        UINT type;
        int cx, cy;
        UINT flags;
    } cases[] = {
        {"missing file", "/nonexistent/test.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"a directory", dir_.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"a FIFO", fifo.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"a dangling link", dangling.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"a device", "/dev/zero", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"truncated file", bad.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"empty file", empty.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
        {"an icon", good.c_str(), 1 /* IMAGE_ICON */, 0, 0, LR_LOADFROMFILE},
        {"a requested size", good.c_str(), IMAGE_BITMAP, 4, 4, LR_LOADFROMFILE},
        {"LR_CREATEDIBSECTION", good.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | 0x2000},
        {"LR_MONOCHROME", good.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | 0x0001},
        {"no path", nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE},
    };
    // The calls run on the test's own thread, so a loader that opened the FIFO in the ordinary
    // blocking way would hang here and not merely fail.
    for (const auto& c : cases) {
        EXPECT_EQ(LoadImageA(nullptr, c.path, c.type, c.cx, c.cy, c.flags), nullptr) << c.name;
    }
    EXPECT_EQ(GdiObjects(), start);

    // Without LR_LOADFROMFILE the name is a bitmap resource of the module.
    HANDLE res = LoadImageA(kInstance, MAKEINTRESOURCEA(103), IMAGE_BITMAP, 0, 0, 0);
    EXPECT_NE(res, nullptr);
    DeleteObject(res);
}

}  // namespace

// A run-length picture leaves the pixels it skips black, also when its bitmap gets the pixel store of a deleted
// bitmap of the same shape that was drawn on.
TEST(GdiLoadRecycled, SkippedPixelsOfARunLengthPictureStayBlack) {
    const char* path = QV_TESTDATA_DIR "/bmpsuite/q/pal8rletrns.bmp";
    HBITMAP first = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(first, nullptr);
    const BITMAP shape = Describe(first);
    // The first load serves as the reference for the second. The check below makes sure that the
    // reference contains black at all, since otherwise leftover colour could not show.
    const std::vector<COLORREF> want = Pixels(first);
    ASSERT_NE(std::count(want.begin(), want.end(), RGB(0, 0, 0)), 0) << "the picture skips no pixel";
    DeleteObject(first);
    {
        // The inner block ends the canvas's life before the second load, so that its store is free
        // to be handed out again. Its size is that of the picture, because only a bitmap of the
        // same shape would get it.
        MemoryDC scribbled(shape.bmWidth, shape.bmHeight);
        scribbled.Fill(RGB(200, 100, 50));
    }
    HBITMAP again = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Pixels(again), want);
    DeleteObject(again);
}
