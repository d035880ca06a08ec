// tape_input.h -- --record and --replay in the Linux layer: the game's key and pointer queries, and the messages
// it is sent, as the tape (platform/core/tape.h) records or replays them.
#pragma once

#include <windows.h>

#include "backend.h"

namespace user32 {

bool Replaying();
// GetAsyncKeyState in a replay: the recorded buttons. The query that starts a tick hands the game that tick's
// focus and clicks first, or, after the last tick, ends the replay as the recording ends.
SHORT ReplayedKey(int vk);
// GetCursorPos while recording or replaying: the pointer that ends a tick's sample. In a replay, a screen
// position that the game turns into the recorded one.
void TapedPointer(int* x, int* y);
// What the game's window procedure was sent, as a tick's focus and clicks.
void SeenBySendInternal(UINT msg, WPARAM wParam);
// A replay takes nothing from the player but the close box (and the fullscreen keys, which the game never
// sees). True when the event is dropped.
bool ReplayDrops(const BackendEvent& ev);
// The window is being destroyed: a recording gets its closing mark.
void TapeWindowClosed();

}  // namespace user32
