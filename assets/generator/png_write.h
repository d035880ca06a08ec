// png_write.h -- 0x00RRGGBB (or 0xAARRGGBB) pixels as an uncompressed PNG, so no image library is needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole file; with alpha the top byte of each pixel is its opacity. Empty for a bad size.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& pixels, bool alpha);
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
