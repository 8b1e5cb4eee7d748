/*
 * Checks Memory::MemSet on vectors of bytes and of a padded struct, comparing each filled vector
 * with one built directly from the fill value. The first test runs both forms of the call over
 * many lengths, the empty vector included. The second expects an exception for a null vector or an
 * unfitting element size.
 */
#include "Utilites/Containers/Memory.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Cell {
    std::int32_t a;
    std::int16_t b;
    std::uint8_t c[5];
    // Compares member by member, so the padding that rounds 11 bytes of members up to a 12-byte
    // Cell can't affect a result.
    bool operator==(const Cell&) const = default;
};

TEST(Memory, FillsEveryElementWhateverTheLength) {
    // Lengths around each block boundary: 32 set singly, then copies of
    // 32, 64, 128 ... (100 = 32 + 32 + 36).
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 64u, 65u, 100u, 128u, 1000u, 4097u}) {
        std::vector<std::uint8_t> bytes(n, 0x11);
        Memory::MemSet(&bytes, 0xC3);
        EXPECT_EQ(bytes, std::vector<std::uint8_t>(n, 0xC3)) << n;

        const Cell fill{-7, 300, {1, 2, 3, 4, 5}};
        std::vector<Cell> cells(n, Cell{0, 0, {}});
        Memory::MemSet(&cells, fill, static_cast<int>(sizeof(Cell)));
        EXPECT_EQ(cells, std::vector<Cell>(n, fill)) << n;
    }
}

TEST(Memory, RefusesAMissingArrayAndAWrongElementSize) {
    EXPECT_THROW(Memory::MemSet(static_cast<std::vector<std::uint8_t>*>(nullptr), 1),
                 stage::ArgumentNullError);
    EXPECT_THROW(Memory::MemSet(static_cast<std::vector<double>*>(nullptr), 1.0, 8),
                 stage::ArgumentNullError);
    std::vector<std::int32_t> ints(40, 5);
    EXPECT_THROW(Memory::MemSet(&ints, 9, 2), stage::ArgumentError);
    EXPECT_THROW(Memory::MemSet(&ints, 9, 8), stage::ArgumentError);
    // A refused call must throw before it writes: all 40 elements are still 5.
    EXPECT_EQ(ints, std::vector<std::int32_t>(40, 5));
}

}  // namespace
