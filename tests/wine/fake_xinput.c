/* fake_xinput.c -- a stand-in xinput1_4.dll for the Windows build's pad run under Wine: pad 0 replays
 * fake_pad.txt, read from the DLL's own folder, on the game's clock from its first XInputGetState on; the
 * other slots are empty. At that first call it writes the time (ms since 1970) to fake_pad.started beside
 * it, so that the test knows when the replay began. Lines: "MS unplugged" or "MS BUTTONS LX LY RX RY" (BUTTONS: "-" or
 * names joined by
 * "+": A B X Y START BACK UP DOWN LEFT RIGHT; sticks as XInput has them, up positive), each from MS on. */
#include <windows.h>
#include <xinput.h>

#include <stdio.h>
#include <string.h>

#define MAX_STEPS 256

struct Step {
    DWORD at;
    BOOL unplugged;
    XINPUT_GAMEPAD pad;
};

static struct Step steps[MAX_STEPS];
static int stepCount = 0;
static BOOL started = FALSE;
static DWORD startedAt = 0;
static char folder[MAX_PATH];

static WORD ButtonsOf(char* names) {
    static const struct {
        const char* name;
        WORD mask;
    } kNames[] = {{"A", XINPUT_GAMEPAD_A},
                  {"B", XINPUT_GAMEPAD_B},
                  {"X", XINPUT_GAMEPAD_X},
                  {"Y", XINPUT_GAMEPAD_Y},
                  {"START", XINPUT_GAMEPAD_START},
                  {"BACK", XINPUT_GAMEPAD_BACK},
                  {"UP", XINPUT_GAMEPAD_DPAD_UP},
                  {"DOWN", XINPUT_GAMEPAD_DPAD_DOWN},
                  {"LEFT", XINPUT_GAMEPAD_DPAD_LEFT},
                  {"RIGHT", XINPUT_GAMEPAD_DPAD_RIGHT}};
    WORD mask = 0;
    for (char* name = strtok(names, "+"); name != NULL; name = strtok(NULL, "+"))
        for (size_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i)
            if (strcmp(name, kNames[i].name) == 0) mask |= kNames[i].mask;
    return mask;
}

static void ReadScript(void) {
    char path[MAX_PATH + 32];
    snprintf(path, sizeof(path), "%s\\fake_pad.txt", folder);
    FILE* f = fopen(path, "r");
    if (f == NULL) return;
    char line[256];
    while (stepCount < MAX_STEPS && fgets(line, sizeof(line), f) != NULL) {
        struct Step* s = &steps[stepCount];
        char buttons[128];
        int lx = 0, ly = 0, rx = 0, ry = 0;
        unsigned long at = 0;
        memset(s, 0, sizeof(*s));
        if (sscanf(line, "%lu", &at) == 1 && strstr(line, "unplugged") != NULL) {
            s->unplugged = TRUE;
        } else if (sscanf(line, "%lu %127s %d %d %d %d", &at, buttons, &lx, &ly, &rx, &ry) == 6) {
            s->pad.wButtons = ButtonsOf(buttons);
            s->pad.sThumbLX = (SHORT)lx;
            s->pad.sThumbLY = (SHORT)ly;
            s->pad.sThumbRX = (SHORT)rx;
            s->pad.sThumbRY = (SHORT)ry;
        } else {
            continue;
        }
        s->at = (DWORD)at;
        ++stepCount;
    }
    fclose(f);
}

BOOL WINAPI DllMain(HINSTANCE dll, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        GetModuleFileNameA(dll, folder, MAX_PATH);
        char* slash = strrchr(folder, '\\');
        if (slash != NULL) *slash = '\0';
        ReadScript();
    }
    return TRUE;
}

__declspec(dllexport) DWORD WINAPI XInputGetState(DWORD user, XINPUT_STATE* state) {
    const DWORD now = timeGetTime();
    if (!started) {
        started = TRUE;
        startedAt = now;
        char path[MAX_PATH + 32];
        snprintf(path, sizeof(path), "%s\\fake_pad.started", folder);
        FILE* f = fopen(path, "w");
        if (f != NULL) {
            /* The moment, in ms since 1970 (the file time counts 100 ns from 1601). */
            FILETIME ft;
            GetSystemTimeAsFileTime(&ft);
            const unsigned long long t = ((unsigned long long)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
            fprintf(f, "%llu\n", t / 10000ULL - 11644473600000ULL);
            fclose(f);
        }
    }
    if (user != 0) return ERROR_DEVICE_NOT_CONNECTED;
    const struct Step* current = NULL;
    for (int i = 0; i < stepCount && steps[i].at <= now - startedAt; ++i) current = &steps[i];
    if (current != NULL && current->unplugged) return ERROR_DEVICE_NOT_CONNECTED;
    memset(state, 0, sizeof(*state));
    state->dwPacketNumber = (DWORD)(current - steps) + 1;
    if (current != NULL) state->Gamepad = current->pad;
    return ERROR_SUCCESS;
}
