// version.cpp -- the product version of the program's own version block (platform/core reads it).
#include "version.h"

#include "resources.h"
#include "version_block.h"

namespace {

constexpr unsigned kVersionType = 16;

}  // namespace

bool res::ProductVersion(std::string* out) {
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!res::Find(MAKEINTRESOURCEA(kVersionType), MAKEINTRESOURCEA(1), &data, &size)) return false;
    return core::ProductVersion(data, size, out);
}
