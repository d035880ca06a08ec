// dib_alloc_test.cpp -- refused pictures allocate nothing: the test replaces operator new to watch every allocation.
#include "bmp_builder.h"
#include "image/dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

namespace {

// Plain globals without locking, so they count correctly while a single thread allocates. The flag
// keeps allocations by gtest and the test setup out of the numbers.
bool g_watching = false;
size_t g_largest = 0;
size_t g_count = 0;

// Allocations made by one decode call.
struct Watch {
    // Counters are cleared before the flag goes up, so each Watch starts from zero.
    Watch() {
        g_largest = 0;
        g_count = 0;
        g_watching = true;
    }
    // The counters keep their values after the scope closes, which is where the tests read them.
    ~Watch() { g_watching = false; }
};

// Every form of new and delete below is replaced, so that each allocation is freed by its own kind: a form left
// to the runtime (or to a sanitizer's interceptor) would pair its new with our delete.
void* Allocate(std::size_t n, std::size_t align) noexcept {
    if (g_watching) {
        ++g_count;
        g_largest = std::max(g_largest, n);
    }
    if (n == 0) n = 1;
    if (align <= alignof(std::max_align_t)) return std::malloc(n);
    void* p = nullptr;
    return posix_memalign(&p, align, n) == 0 ? p : nullptr;
}
void* AllocateOrThrow(std::size_t n, std::size_t align) {
    if (void* p = Allocate(n, align)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n, 0); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateOrThrow(n, std::size_t(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, std::size_t(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace bmptest;

TEST(DibAllocation, ReallyBigIsRefusedWithoutAllocating) {
    std::ifstream in(std::string(QV_TESTDATA_DIR) + "/bmpsuite/b/reallybig.bmp", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(file.empty());
    DecodedImage img;
    {
        Watch w;
        EXPECT_FALSE(dib::DecodeFile(file.data(), file.size(), &img));
    }
    EXPECT_EQ(g_count, 0u);
}

// A header inside every limit (64 Mpixels) over a few bytes of data: refused before the pixels are allocated.
TEST(DibAllocation, TruncatedLargePictureIsRefusedWithoutAllocating) {
    for (uint16_t bpp : {1, 8, 24, 32}) {
        Dib d;
        d.width = 32768;
        d.height = 2048;
        d.bpp = bpp;
        // 64 bytes stand in for at least 8 MiB: at 1 bit a row is 4096 bytes, times 2048 rows.
        d.bits.assign(64, 0);
        const Bytes file = BuildFile(d);
        DecodedImage img;
        {
            Watch w;
            EXPECT_FALSE(dib::DecodeFile(file.data(), file.size(), &img)) << bpp;
            // The packed form starts at the info header, so the 14-byte file header is skipped.
            EXPECT_FALSE(dib::DecodePacked(file.data() + 14, file.size() - 14, &img)) << bpp;
        }
        EXPECT_EQ(g_count, 0u) << bpp;
    }
}

// A successful decode makes one allocation: the pixels.
TEST(DibAllocation, DecodeAllocatesOnlyThePixels) {
    Dib d;
    d.width = 100;
    d.height = 30;
    d.bpp = 24;
    // 100 pixels of 3 bytes make 300, already a multiple of 4, so rows need no padding.
    d.bits.assign(size_t(300 * 30), 0x7F);
    const Bytes file = BuildFile(d);
    DecodedImage img;
    {
        Watch w;
        ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
    }
    EXPECT_EQ(g_count, 1u);
    EXPECT_EQ(g_largest, size_t(100 * 30 * 4));
}

}  // namespace
