// fuzz_bmp.cpp -- libFuzzer entry: every input goes through the file decoder and the packed-DIB decoder.
#include "image/dib.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What a caller relies on after a successful decode.
void CheckDecoded(const DecodedImage& img) {
    if (img.width < 1 || img.height < 1 || img.width > 32768 || img.height > 32768) std::abort();
    if (img.pixels.size() != size_t(img.width) * size_t(img.height)) std::abort();
    for (uint32_t p : img.pixels)
        if (p > 0xFFFFFF) std::abort();
}

void Feed(bool (*decode)(const uint8_t*, size_t, DecodedImage*), const uint8_t* data, size_t size) {
    DecodedImage img;
    if (decode(data, size, &img)) CheckDecoded(img);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Feed(dib::DecodeFile, data, size);
    Feed(dib::DecodePacked, data, size);
    // The seeds are files; past their file header they are packed DIBs, which keeps the packed path deep.
    if (size >= 14) Feed(dib::DecodePacked, data + 14, size - 14);
    return 0;
}
