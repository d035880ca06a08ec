// keyboard.h -- six logical buttons sampled from the asynchronous key state once per tick.
#pragma once

#include <windows.h>

#define KEY_MAX 1

struct KEYINPUT {
    char name[32];
    char description[256];
    int key[KEY_MAX];
    BOOL press;
    BOOL press_last;
};

enum ButtonName { BT_UP = 0, BT_DOWN, BT_LEFT, BT_RIGHT, BT_ENTER, BT_ESC, BUTTON_MAX };

extern KEYINPUT button[BUTTON_MAX];

// Held in the latest sample.
#define BT_PRESS(i) (button[BT_##i].press)
// Held in the latest sample and not in the one before: the first tick of a press.
#define BT_CLICK(i) (button[BT_##i].press && !button[BT_##i].press_last)

void KeyAssignDefault();
void KeyAssign();
void GetKeyInput();
