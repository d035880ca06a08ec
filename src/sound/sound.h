// sound.h -- the sound effects as the other units see them.
#pragma once

#include "soundWinapi.h"
