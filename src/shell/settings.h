// settings.h -- build-time settings of the game: title, logical resolution and update rate.
#pragma once

#define GAMETITLE "Quorvane엔진dev"
#define STDRESOLUTION_X 640
#define STDRESOLUTION_Y 480
#define RESOLUTION_X 640
#define RESOLUTION_Y 480
#define FRAMEPERSEC 60
#define FRAMESKIP 4
