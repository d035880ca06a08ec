// png.h -- the tests' pictures as PNG files: written deflate-compressed, and read back to compare pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PngPicture {
    int width = 0;
    int height = 0;
    bool alpha = false;            // the file has an alpha channel
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first; opaque (0xFF) without an alpha channel
};

// Writes 8-bit RGB; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);

// Reads an 8-bit RGB or RGBA PNG, not interlaced, from a file or from memory (a PNG inside another file). On
// failure returns false and says why.
bool ReadPng(const std::string& path, PngPicture* out, std::string* why);
bool DecodePng(const uint8_t* data, size_t size, PngPicture* out, std::string* why);
