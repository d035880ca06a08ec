// mmsystem.h -- wave sounds: PlaySoundA, one sound at a time, never blocking the caller.
// One contract line per flag; docs/win32-sound.md lists the whole sound subset.
#pragma once

#include "types.h"

// Flags of PlaySoundA, with their Win32 values. A flag not defined here is not supported.
#define SND_SYNC 0x00000000   // Play and wait: not supported (nothing plays, FALSE); the layer never blocks.
#define SND_ASYNC 0x00000001  // Return at once while the sound plays on; required for anything to play.
#define SND_NODEFAULT \
    0x00000002  // A sound that cannot be found or read plays nothing (FALSE) instead of the default beep.
#define SND_MEMORY 0x00000004    // A wave image in memory: not supported on its own (FALSE); part of SND_RESOURCE.
#define SND_LOOP 0x00000008      // Repeat until stopped: not supported (nothing plays, FALSE).
#define SND_NOSTOP 0x00000010    // While a sound still plays, leave it alone and return FALSE.
#define SND_PURGE 0x00000040     // Accepted with a NULL sound (which stops it); FALSE with a named one.
#define SND_FILENAME 0x00020000  // pszSound is a path to a wave file (also the reading when no type flag is given).
#define SND_RESOURCE 0x00040004  // pszSound is a "WAVE" resource name or MAKEINTRESOURCE id of our own module.

// Plays one wave sound, cutting off the one still playing (unless SND_NOSTOP); NULL pszSound stops it (TRUE).
// TRUE when the sound (or, on a miss, the default beep) starts; FALSE when nothing starts: unsupported flags,
// SND_NODEFAULT miss, SND_NOSTOP while playing, or no audio device. hmod is NULL or our module: there is one.
BOOL WINAPI PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);
