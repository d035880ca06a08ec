// hostile_folder_test.cpp -- the real game, headless, in a working folder whose cursor picture "test.bmp" is
// broken in one way per case, or is no file at all: it starts, the start button works, the stage plays,
// Escape returns to the title (which reads the picture again), the game starts again and closes cleanly.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "case_name.h"
#include "bmp_builder.h"
#include "game_run.h"
#include "headless_audio.h"
#include "play.h"
#include "pictures.h"
#include "memory_dc.h"
#include "frames.h"
#include "stage1_route.h"
#include "test.h"
#include "title_objects.h"

namespace {

using bmptest::Bytes;
using bmptest::Dib;
using qvtest::FrameColour;

const COLORREF kRed = 0x0000FF;
const COLORREF kPlayerRed = RGB(136, 0, 21);
const COLORREF kCursorGreen = RGB(0, 200, 0);
const int kMouseX = 20;  // where the mouse rests on the title: blank white background
const int kMouseY = 250;

bool ShowsTitle(const HeadlessFrame* f) {
    return f != nullptr && FrameColour(*f, 300, 300) == kRed && FrameColour(*f, 494, 393) == kRed;
}

bool ShowsPlayer(const HeadlessFrame* f) {
    return f != nullptr && qvtest::CountOther(*f, 0, 0, f->width, f->height, kPlayerRed) < f->width * f->height;
}

// The good cursor picture the broken ones are made from: 16 x 16, green, 24-bit.
Dib Cursor24() {
    Dib d;
    d.width = 16;
    d.height = 16;
    d.bpp = 24;
    d.bits = bmptest::PackRows(16, 16, 24, std::vector<uint32_t>(256, 0x00C800));
    return d;
}

Dib Edited(const std::function<void(Dib&)>& edit) {
    Dib d = Cursor24();
    edit(d);
    return d;
}

void WriteBytes(const char* path, const Bytes& bytes) {
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void WriteFile(const Bytes& bytes) { WriteBytes("test.bmp", bytes); }
void WriteDib(const Dib& d) { WriteFile(bmptest::BuildFile(d)); }

// An 8-bit RLE picture of 4 x 2 whose stream goes on far above its top row.
Dib RlePastTheRows() {
    Dib d;
    d.width = 4;
    d.height = 2;
    d.bpp = 8;
    d.compression = 1;
    d.colorsUsed = 2;
    d.palette = {0x000000, 0x00C800};
    for (int row = 0; row < 40; ++row) d.bits.insert(d.bits.end(), {200, 1, 0, 0});  // run, end of line
    d.bits.insert(d.bits.end(), {0, 2, 255, 255, 9, 1, 0, 1});                       // delta far out, end
    return d;
}

struct Folder {
    const char* name;
    std::function<void()> prepare;  // writes (or makes) test.bmp in the current folder
    bool drawn;                     // the cursor picture shows at the mouse
};

const Folder kFolders[] = {
    {"GoodPicture", [] { WriteDib(Cursor24()); }, true},
    {"Truncated",
     [] {
         Bytes b = bmptest::BuildFile(Cursor24());
         b.resize(70);
         WriteFile(b);
     },
     false},
    {"CutInsideTheHeader",
     [] {
         Bytes b = bmptest::BuildFile(Cursor24());
         b.resize(30);
         WriteFile(b);
     },
     false},
    {"Empty", [] { WriteFile({}); }, false},
    {"ZeroWidth", [] { WriteDib(Edited([](Dib& d) { d.width = 0; })); }, false},
    {"ZeroHeight", [] { WriteDib(Edited([](Dib& d) { d.height = 0; })); }, false},
    {"HugeSizeTinyData",
     [] {
         WriteDib(Edited([](Dib& d) {
             d.width = 30000;
             d.height = 30000;
         }));
     },
     false},
    {"HugeWidthOneRow",
     [] {
         WriteDib(Edited([](Dib& d) {
             d.width = INT_MAX;
             d.height = 1;
         }));
     },
     false},
    {"MostNegativeHeight", [] { WriteDib(Edited([](Dib& d) { d.height = INT_MIN; })); }, false},
    {"NegativeHeightPastTheLimit", [] { WriteDib(Edited([](Dib& d) { d.height = -40000; })); }, false},
    {"BadBitDepth", [] { WriteDib(Edited([](Dib& d) { d.bpp = 7; })); }, false},
    {"BadPlanes", [] { WriteDib(Edited([](Dib& d) { d.planes = 3; })); }, false},
    {"BadBitFields",
     [] {
         WriteDib(Edited([](Dib& d) {
             d.bpp = 16;
             d.compression = 3;
             d.masks = {0xF0F0, 0x0F0F, 0};  // not contiguous, and no blue
             d.bits.resize(16 * 16 * 2);
         }));
     },
     false},
    {"PaletteTooLong",
     [] {
         WriteDib(Edited([](Dib& d) {
             d.bpp = 8;
             d.colorsUsed = 0x40000000;
             d.palette = {0x00C800};
             d.bits.resize(16 * 16);
         }));
     },
     true},                                                        // the table ends where the pixels begin
    {"RlePastTheRows", [] { WriteDib(RlePastTheRows()); }, true},  // clipped to the picture
    {"ForeignPayload",
     [] {
         WriteDib(Edited([](Dib& d) {
             d.compression = 5;  // BI_PNG: a PNG stream where the pixels should be
             d.bits = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
         }));
     },
     false},
    {"PixelOffsetPastTheEnd",
     [] {
         Bytes b = bmptest::BuildFile(Cursor24());
         bmptest::Set32(b, 10, 0x7FFFFFF0u);
         WriteFile(b);
     },
     false},
    {"Fifo", [] { ASSERT_EQ(mkfifo("test.bmp", 0600), 0); }, false},
    {"Folder", [] { ASSERT_EQ(mkdir("test.bmp", 0700), 0); }, false},
    {"DanglingLink", [] { ASSERT_EQ(symlink("gone.bmp", "test.bmp"), 0); }, false},
    {"LinkToADevice", [] { ASSERT_EQ(symlink("/dev/zero", "test.bmp"), 0); }, false},
};

class HostileFolder : public ::testing::TestWithParam<Folder> {
protected:
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof(here)), nullptr);
        home_ = here;
        char pattern[] = "/tmp/qv-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        stageSelect = 0;
        gdiBefore_ = qvtest::GdiObjects();
    }
    void TearDown() override {
        EXPECT_EQ(chdir(home_.c_str()), 0);
        EXPECT_EQ(std::system(("rm -rf '" + dir_ + "'").c_str()), 0);
    }

    std::string home_;
    std::string dir_;
    DWORD gdiBefore_ = 0;
};

