// title_layout.h -- where the title screen's start button is, on the 640 x 480 screen: the scene places it from
// here, and the real-window tests ask qv_xtool for it, so that both follow one place.
#pragma once

constexpr int kStartButtonX = 300;
constexpr int kStartButtonY = 300;
constexpr int kStartButtonWidth = 195;
constexpr int kStartButtonHeight = 94;
