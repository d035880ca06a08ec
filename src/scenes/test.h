// test.h -- the title scene's callbacks and the stage number it hands to the play scene.
#pragma once

// The stage the play scene loads; 0 at program start, 1 once the start button was clicked.
extern int stageSelect;

void TestInit();
void TestProc();
void TestDraw();
void TestQuit();
