// window_messages_test.cpp -- what reaches a window procedure when the window is created, shown, minimised,
// restored, resized and closed, with the parameters the system gives them.
#include "message_record.h"
#include "test_window.h"

#include <string>

using namespace user32test;

namespace {

// Drives one window through creation, showing, minimising, restoring, resizing and closing, and
// checks the messages its procedure received against the parameters expected for each step. The
// fixture opens a fresh 640 x 480 window per test with RecordingProc, which appends to the shared
// record that the tests read back through Only and Trace. A test triggers a step through testwin,
// pumps so that queued messages are dispatched, then inspects the record, so clearing it at the
// right moment decides which messages count. A separate test registers window classes directly,
// without the fixture's window.
class WindowMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the window opens, because WM_CREATE arrives inside Open and the creation
        // test reads it from the record.
        Record().clear();
        hwnd_ = testwin::Open(640, 480, RecordingProc);
        ASSERT_NE(hwnd_, nullptr);
    }
    // Leaves the window shown and the record empty, so that the activation and size messages of
    // the first show are not counted as results of the step under test.
    void Show() {
        ShowWindow(hwnd_, SW_SHOW);
        Pump();
        Record().clear();
    }
    void TearDown() override { testwin::Close(); }
    HWND hwnd_ = nullptr;
};

TEST_F(WindowMessages, CreationSendsWmCreateBeforeReturningAndShowingActivates) {
    ASSERT_FALSE(Record().empty());
    EXPECT_EQ(Record()[0].message, static_cast<UINT>(WM_CREATE)) << Record()[0];
    EXPECT_TRUE(Record()[0].sent);
    EXPECT_TRUE(Only(WM_ACTIVATE).empty()) << "a window that is not shown is not active";

    Record().clear();
    // No pump follows: both messages must arrive inside ShowWindow itself, which the check of the
    // sent flag below confirms.
    ShowWindow(hwnd_, SW_SHOW);
    // The first show activates, then reports the size.
    ASSERT_EQ(Record().size(), 2u) << Trace();
    EXPECT_EQ(Record()[0].message, static_cast<UINT>(WM_ACTIVATE));
    // The whole wParam is compared, so this covers the low word (the activation state) and a zero
    // high word (not minimised) at once.
    EXPECT_EQ(Record()[0].wParam, static_cast<WPARAM>(WA_ACTIVE)) << "activated, and not minimised";
    EXPECT_EQ(Record()[1].message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(Record()[1].wParam, static_cast<WPARAM>(SIZE_RESTORED));
    EXPECT_EQ(Record()[1].lParam, MAKELPARAM(640, 480));
    for (const Seen& m : Record()) EXPECT_TRUE(m.sent) << m;
    RECT r;
    ASSERT_TRUE(GetClientRect(hwnd_, &r));
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);

    Record().clear();
    ShowWindow(hwnd_, SW_SHOW);
    Pump();
    EXPECT_TRUE(Record().empty()) << "showing a shown window changes nothing: " << Trace();
}

// Every WM_ACTIVATE's high word tells whether the window was minimised when it came: after a WM_SIZE with
// SIZE_MINIMIZED and before the next one that is not. "" when that holds.
std::string ActivationsCarryTheMinimisedState() {
    bool minimised = false;
    for (const Seen& s : Record()) {
        if (s.message == WM_SIZE) minimised = s.wParam == SIZE_MINIMIZED;
        // For example, wParam 0x00010001 has a high word of 1 and fits only while the last WM_SIZE
        // was SIZE_MINIMIZED; the same value after a restored size returns the trace.
        if (s.message == WM_ACTIVATE && (HIWORD(s.wParam) != 0) != minimised) return Trace();
    }
    return "";
}

