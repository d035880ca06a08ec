// read_file.cpp -- whole-file reads that a hostile folder cannot stall: FIFOs, devices and folders are refused.
#include "read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

const char* FileReadText(FileRead status) {
    switch (status) {
        case FileRead::Ok: return "read";
        case FileRead::CannotOpen: return "cannot open the file";
        case FileRead::NotRegular: return "not a regular file";
        case FileRead::TooLarge: return "file too large";
        case FileRead::ReadError: return "read error";
    }
    return "?";
}

namespace {

FileRead ReadOpen(int fd, size_t maxBytes, std::vector<unsigned char>* out) {
    struct stat st{};
    if (fstat(fd, &st) != 0) return FileRead::ReadError;
    if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return FileRead::TooLarge;
    // Reads of a regular file wait for the disk like any read; only the open had to be kept from waiting.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    out->resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out->size()) {
        const ssize_t n = read(fd, out->data() + got, out->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileRead::ReadError;
        if (n == 0) break;  // the file shrank meanwhile
        got += static_cast<size_t>(n);
    }
    out->resize(got);
    return FileRead::Ok;
}

}  // namespace

FileRead ReadRegularFile(const char* utf8Path, size_t maxBytes, std::vector<unsigned char>* out) {
    out->clear();
    // Looked at before it is opened: opening a device can have effects of its own (a tape rewinds, a modem
    // line rises). The fstat after the open settles what was really opened.
    struct stat st{};
    if (stat(utf8Path, &st) != 0) return FileRead::CannotOpen;
    if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
    int fd;
    do {
        fd = open(utf8Path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return FileRead::CannotOpen;
    const FileRead status = ReadOpen(fd, maxBytes, out);
    close(fd);
    if (status != FileRead::Ok) out->clear();
    return status;
}
