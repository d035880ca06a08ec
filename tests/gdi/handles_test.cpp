// handles_test.cpp -- the handle table's rules, built in this machine's split (handles_test) and in the split of
// 32-bit pointers (handles_narrow_test, where a slot's reuse count and the table itself run out within a test): a
// handle names its object until it leaves and never again, even once its slot names another; no handle is null or
// wider than its split; a slot whose count is spent gives out no handle again; a full table throws.
#include "gdi/handles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

using gdi::Handles;
using gdi::Kind;

// The bits a handle may use: 32 where this test forces the split of 32-bit pointers, else a pointer's. Each
// build has a suite of its own, so that the two programs' cases have names of their own.
#ifdef QV_HANDLE_BITS
constexpr int kBits = QV_HANDLE_BITS;
#define HANDLES GdiHandlesOf32BitPointers
#else
constexpr int kBits = sizeof(void*) * 8;
#define HANDLES GdiHandles
#endif
// Half of them: the most objects live at once, and the most handles one slot gives out.
constexpr uint64_t kHalf = (uint64_t(1) << (kBits / 2)) - 1;

uintptr_t Bits(const void* handle) { return reinterpret_cast<uintptr_t>(handle); }
// In two steps, so that a 64-bit split shifts by less than its width.
bool FitsTheSplit(const void* handle) { return (Bits(handle) >> (kBits - 1) >> 1) == 0; }

// Stand-ins for the objects: the table keeps their addresses and never reads them.
std::vector<char> pool(1 << 17);
void* Object(size_t i) { return &pool[i % pool.size()]; }

bool Names(const void* handle, const void* object, Kind kind) {
    void* o = nullptr;
    Kind k = Kind::Font;
    return Handles::Find(handle, &o, &k) && o == object && k == kind && Handles::Find(handle, kind) == object &&
           Handles::PixelsOf(handle) != nullptr;
}

bool NamesNothing(const void* handle) {
    void* o = nullptr;
    Kind k = Kind::Dc;
    return !Handles::Find(handle, &o, &k) && Handles::Find(handle, Kind::Dc) == nullptr &&
           Handles::Find(handle, Kind::Bitmap) == nullptr && Handles::PixelsOf(handle) == nullptr;
}

TEST(HANDLES, NameTheirObjectAndKindUntilTheyLeave) {
    const uint32_t counted = Handles::Counted();
    const struct {
        Kind kind;
        bool counted;
    } cases[] = {{Kind::Dc, true}, {Kind::Bitmap, true}, {Kind::Pen, false}, {Kind::Brush, true}, {Kind::Font, false}};
    std::vector<void*> handles;
    for (size_t i = 0; i < std::size(cases); ++i) {
        handles.push_back(Handles::Enter(Object(i), cases[i].kind, cases[i].counted));
        EXPECT_EQ(Handles::Find(handles.back(), cases[i].kind == Kind::Pen ? Kind::Brush : Kind::Pen), nullptr)
            << "found as another kind";
    }
    EXPECT_EQ(Handles::Counted(), counted + 3);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(Names(handles[i], Object(i), cases[i].kind)) << i;
    for (void* h : handles) {
        Handles::Leave(h);
        EXPECT_TRUE(NamesNothing(h));
    }
    EXPECT_EQ(Handles::Counted(), counted);
    Handles::Leave(handles[0]);  // twice: ignored, the count stays
    Handles::Leave(nullptr);
    EXPECT_EQ(Handles::Counted(), counted);
}

TEST(HANDLES, LeftHandleNamesNothingOnceItsSlotNamesAnother) {
    const uint32_t counted = Handles::Counted();
    gdi::Surface first, second;
    ASSERT_TRUE(first.Allocate(4, 3, false));
    ASSERT_TRUE(second.Allocate(2, 2, true));
    void* old = Handles::Enter(Object(1), Kind::Dc, true);
    Handles::SetSurface(old, &first);
    Handles::Leave(old);
    // The slot (and the object's memory) is reused at once, as a program that deletes and creates again sees.
    void* now = Handles::Enter(Object(1), Kind::Dc, true);
    Handles::SetSurface(now, &second);
    ASSERT_NE(now, old);
    EXPECT_TRUE(NamesNothing(old));
    EXPECT_TRUE(Names(now, Object(1), Kind::Dc));
    // Calls on the old handle leave the new one alone.
    Handles::SetSurface(old, &first);
    Handles::Leave(old);
    ASSERT_TRUE(Names(now, Object(1), Kind::Dc));
    EXPECT_EQ(Handles::PixelsOf(now)->surface, &second);
    EXPECT_EQ(Handles::Counted(), counted + 1);
    Handles::Leave(now);
    EXPECT_EQ(Handles::Counted(), counted);
}

