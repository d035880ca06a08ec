// web_state.h -- what the web backend's two halves (the frames, the loop's turns) share.
#pragma once

#include <cstdint>
#include <vector>

namespace web {

struct Page {
    bool open = false;
    int width = 0;
    int height = 0;
    bool presented = false;      // a frame was handed over since the page last had its turn
    uint32_t turnEnded = 0;      // Ticks() when the page last gave the loop back
    std::vector<uint32_t> kept;  // the frame on the canvas, as it was handed over (0x00RRGGBB)...
    std::vector<uint32_t> rgba;  // ...and as the canvas took it (bytes R, G, B, A)
};
Page& ThePage();

}  // namespace web
