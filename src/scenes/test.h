// test.h -- the title scene's callbacks.
#pragma once

extern int stageSelect;

void TestInit();
void TestProc();
void TestDraw();
void TestQuit();
