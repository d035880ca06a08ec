// default_table.cpp -- the empty resource table that a program's generated table replaces at link time.
// Kept apart from res::Find so that the compiler never sees these values where it reads them.
#include "resources.h"

extern "C" {
__attribute__((weak)) extern const QvResourceEntry* const qv_resource_table = nullptr;
__attribute__((weak)) extern const size_t qv_resource_count = 0;
}
