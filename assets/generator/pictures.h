// pictures.h -- every asset the generator makes, each drawn or synthesised from code alone.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <vector>

namespace qvart {

Canvas TitleBackground();  // 640 x 480
Canvas StartButton();      // 195 x 94
Canvas TitleFlame();       // 110 x 600, four 110 x 150 frames stacked
Canvas PlayerSheet();      // 256 x 256, 32 x 32 cells
Canvas GoalSheet();        // 72 x 64, 18 x 32 cells
Canvas GoalFaces();        // 128 x 64, 32 x 32 cells
Canvas ResultPanel();      // 640 x 480
Canvas StagePicture();     // 3200 x 720
Canvas StageCollision();   // 3200 x 720, black lines on white
Canvas CursorPicture();    // 16 x 16
// The title's fighter, drawn where the title background has him, over whatever c holds.
void DrawFighter(Canvas& c);
// The desktop icon, size x size, 0xAARRGGBB: the fighter's head on a transparent ground.
std::vector<uint32_t> AppIcon(int size);

// The click: a whole RIFF WAVE file, 16-bit stereo PCM at 48 kHz.
std::vector<uint8_t> ClickWave();

}  // namespace qvart
