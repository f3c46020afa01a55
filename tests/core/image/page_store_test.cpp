#include "core/image/allocation.h"
#include "core/image/page_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/resource.h>
#include <vector>

namespace vlx {
namespace {

constexpr size_t mebibyte = size_t(1) << 20;
constexpr size_t largePage = PageStore::largePageBytes;

class PageStoreTest : public testing::Test {
protected:
    PageStoreTest() { PageStore::keepFreedPages(true); }
    ~PageStoreTest() override { PageStore::keepFreedPages(false); }

    /// A buffer of `bytes` from the store with every byte set to `value`.
    static uint8_t* filled(size_t bytes, uint8_t value)
    {
        uint8_t* buffer = PageStore::take(bytes);
        EXPECT_NE(buffer, nullptr);
        if (buffer)
            std::memset(buffer, value, bytes);
        return buffer;
    }

    /// The first byte of every large page of the buffer: fresh pages read 0, those of a freed buffer its value.
    static std::vector<int> pageValues(const uint8_t* buffer, size_t bytes)
    {
        std::vector<int> values;
        for (size_t offset = 0; offset < bytes; offset += largePage)
            values.push_back(buffer[offset]);
        return values;
    }
};

/// The page faults that the calling thread has taken so far.
long faultsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

TEST_F(PageStoreTest, AFreedBufferComesBackWithItsPagesWhichTakeNoFaults)
{
    const size_t bytes = 32 * mebibyte + 5000;
    long before = faultsSoFar();
    uint8_t* first = filled(bytes, 7);
    const long freshFaults = faultsSoFar() - before;
    ASSERT_TRUE(PageStore::give(first));
    EXPECT_GE(PageStore::keptBytes(), int64_t(bytes));

    uint8_t* second = PageStore::take(bytes);
    EXPECT_EQ(PageStore::keptBytes(), 0);
    EXPECT_EQ(second[0], 7);
    EXPECT_EQ(second[bytes - 1], 7);
    before = faultsSoFar();
    std::memset(second, 9, bytes);
    EXPECT_LT(4 * (faultsSoFar() - before), freshFaults);
    EXPECT_TRUE(PageStore::give(second));
}

TEST_F(PageStoreTest, BuffersOfOtherSizesMakeUpALargerOneAndFreshPagesOnlyTheRest)
{
    // Freed buffers of 6 MiB, and one with a few small pages beyond its large ones, which cannot move onto a large
    // page and go back.
    const size_t smallPages = 4 * PageStore::smallPageBytes;
    std::vector<uint8_t*> freed;
    for (uint8_t value = 1; value <= 3; ++value)
        freed.push_back(filled(6 * mebibyte, value));
    freed.push_back(filled(2 * largePage + smallPages - 100, 4));
    for (uint8_t* buffer : freed)
        ASSERT_TRUE(PageStore::give(buffer));

    // 22 MiB kept: 16 of them make up a buffer whole, and what remains of a freed one stays kept.
    uint8_t* whole = PageStore::take(16 * mebibyte);
    for (const int value : pageValues(whole, 16 * mebibyte))
        EXPECT_NE(value, 0);
    EXPECT_EQ(PageStore::keptBytes(), int64_t(2 * mebibyte + 2 * largePage + smallPages));

    // Too little is kept for the next: it takes all of it, large pages only, and fresh pages besides.
    uint8_t* partly = PageStore::take(24 * mebibyte);
    const std::vector<int> values = pageValues(partly, 24 * mebibyte);
    EXPECT_EQ(std::ranges::count_if(values, [](int value) { return value != 0; }), 3);
    EXPECT_EQ(PageStore::keptBytes(), 0);

    for (uint8_t* buffer : {whole, partly})
        EXPECT_TRUE(PageStore::give(buffer));
}

TEST_F(PageStoreTest, TrimmingGivesBackTheSmallestSegmentsFirstAndCutsTheNextToSize)
{
    for (const size_t bytes : {4 * mebibyte, 8 * mebibyte, 16 * mebibyte})
        ASSERT_TRUE(PageStore::give(filled(bytes, uint8_t(bytes / mebibyte))));
    PageStore::trimKept(int64_t(10 * mebibyte));
    EXPECT_EQ(PageStore::keptBytes(), int64_t(10 * mebibyte));

    uint8_t* buffer = PageStore::take(10 * mebibyte);
    for (const int value : pageValues(buffer, 10 * mebibyte))
        EXPECT_EQ(value, 16);
    PageStore::give(buffer);
    PageStore::release();
    EXPECT_EQ(PageStore::keptBytes(), 0);
}

TEST_F(PageStoreTest, UnlessToldToKeepThemFreedPagesGoBackAtOnce)
{
    PageStore::give(filled(8 * mebibyte, 1));
    PageStore::keepFreedPages(false);
    EXPECT_EQ(PageStore::keptBytes(), 0);
    PageStore::give(filled(8 * mebibyte, 1));
    EXPECT_EQ(PageStore::keptBytes(), 0);
    uint8_t* fresh = PageStore::take(8 * mebibyte);
    EXPECT_EQ(std::ranges::count(pageValues(fresh, 8 * mebibyte), 0), 4);
    PageStore::give(fresh);
}

TEST_F(PageStoreTest, LargePixelBuffersUseTheStoreAndTheHeapsTheRest)
{
    PixelBuffer large = allocatePixels(PageStore::smallest);
    EXPECT_EQ(PageStore::capacity(large.get()), PageStore::smallest);
    std::memset(large.get(), 3, PageStore::smallest);
    large.reset();
    EXPECT_EQ(PageStore::keptBytes(), int64_t(PageStore::smallest));

    // A buffer reallocated away from the store keeps its bytes.
    uint8_t* moved = trealloc(allocatePixels(PageStore::smallest).release(), 100);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(PageStore::capacity(moved), 0u);
    EXPECT_EQ(moved[99], 3);
    tfree(moved);
    EXPECT_EQ(PageStore::keptBytes(), int64_t(PageStore::smallest));

    PixelBuffer small = allocatePixels(PageStore::smallest - 1);
    EXPECT_EQ(PageStore::capacity(small.get()), 0u);
    EXPECT_FALSE(PageStore::give(small.get()));
}

} // namespace
} // namespace vlx
