// default_sound.h -- the layer's own default sound, played when a requested sound cannot be found or read.
#pragma once

#include "wave.h"

// A short, soft beep (mono), synthesised once on first use.
const PcmSound& DefaultSound();
