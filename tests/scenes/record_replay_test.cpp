// record_replay_test.cpp -- --record and --replay through the whole program on the headless backend: the lines a
// recorded session prints, and the same lines from its replay whatever the window, with a window or without,
// and from a recording cut short.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "game_run.h"
#include "recording.h"
#include "stage1_route.h"
#include "test.h"
#include "start/layer_start.h"

namespace {

using stage1::kClickAt;
using stage1::TickTime;

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// The program as main() runs it: the layer's command line, then WinMain on the script.
Outcome RunWith(const HeadlessScript& script, std::vector<std::string> args) {
    Outcome r;
    args.insert(args.begin(), "quorvane");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    user32::ResetForTests();
    headless::Start(script);
    stageSelect = 0;
    if (layer::Start(static_cast<int>(args.size()), argv.data(), &r.status)) {
        static char cmdLine[] = "";
        r.status = layer::Finish(WinMain(qvtest::TestInstance(), nullptr, cmdLine, SW_SHOWDEFAULT));
    }
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

std::string TempPath(const std::string& name) {
    // The process id keeps two suites on one machine (two clones, or the sanitizer build's) off each other's files.
    return testing::TempDir() + "qv_" + std::to_string(getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Four runs in one session: a clear at 00:10.500 (the route after 231 ticks of standing), Enter back to the
// title; a touch of the goal too early (the route at once); Escape; and a close during a fourth, with an Escape
// pressed while the window had no focus.
// The second, third and fourth runs start from the title's button again.
HeadlessScript Session() {
    HeadlessScript s;
    s.Click(kClickAt, 300, 350);
    stage1::RunRoute(s, stage1::kClearWait);
    const uint32_t touchAt = TickTime(stage1::kClearWait + stage1::kRouteTicks);
    const uint32_t enterAt = touchAt + 8 * 200 + 1500;
    s.Key(enterAt, VK_RETURN, 150);
    // The title again: its clicks are latched by its own ticks, whatever their times.
    const uint32_t second = enterAt + 500;
    s.Click(second, 400, 350);
    for (int j : stage1::kJumps) s.Key(second + 40 + 16 * j, VK_UP, 160);
    s.Key(second + 40, VK_RIGHT, 16 * stage1::kRightUntil);
    const uint32_t third = second + 40 + 16 * stage1::kRouteTicks + 12 * 200 + 1500;
    s.Key(third, VK_RETURN, 150);
    s.Click(third + 500, 400, 350);
    s.MouseMove(third + 600, 10, 470);  // the pointer wanders: the recording keeps it in picture pixels
    s.Key(third + 500 + 16 * 80, VK_ESCAPE, 150);
    const uint32_t fourth = third + 500 + 16 * 80 + 800;
    s.Click(fourth, 400, 350);
    // Escape without the focus is not the game's: only the replayed focus keeps the run going.
    s.FocusLost(fourth + 300);
    s.Key(fourth + 400, VK_ESCAPE, 150);
    s.FocusGained(fourth + 700);
    s.Close(fourth + 1500);
    return s;
}

// Where RecordingWriteFailure's disk is full: in the second run of the session.
constexpr rlim_t kFullAt = 1200;

const char kSessionLines[] = "cleared 00:10.500\ntoo early 00:06.716\nleft 00:01.333\nleft 00:01.550\n";

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = TempPath("session.qvrec");
        const Outcome rec = RunWith(Session(), {"--record", path_});
        ASSERT_EQ(rec.status, 0) << rec.err;
        recordedLines_ = rec.out;
    }
    void TearDown() override { std::remove(path_.c_str()); }

    std::string path_;
    std::string recordedLines_;
};

TEST_F(RecordReplay, ASessionPrintsALinePerRunAndItsReplayPrintsTheSameWhateverTheWindow) {
    EXPECT_EQ(recordedLines_, kSessionLines);

    // Live input during a replay changes nothing; a different client, fullscreen and no window neither.
    HeadlessScript noisy;
    noisy.Key(1000, VK_ESCAPE, 300).Click(1400, 320, 240).FocusLost(1800).Key(9000, VK_LEFT, 3000);
    noisy.timeLimit = 10000000;
    noisy.passCost = 4;  // a replay's passes may take any time: its ticks are the recording's
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        HeadlessScript script;
    };
    HeadlessScript big;
    big.clientWidth = 1280;
    big.clientHeight = 960;
    big.timeLimit = 10000000;
    big.passCost = 4;
    HeadlessScript odd;
    odd.clientWidth = 999;
    odd.clientHeight = 501;
    odd.timeLimit = 10000000;
    odd.passCost = 4;
    HeadlessScript plain;
    plain.timeLimit = 10000000;
    plain.passCost = 4;
    const Case cases[] = {
        {"live input", {}, noisy},
        {"1280 x 960", {}, big},
        {"999 x 501", {}, odd},
        {"fullscreen", {"--fullscreen"}, plain},
        {"no window", {"--no-window"}, plain},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--replay", path_};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Outcome r = RunWith(c.script, args);
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, recordedLines_) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

TEST_F(RecordReplay, ARecordingCutShortPlaysTheRunsItHoldsAndSaysWhereItEnds) {
    const std::string whole = ReadAll(path_);
    ASSERT_GT(whole.size(), 200u);
    HeadlessScript plain;
    plain.timeLimit = 10000000;
    plain.passCost = 4;
    const std::string cut = TempPath("cut.qvrec");
    // Cut in the middle of the first run, just after the clear is recorded (inside the Clearing sequence or
    // later), and one byte before the end (the closing mark's block lost, the fourth run unfinished).
    struct Case {
        size_t keep;
        std::string lines;
    };
    const Case cases[] = {
        {whole.size() / 8, "the recording ends during a run\n"},
        {whole.size() - 1, "cleared 00:10.500\ntoo early 00:06.716\nleft 00:01.333\nthe recording ends during a run\n"},
    };
    for (const Case& c : cases) {
        WriteAll(cut, whole.substr(0, c.keep));
        const Outcome r = RunWith(plain, {"--replay", cut, "--no-window"});
        EXPECT_EQ(r.status, 0) << c.keep << ": " << r.err;
        EXPECT_EQ(r.out, c.lines) << c.keep;
    }
    std::remove(cut.c_str());
}

TEST_F(RecordReplay, ADamagedOrForeignRecordingIsRefusedWithStatus2AndAReason) {
    std::string flipped = ReadAll(path_);
    flipped[flipped.size() / 2] ^= 0x10;
    std::string newer = ReadAll(path_);
    newer[4] = 2;
    const std::string bad = TempPath("bad.qvrec");
    struct Case {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {flipped, "a block's check fails"},
        {newer, "header is damaged"},  // the header's check covers its format number
        {"GIF89a", "not a recording"},
        {"", "not a recording"},
    };
    for (const Case& c : cases) {
        WriteAll(bad, c.bytes);
        const Outcome r = RunWith(HeadlessScript(), {"--replay", bad, "--no-window"});
        EXPECT_EQ(r.status, 2) << c.reason;
        EXPECT_EQ(r.out, "") << c.reason;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("quorvane: " + bad + ": ", 0), 0u) << r.err;
    }
    const Outcome missing = RunWith(HeadlessScript(), {"--replay", bad + ".none"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the recording"), std::string::npos) << missing.err;
    std::remove(bad.c_str());
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Files this process writes stop growing at a size, as on a full disk: the write past it fails with EFBIG
// (rather than the signal that would end the program). The test's captured output stays far below it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit saved_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST(RecordingWriteFailure, IsToldOnceWithTheFileAndEndsWithStatus1AndTheFileKeepsWhatItHeld) {
    const std::string path = TempPath("full.qvrec");
    Outcome rec;
    {
        const FileSizeLimit limit(kFullAt);
        rec = RunWith(Session(), {"--record", path});
    }
    // The game went on to the end of the session: every run has its line.
    EXPECT_EQ(rec.status, 1);
    EXPECT_EQ(rec.out, kSessionLines);
    const std::string told = "quorvane: cannot write the recording " + path + ": " + std::strerror(EFBIG);
    EXPECT_EQ(Count(rec.err, told), 1u) << rec.err;
    EXPECT_EQ(Count(rec.err, "\n"), 1u) << rec.err;

    // What it wrote before is a recording cut during the second run.
    EXPECT_LE(ReadAll(path).size(), kFullAt);
    HeadlessScript plain;
    plain.passCost = 4;
    const Outcome replay = RunWith(plain, {"--replay", path, "--no-window"});
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(replay.out, "cleared 00:10.500\nthe recording ends during a run\n");
    std::remove(path.c_str());
}

TEST(RecordingWriteFailure, AFileThatCannotBeWrittenAtAllIsRefusedBeforeTheWindowWithStatus1) {
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {"/dev/full", ENOSPC},                          // opens, refuses the header
        {TempPath("none") + "/session.qvrec", ENOENT},  // does not open
    };
    for (const Case& c : cases) {
        const Outcome r = RunWith(HeadlessScript(), {"--record", c.path});
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.out, "") << c.path;
        EXPECT_EQ(r.err, "quorvane: cannot write the recording " + c.path + ": " + std::strerror(c.error) + "\n");
    }
}

// The recording kept in the tests (tests/data/recordings/clear.qvrec), which the Windows build replays under
// Wine and the installed program without a window: the stage-1 route from the title, Enter on the panel, and
// the window closed on the title.
HeadlessScript KeptClear() {
    HeadlessScript s;
    s.Click(kClickAt, 300, 350);
    stage1::RunRoute(s, stage1::kClearWait);
    const uint32_t enterAt = TickTime(stage1::kClearWait + stage1::kRouteTicks) + 8 * 200 + 1500;
    s.Key(enterAt, VK_RETURN, 150);
    s.Close(enterAt + 1000);
    return s;
}

core::Recording Parsed(const std::string& bytes) {
    core::Recording r;
    std::string why;
    EXPECT_TRUE(core::ParseRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &r, &why)) << why;
    return r;
}