TEST(HANDLES, NoHandleIsNullOrWiderThanItsSplitAndNoneComesBack) {
    // Many at once, then one slot over and over, as a frame's short-lived brushes and DCs use it.
    std::unordered_set<uintptr_t> seen;
    std::vector<void*> live;
    auto take = [&](void* h) {
        EXPECT_NE(h, nullptr);
        EXPECT_TRUE(FitsTheSplit(h)) << std::hex << Bits(h);
        EXPECT_TRUE(seen.insert(Bits(h)).second) << "handle " << std::hex << Bits(h) << " given out twice";
        return h;
    };
    for (int i = 0; i < 1000; ++i) live.push_back(take(Handles::Enter(Object(i), Kind::Bitmap, false)));
    for (void* h : live) Handles::Leave(h);
    for (int i = 0; i < 5000; ++i) Handles::Leave(take(Handles::Enter(Object(i), Kind::Pen, false)));
    for (uintptr_t h : seen) EXPECT_TRUE(NamesNothing(reinterpret_cast<void*>(h))) << std::hex << h;
}

TEST(HANDLES, ValuesThatAreNoHandleNameNothing) {
    void* h = Handles::Enter(Object(0), Kind::Brush, false);
    const uintptr_t nextReuse = uintptr_t(1) << (kBits / 2);
    std::vector<uintptr_t> others = {
        0,                           // null
        ~uintptr_t(0),               // every bit
        Bits(h) + nextReuse,         // its slot's next handle, not given out yet
        Bits(h) + 1000,              // a slot further on, never used or free
        Bits(h) & ~(nextReuse - 1),  // its reuse count with no slot
        Bits(&pool),                 // an address
    };
    if (kBits < int(sizeof(void*) * 8)) others.push_back(Bits(h) | uintptr_t(2) << (kBits - 1));  // bits past the split
    for (uintptr_t other : others) {
        EXPECT_TRUE(NamesNothing(reinterpret_cast<void*>(other))) << std::hex << other;
        Handles::Leave(reinterpret_cast<void*>(other));
    }
    EXPECT_TRUE(Names(h, Object(0), Kind::Brush));
    Handles::Leave(h);
}

// The limits, reachable with 32-bit handles alone (2^16 objects or reuses of one slot; with 64 bits, 2^32):
// handles_narrow_test has them.
#if defined(QV_HANDLE_BITS) || UINTPTR_MAX == 0xFFFFFFFFu
TEST(HANDLES, SlotWhoseCountIsSpentGivesOutNoHandleAgain) {
    // One object at a time takes the same slot until its count is spent: twice as many as one slot can give
    // spends at least one, and no handle may repeat or outgrow its split on the way.
    std::unordered_set<uintptr_t> seen;
    for (uint64_t i = 0; i < 2 * kHalf + 2; ++i) {
        void* h = Handles::Enter(Object(i), Kind::Dc, true);
        ASSERT_TRUE(FitsTheSplit(h)) << "reuse " << i << ": " << std::hex << Bits(h);
        ASSERT_TRUE(seen.insert(Bits(h)).second) << "reuse " << i << ": " << std::hex << Bits(h) << " came back";
        Handles::Leave(h);
    }
    void* h = Handles::Enter(Object(0), Kind::Dc, true);
    for (uintptr_t old : seen) ASSERT_TRUE(NamesNothing(reinterpret_cast<void*>(old))) << std::hex << old;
    EXPECT_TRUE(Names(h, Object(0), Kind::Dc));
    Handles::Leave(h);
}

TEST(HANDLES, FullTableThrowsBadAllocAndStaysWhole) {
    const uint32_t counted = Handles::Counted();
    std::vector<void*> live;
    bool threw = false;
    while (live.size() <= kHalf) {
        try {
            live.push_back(Handles::Enter(Object(live.size()), Kind::Bitmap, true));
        } catch (const std::bad_alloc&) {
            threw = true;
            break;
        }
    }
    ASSERT_TRUE(threw) << live.size() << " objects live at once";
    // kHalf slots, less the few whose counts the other cases of this program may have spent.
    EXPECT_GT(live.size(), kHalf - 16);
    EXPECT_EQ(Handles::Counted(), counted + live.size()) << "the failed entry was counted";
    // The failure took nothing: every handle still names its object, and one that leaves makes room for one.
    for (size_t i = 0; i < live.size(); ++i) ASSERT_TRUE(Names(live[i], Object(i), Kind::Bitmap)) << i;
    Handles::Leave(live[7]);
    live[7] = Handles::Enter(Object(7), Kind::Bitmap, true);
    EXPECT_THROW(Handles::Enter(Object(0), Kind::Bitmap, true), std::bad_alloc);
    for (void* h : live) {
        EXPECT_TRUE(FitsTheSplit(h)) << std::hex << Bits(h);
        Handles::Leave(h);
    }
    EXPECT_EQ(Handles::Counted(), counted);
}
#endif

}  // namespace
