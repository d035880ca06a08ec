// res.cpp -- res::Find: looks a resource up in the program's table, by integer id or by name.
#include "resources.h"

#include <cctype>
#include <cstring>

namespace {

// "#123" names an integer resource, as it does for FindResource.
bool ParseHashNumber(LPCSTR s, unsigned* out) {
    if (s[0] != '#' || s[1] == '\0') return false;
    unsigned v = 0;
    for (const char* p = s + 1; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + static_cast<unsigned>(*p - '0');
        if (v > 0xffff) return false;
    }
    *out = v;
    return true;
}

bool SameTextNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    }
    return *a == *b;
}

bool TypeMatches(const QvResourceEntry& e, LPCSTR type, bool typeIsInt, unsigned typeId) {
    if (typeIsInt) return e.typeName == nullptr && e.typeId == typeId;
    return e.typeName != nullptr && SameTextNoCase(e.typeName, type);
}

}  // namespace

bool res::Find(LPCSTR type, LPCSTR name, const unsigned char** data, size_t* size) {
    unsigned typeId = 0;
    bool typeIsInt = IS_INTRESOURCE(type);
    if (typeIsInt) {
        typeId = LOWORD(type);
    } else if (ParseHashNumber(type, &typeId)) {
        typeIsInt = true;
    }
    // The table holds integer ids only, so a string name matches nothing unless it is "#id".
    unsigned id = 0;
    if (IS_INTRESOURCE(name)) {
        id = LOWORD(name);
    } else if (!ParseHashNumber(name, &id)) {
        return false;
    }
    if (typeIsInt && typeId == 0) return false;
    if (id == 0) return false;
    const QvResourceEntry* table = qv_resource_table;
    for (size_t i = 0; i < qv_resource_count; ++i) {
        const QvResourceEntry& e = table[i];
        if (e.id == id && TypeMatches(e, type, typeIsInt, typeId)) {
            if (data) *data = e.data;
            if (size) *size = e.size;
            return true;
        }
    }
    return false;
}
