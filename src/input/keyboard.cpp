// keyboard.cpp -- the button table and its sampling.
#include "keyboard.h"

#include <cstring>

KEYINPUT button[BUTTON_MAX];

namespace {

struct DefaultKey {
    const char* name;
    const char* description;
    int key;
};

const DefaultKey kDefaults[BUTTON_MAX] = {
    {"UP", "jump and up", VK_UP},      {"DOWN", "down", VK_DOWN},     {"LEFT", "move left", VK_LEFT},
    {"RIGHT", "move right", VK_RIGHT}, {"ENTER", "enter", VK_RETURN}, {"ESC", "esc", VK_ESCAPE},
};

}  // namespace

void KeyAssignDefault() {
    std::memset(button, 0, sizeof(button));
    for (int i = 0; i < BUTTON_MAX; ++i) {
        std::strncpy(button[i].name, kDefaults[i].name, sizeof(button[i].name) - 1);
        std::strncpy(button[i].description, kDefaults[i].description, sizeof(button[i].description) - 1);
        button[i].key[0] = kDefaults[i].key;
    }
}

// Key rebinding has no user interface; the defaults are the only binding.
void KeyAssign() {}

void GetKeyInput() {
    for (int i = BT_UP; i <= BT_ESC; ++i) {
        button[i].press_last = button[i].press;
        button[i].press = FALSE;
        for (int k = 0; k < KEY_MAX; ++k) {
            // Only the "down now" bit counts; the "pressed since last query" bit is not used.
            if ((static_cast<unsigned>(GetAsyncKeyState(button[i].key[k])) >> 8) & 0xFF) button[i].press = TRUE;
        }
    }
}
