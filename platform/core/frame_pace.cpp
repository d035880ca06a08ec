// frame_pace.cpp -- the frame grid of --low-power.
#include "frame_pace.h"

namespace core {

void FramePace::SetRefresh(int hz) {
    periodUs_ = 1000000u / static_cast<uint64_t>(hz > 0 ? hz : 60);
    nextUs_ = 0;
}

void FramePace::Shown(uint64_t nowUs) {
    if (nextUs_ == 0) {  // restarted: the grid starts from this frame
        nextUs_ = nowUs + periodUs_;
        return;
    }
    nextUs_ += periodUs_;
    // A late frame skips to the grid's next slot: starting the grid again from it would leave a gap of up to a
    // whole period, and a pass that takes about a period would then show a frame only every other slot.
    if (nextUs_ <= nowUs) nextUs_ += ((nowUs - nextUs_) / periodUs_ + 1) * periodUs_;
}

void FramePace::BeginRest(uint64_t nowUs, bool unseen) {
    if (restedForUs_ != nextUs_) return;
    for (int i = unseen ? 3 : 1; i > 0; --i) Shown(nowUs);
}

}  // namespace core
