// play.cpp -- the play scene (being built: sets its rate; the rules come with the scene work).
#include "play.h"

#include "game.h"

void InitPlay() { InitGameSpeed(FRAMEPERSEC, FRAMESKIP); }
void PlayMain() {}
void PlayDraw() {}
void QuitPlay() {}
