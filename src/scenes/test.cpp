// test.cpp -- the title scene (being built: sets its rate; drawing and the start button come with the scene work).
#include "test.h"

#include "game.h"

int stageSelect = 0;

void TestInit() { InitGameSpeed(FRAMEPERSEC, FRAMESKIP); }
void TestProc() {}
void TestDraw() {}
void TestQuit() {}