TEST_F(WindowMessages, MinimisingAndRestoringReportTheStateInWmSizeAndWmActivate) {
    Show();
    testwin::Minimise();
    Pump();
    std::vector<Seen> size = Only(WM_SIZE);
    ASSERT_EQ(size.size(), 1u) << Trace();
    EXPECT_EQ(size[0].wParam, static_cast<WPARAM>(SIZE_MINIMIZED)) << size[0];
    EXPECT_EQ(size[0].lParam, 0) << "a minimised window has no client area";
    EXPECT_TRUE(size[0].sent);
    // Passes with no WM_ACTIVATE at all; any that do come must be deactivations.
    for (const Seen& a : Only(WM_ACTIVATE)) EXPECT_EQ(LOWORD(a.wParam), WA_INACTIVE) << Trace();
    RECT r;
    ASSERT_TRUE(GetClientRect(hwnd_, &r));
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.bottom, 0);

    testwin::Restore();
    Pump();
    // The record was not cleared after minimising, so index 1 is the restore's WM_SIZE, and the
    // activation check below sees both halves in order.
    size = Only(WM_SIZE);
    ASSERT_EQ(size.size(), 2u) << Trace();
    EXPECT_EQ(size[1].wParam, static_cast<WPARAM>(SIZE_RESTORED)) << size[1];
    EXPECT_EQ(size[1].lParam, MAKELPARAM(640, 480)) << size[1];
    const std::vector<Seen> act = Only(WM_ACTIVATE);
    ASSERT_FALSE(act.empty()) << "restoring activates: " << Trace();
    EXPECT_NE(LOWORD(act.back().wParam), WA_INACTIVE) << Trace();
    EXPECT_EQ(ActivationsCarryTheMinimisedState(), "");
    ASSERT_TRUE(GetClientRect(hwnd_, &r));
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);
}

TEST_F(WindowMessages, ResizingSendsTheNewClientSize) {
    Show();
    // Each size differs from the one before, beginning with the opening 640 x 480, so every step
    // is a real change.
    const struct {
        int w, h;
    } sizes[] = {{800, 600}, {960, 720}, {641, 479}};
    for (const auto& s : sizes) {
        Record().clear();
        testwin::ResizeClient(s.w, s.h);
        Pump();
        const std::vector<Seen> size = Only(WM_SIZE);
        ASSERT_FALSE(size.empty()) << s.w << " x " << s.h;
        EXPECT_EQ(size.back().wParam, static_cast<WPARAM>(SIZE_RESTORED)) << size.back();
        EXPECT_EQ(size.back().lParam, MAKELPARAM(s.w, s.h)) << size.back();
        EXPECT_TRUE(size.back().sent);
        EXPECT_TRUE(Only(WM_ACTIVATE).empty()) << "resizing keeps the activation";
        RECT r;
        ASSERT_TRUE(GetClientRect(hwnd_, &r));
        EXPECT_EQ(r.right, s.w);
        EXPECT_EQ(r.bottom, s.h);
    }
}

TEST_F(WindowMessages, CloseDestroysSynchronouslyAndTheQuitComesLast) {
    Show();
    testwin::RequestClose();
    MSG msg;
    int got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) > 0) Dispatch(msg);
    EXPECT_EQ(got, 0) << "WM_QUIT";
    // The 3 is what RecordingProc passes to PostQuitMessage on WM_DESTROY.
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_EQ(Only(WM_CLOSE).size(), 1u);
    ASSERT_EQ(Only(WM_DESTROY).size(), 1u);
    EXPECT_EQ(Record().back().message, static_cast<UINT>(WM_DESTROY)) << "nothing after the destruction";
    EXPECT_TRUE(Record().back().sent) << "sent by the destruction inside the dispatch of the close";
    RECT r;
    EXPECT_FALSE(GetClientRect(hwnd_, &r)) << "a stale handle is refused, not followed";
    // Only the quit is asked after: the destruction may have uncovered another window of the thread, whose
    // WM_PAINT is then rightly queued.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "never blocks, and the quit was taken";
}

LRESULT CALLBACK NullProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST(WindowClasses, RegistrationChecksTheRecord) {
    testwin::Close();
    WNDCLASSEXA wc = {};
    // The procedure and the name are valid, leaving the size as the only reason for a refusal.
    wc.cbSize = sizeof(wc) - 1;
    wc.lpfnWndProc = NullProc;
    // A name of its own each time, since a process keeps its classes (a repeated run registers again).
    static int run = 0;
    // On the first run these are QvRegistrationTest1 and qvREGISTRATIONtest1, equal except for
    // case.
    const std::string name = "QvRegistrationTest" + std::to_string(++run),
                      other = "qvREGISTRATIONtest" + std::to_string(run);
    wc.lpszClassName = name.c_str();
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "wrong cbSize";
    wc.cbSize = sizeof(wc);
    // Also shows that the refused attempt did not take the name.
    EXPECT_NE(RegisterClassExA(&wc), 0);
    wc.lpszClassName = other.c_str();
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "class names ignore case";
    EXPECT_EQ(CreateWindowExA(0, "QvNoSuchClass", "x", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