TEST(KeptRecording, IsTheHeadlessRouteAsTheGameRecordsItNowAndReplaysAsTheClear) {
    const std::string made = TempPath("clear.qvrec");
    const Outcome rec = RunWith(KeptClear(), {"--record", made});
    ASSERT_EQ(rec.status, 0) << rec.err;
    EXPECT_EQ(rec.out, "cleared 00:10.500\n");

    const std::string kept = QV_TESTDATA_DIR "/recordings/clear.qvrec";
    const core::Recording now = Parsed(ReadAll(made)), before = Parsed(ReadAll(kept));
    EXPECT_EQ(now.end, core::RecordingEnd::Closed);
    EXPECT_EQ(before.end, core::RecordingEnd::Closed);
    EXPECT_TRUE(now.ticks == before.ticks) << "the game records the route differently now; if that is meant, keep "
                                           << "the new recording: cp " << made << " " << kept;
    HeadlessScript plain;
    plain.passCost = 4;
    const Outcome replay = RunWith(plain, {"--replay", kept, "--no-window"});
    EXPECT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(replay.out, "cleared 00:10.500\n");

    // Made by another version: played, with a word that its rules may differ.
    const std::string bytes = ReadAll(kept);
    const std::string other = TempPath("other.qvrec");
    WriteAll(other, core::RecordingWriter::Header("0.9.0.0") +
                        bytes.substr(core::RecordingWriter::Header(now.gameVersion).size()));
    const Outcome older = RunWith(plain, {"--replay", other, "--no-window"});
    EXPECT_EQ(older.status, 0);
    EXPECT_EQ(older.out, "cleared 00:10.500\n");
    EXPECT_NE(older.err.find("recorded by version 0.9.0.0 of the game; this is " + now.gameVersion), std::string::npos)
        << older.err;
    std::remove(other.c_str());
    if (!HasFailure()) std::remove(made.c_str());
}

}  // namespace
