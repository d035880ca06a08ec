// png.h -- the screenshots as PNG files: written deflate-compressed, and read back to compare pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};

// Writes 8-bit RGB; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);

// Reads an 8-bit RGB or RGBA PNG, not interlaced (alpha is dropped). On failure returns false and says why.
bool ReadPng(const std::string& path, PngPicture* out, std::string* why);
