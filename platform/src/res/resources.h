// resources.h -- the executable's embedded resources, looked up as FindResource/LoadResource would.
#pragma once

#include <win32/types.h>

#include <cstddef>

// One embedded resource. The build generates the table from the resource script (assets/quorvane.rc).
struct QvResourceEntry {
    const char* typeName;  // a string type such as "WAVE"; nullptr for an integer type
    unsigned typeId;       // the integer type (2 bitmap, 16 version) when typeName is nullptr
    unsigned id;           // the integer resource id
    const unsigned char* data;
    size_t size;
};

// The program's table. The platform carries an empty default; a program (or a test) that links a
// table of its own replaces it at link time.
extern "C" const QvResourceEntry* const qv_resource_table;
extern "C" const size_t qv_resource_count;

// type and name are integer resources (MAKEINTRESOURCE) or strings; string types compare without case.
// False when there is no such resource.
namespace res {
bool Find(LPCSTR type, LPCSTR name, const unsigned char** data, size_t* size);
}  // namespace res
