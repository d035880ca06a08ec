// res_find_test.cpp -- res::Find against a table of this test's own, which replaces the platform's default.
#include "res/resources.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks how res::Find looks up a resource by type and name, each given as an integer, a string or
// a "#number" string. The small arrays are the data of a table that this program links as the
// global resource table, and a hit must hand back a pointer to the very array. One group of cases
// must hit and another must miss, and the last tests cover null outputs and ids wider than 16
// bits.
const unsigned char kWave[] = {'R', 'I', 'F', 'F'};
const unsigned char kBitmap101[] = {40, 0, 0, 0, 1};
const unsigned char kBitmap7[] = {7};
const unsigned char kVersion[] = {1, 2};

// A row has either a type name with type number 0 or a null name with a type number, followed by
// the id, the bytes and their count.
const QvResourceEntry kTable[] = {
    {"WAVE", 0, 101, kWave, sizeof kWave},
    {nullptr, 2, 101, kBitmap101, sizeof kBitmap101},  // same id as the wave, other type
    {nullptr, 2, 7, kBitmap7, sizeof kBitmap7},
    {nullptr, 16, 1, kVersion, sizeof kVersion},
};

}  // namespace

// These two stand outside the unnamed namespace and carry extern "C" because the lookup finds them
// by linking; a const at namespace scope would otherwise default to internal linkage.
extern "C" const QvResourceEntry* const qv_resource_table = kTable;
extern "C" const size_t qv_resource_count = sizeof kTable / sizeof kTable[0];

namespace {

struct FoundCase {
    const char* label;
    LPCSTR type;
    LPCSTR name;
    const unsigned char* data;
    size_t size;
};

TEST(ResFind, FindsByIntegerAndNamedTypes) {
    const FoundCase cases[] = {
        {"integer type, integer id", MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(101), kBitmap101, sizeof kBitmap101},
        {"other id of the same type", MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(7), kBitmap7, sizeof kBitmap7},
        {"version", MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1), kVersion, sizeof kVersion},
        {"named type", "WAVE", MAKEINTRESOURCEA(101), kWave, sizeof kWave},
        {"named type, lower case", "wave", MAKEINTRESOURCEA(101), kWave, sizeof kWave},
        {"named type, mixed case", "wAvE", MAKEINTRESOURCEA(101), kWave, sizeof kWave},
        {"#id name", "WAVE", "#101", kWave, sizeof kWave},
        {"#type", "#2", "#7", kBitmap7, sizeof kBitmap7},
    };
    for (const FoundCase& c : cases) {
        const unsigned char* data = nullptr;
        size_t size = 0;
        EXPECT_TRUE(res::Find(c.type, c.name, &data, &size)) << c.label;
        // Compares addresses, not bytes: the lookup must return the table's own data without
        // copying it.
        EXPECT_EQ(data, c.data) << c.label;
        EXPECT_EQ(size, c.size) << c.label;
    }
}

TEST(ResFind, MissesLeaveTheOutputsAlone) {
    struct Miss {
        const char* label;
        LPCSTR type;
        LPCSTR name;
    };
    // "WAVES" and "WAV" catch a comparison that stops at the shorter string, and "#10a" one that
    // accepts the digits and ignores the rest.
    const Miss cases[] = {
        {"unknown id", MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(102)},
        {"id of another type", MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(1)},
        {"integer type never matches a named one", MAKEINTRESOURCEA(10), MAKEINTRESOURCEA(101)},
        {"named type never matches an integer one", "BITMAP", MAKEINTRESOURCEA(7)},
        {"unknown named type", "WAVES", MAKEINTRESOURCEA(101)},
        {"prefix of a named type", "WAV", MAKEINTRESOURCEA(101)},
        {"string name", "WAVE", "CLICK"},
        {"bare #", "WAVE", "#"},
        {"# with letters", "WAVE", "#10a"},
        {"# beyond 16 bits", "WAVE", "#65637"},  // 65637 & 0xffff would be 101
        {"null type", nullptr, MAKEINTRESOURCEA(101)},
        {"null name", "WAVE", nullptr},
    };
    // Its address belongs to no table entry, and no entry has size 12345, so a miss that writes
    // either output is noticed.
    static const unsigned char sentinel = 0;
    for (const Miss& c : cases) {
        const unsigned char* data = &sentinel;
        size_t size = 12345;
        EXPECT_FALSE(res::Find(c.type, c.name, &data, &size)) << c.label;
        EXPECT_EQ(data, &sentinel) << c.label;
        EXPECT_EQ(size, 12345u) << c.label;
    }
}

TEST(ResFind, OutputsMayBeNull) {
    EXPECT_TRUE(res::Find("WAVE", MAKEINTRESOURCEA(101), nullptr, nullptr));
    size_t size = 0;
    // Each output is optional on its own: the size must still arrive when the data pointer is
    // null.
    EXPECT_TRUE(res::Find(MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(7), nullptr, &size));
    EXPECT_EQ(size, sizeof kBitmap7);
}

// 0x10000 + 7 loses its high word in the macro and arrives as 7, the id of kBitmap7.
TEST(ResFind, IntegerNamesUseTheLowWordOnly) {
    // An integer resource is a pointer value below 0x10000; MAKEINTRESOURCE keeps the low word.
    EXPECT_TRUE(res::Find(MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(0x10000 + 7), nullptr, nullptr));
}

}  // namespace
