/* fifo_lines.h -- the preloaded test libraries' commands: whole lines read, without waiting, from a fifo that the
 * test writes to, each handed to the library's own apply. */
#pragma once

#include <stddef.h>
#include <unistd.h>

struct FifoLines {
    int fd;
    char line[256];
    size_t used;
};

static inline void FifoLinesRead(struct FifoLines* f, void (*apply)(const char* line)) {
    char c;
    while (f->fd >= 0 && read(f->fd, &c, 1) == 1) {
        if (c == '\n') {
            f->line[f->used] = '\0';
            apply(f->line);
            f->used = 0;
        } else if (f->used + 1 < sizeof f->line) {
            f->line[f->used++] = c;
        }
    }
}
