// soundWinapi.cpp -- the two Sound calls over PlaySoundA (windows.h brings in mmsystem.h with it).
#include <windows.h>

#include "soundWinapi.h"

// Missing or unplayable sounds fall back to the default sound; there is nothing for the game to report.
void Sound(int res) { PlaySoundA(MAKEINTRESOURCEA(res), NULL, SND_RESOURCE | SND_ASYNC); }

void Sound(const char* dir) { PlaySoundA(dir, NULL, SND_FILENAME | SND_ASYNC); }
