// soundWinapi.h -- fire-and-forget wave sounds through the system's wave player.
#pragma once

// Plays the "WAVE" resource res of our own executable; returns at once, cutting off a sound still playing.
void Sound(int res);
// Plays the wave file at the path dir; returns at once, cutting off a sound still playing.
void Sound(const char* dir);