TEST_P(HostileFolder, TheGameStartsPlaysReturnsToTheTitleAndCloses) {
    using stage1::HoldKey;
    using stage1::TickTime;
    GetParam().prepare();
    if (HasFatalFailure()) return;

    HeadlessScript s;
    s.passCost = 4;  // a frame every 4 ms: enough to see every step, a quarter of the frames to draw
    s.MouseMove(40, kMouseX, kMouseY);
    s.Capture(200, "title");
    s.Click(stage1::kClickAt, 400, 350);
    HoldKey(s, 1, 60, VK_RIGHT);
    s.Capture(TickTime(50), "playing");
    s.Key(TickTime(80) - 8, VK_ESCAPE, 150);
    s.MouseMove(TickTime(90), kMouseX, kMouseY);
    s.Capture(TickTime(100), "title-again");
    const uint32_t again = TickTime(110);
    s.Click(again, 400, 350);
    s.Capture(again + 500, "playing-again");
    s.Close(again + 800);

    EXPECT_EQ(qvtest::RunGame(s), 0);

    const HeadlessFrame* title = headless::Captured("title");
    const HeadlessFrame* titleAgain = headless::Captured("title-again");
    EXPECT_TRUE(ShowsTitle(title));
    EXPECT_TRUE(ShowsPlayer(headless::Captured("playing")));
    EXPECT_FALSE(ShowsTitle(headless::Captured("playing")));
    EXPECT_TRUE(ShowsTitle(titleAgain));
    EXPECT_TRUE(ShowsPlayer(headless::Captured("playing-again")));
    EXPECT_EQ(headless::audio::Played().size(), 2u) << "the click, at each start";
    for (const HeadlessFrame* f : {title, titleAgain}) {
        if (f == nullptr) continue;
        const bool green = FrameColour(*f, kMouseX + 1, kMouseY + 1) == kCursorGreen;
        EXPECT_EQ(green, GetParam().drawn) << "the cursor picture at the mouse";
    }
    EXPECT_EQ(procSelecter, 0);
    EXPECT_EQ(test, nullptr);
    EXPECT_EQ(Cursor, nullptr);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(qvtest::GdiObjects(), gdiBefore_) << "live GDI objects after the run";
}

INSTANTIATE_TEST_SUITE_P(Cursor, HostileFolder, ::testing::ValuesIn(kFolders), qvtest::CaseName());

}  // namespace
