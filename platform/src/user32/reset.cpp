// reset.cpp -- returns the USER32 state to that of a fresh process, so one test program can run the game again.
#include "qv_test_reset.h"
#include "run_report.h"
#include "user32_state.h"

void user32::ResetForTests() {
    user32::LayerState() = user32::State();
    core::ReportRuns(nullptr);
    core::Runs() = core::RunLog();
}
