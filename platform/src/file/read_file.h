// read_file.h -- reading a whole file named by a path, the one way the layer reads any file: never waits.
#pragma once

#include <cstddef>
#include <vector>

enum class FileRead {
    Ok,
    CannotOpen,  // missing, a dangling link, no permission
    NotRegular,  // a folder, a FIFO, a socket or a device: refused without reading (or, for a FIFO, waiting)
    TooLarge,    // over the caller's bound: refused before anything is read
    ReadError
};

const char* FileReadText(FileRead status);

// Reads the regular file at utf8Path into *out. Opening never waits (a FIFO that appears between the check and
// the open is refused, not waited on), interrupted and short reads are resumed, and a file that shrinks while it
// is read yields what it held. At most maxBytes are allocated. On failure *out is empty.
FileRead ReadRegularFile(const char* utf8Path, size_t maxBytes, std::vector<unsigned char>* out);
