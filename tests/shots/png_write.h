// png_write.h -- writes 0x00RRGGBB pixels as an uncompressed PNG, so screenshots need no image library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
