/*
 * Checks the in-out length argument of the compression calls: it goes in as the destination's
 * capacity and comes back as the number of bytes written, and failing calls return a non-zero
 * code.
 */
#include "Stage/net/NetCompression.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stage::NetCompression;

TEST(NetCompression, LengthCellCarriesCapacityInAndCountOut) {
    const std::vector<std::uint8_t> src(5000, 'q');
    std::vector<std::uint8_t> packed(NetCompression::kMaxOutput);
    std::uint64_t cell = packed.size();
    ASSERT_EQ(NetCompression::Compress(packed.data(), &cell, src.data(), src.size()), 0);
    ASSERT_GT(cell, 0u);
    ASSERT_LT(cell, src.size());

    std::vector<std::uint8_t> out(src.size());
    std::uint64_t outCell = out.size();
    // The source length is the count Compress left in the cell; the rest of packed is unused room.
    ASSERT_EQ(NetCompression::UnCompress(out.data(), &outCell, packed.data(), cell), 0);
    EXPECT_EQ(outCell, src.size());
    EXPECT_EQ(out, src);

    // Too small a destination: an error, and the cell keeps its capacity.
    std::uint64_t small = 100;
    EXPECT_NE(NetCompression::UnCompress(out.data(), &small, packed.data(), cell), 0);
    EXPECT_EQ(small, 100u);
}

TEST(NetCompression, RefusesMissingBuffersAndOversizedCapacity) {
    std::uint8_t byte = 0;
    // One past the largest capacity, which must be refused on the number alone.
    std::uint64_t cell = NetCompression::kMaxOutput + 1;
    EXPECT_EQ(NetCompression::UnCompress(&byte, &cell, &byte, 1), NetCompression::kRefused);
    EXPECT_EQ(NetCompression::Compress(&byte, nullptr, &byte, 1), NetCompression::kRefused);
    // Back to a capacity within bounds, so that the null pointer is what the next two calls are
    // refused for.
    cell = 1;
    EXPECT_EQ(NetCompression::Compress(&byte, &cell, nullptr, 10), NetCompression::kRefused);
    EXPECT_EQ(NetCompression::UnCompress(nullptr, &cell, &byte, 1), NetCompression::kRefused);
}

}  // namespace
