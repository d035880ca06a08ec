// frame_pace.h -- the pace of --low-power: frames keep to the display's grid, one for each frame it shows, and
// the loop rests in between; while nobody can see the window (minimised, hidden or covered, as each platform can
// tell), nothing is shown and the loop wakes only every third frame, for the ticks, which keep up at up to four a
// pass. Each platform reads its own clock and rests its own way.
#pragma once

#include <cstdint>

namespace core {

class FramePace {
public:
    // The display's refresh rate; 0 or less (unknown) counts as 60. The grid starts again at once.
    void SetRefresh(int hz);
    uint64_t PeriodUs() const { return periodUs_; }
    // When the next frame may be shown, in µs of the platform's clock; 0 after a restart.
    uint64_t NextUs() const { return nextUs_; }
    bool Due(uint64_t nowUs) const { return nowUs >= nextUs_; }
    // A frame was shown at `nowUs`: the next may be one period on, on the grid; a late one skips to the grid's
    // next slot after now. After a restart the grid starts from now.
    void Shown(uint64_t nowUs);
    // The next frame may be shown at once (the window was uncovered, or resized).
    void Restart() { nextUs_ = 0; }
    // A rest begins at `nowUs`. A grid point that the last rest woke for and no frame took is over: one slot,
    // or three while the window is unseen. The rest then lasts until Due.
    void BeginRest(uint64_t nowUs, bool unseen);
    // The rest reached the grid point: the frame there is the next pass's to draw.
    void Woke() { restedForUs_ = nextUs_; }

private:
    uint64_t periodUs_ = 1000000 / 60;
    uint64_t nextUs_ = 0;
    uint64_t restedForUs_ = 1;  // the grid point the last rest woke for (1: none)
};

}  // namespace core
