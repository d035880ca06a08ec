// version_block.h -- the product version of a program's version resource, as --version prints it.
#pragma once

#include <cstddef>
#include <string>

namespace core {

// The fixed part's product version of a version block (the resource's bytes), as "1.0.0.0"; false when the
// bytes hold no fixed part.
bool ProductVersion(const unsigned char* block, size_t size, std::string* out);

}  // namespace core
