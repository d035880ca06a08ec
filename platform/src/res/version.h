// version.h -- the program's version, as its version block (resource type 16, id 1) states it.
#pragma once

#include <string>

// "major.minor.build.revision" from the block's fixed part (the product version); false without a block.
namespace res {
bool ProductVersion(std::string* out);
}  // namespace res
