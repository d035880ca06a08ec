// play.h -- the play scene's callbacks.
#pragma once

void InitPlay();
void PlayMain();
void PlayDraw();
void QuitPlay();
