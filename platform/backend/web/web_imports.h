// web_imports.h -- the calls into the page's side of the backend (web_library.js).
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

int qv_web_open(const char* titleUtf8, int width, int height);
// Puts the part (x, y, w, h) of width x height pixels, bytes R, G, B, A, on the canvas.
void qv_web_present(const uint32_t* rgba, int width, int height, int x, int y, int w, int h);
int qv_web_visible();
double qv_web_now();
void qv_web_cursor(int* x, int* y);
// Takes the oldest page event as {kind, a, b, c}; 0 when none waits.
int qv_web_next_event(int32_t* out);
void qv_web_poll_pads();
void qv_web_start_pads();
// Give the page its turn: back at its next animation frame, or after ms milliseconds.
void qv_web_next_frame();
void qv_web_wait(int ms);
int qv_web_fullscreen(int on);
int qv_web_is_fullscreen();
void qv_web_set_icon(const uint32_t* argb, int width, int height);
void qv_web_message(const char* captionUtf8, const char* textUtf8);

int qv_web_audio_open();
int qv_web_audio_play(const int16_t* interleaved, size_t frames, int channels, int rate);
void qv_web_audio_stop();
int qv_web_audio_playing();
}
