// ico_read.h -- the images of a Windows icon file (.ico), read as the system's icon loader reads them: 32-bit
// DIBs with alpha, or PNG images, each named by its directory entry.
#pragma once

#include "png.h"

#include <cstdint>
#include <string>
#include <vector>

// Every image of the file, in directory order. On failure returns false and says why.
bool DecodeIco(const std::vector<uint8_t>& file, std::vector<PngPicture>* images, std::string* why);
