#include "Utilites/Crypto/Fnv1a.h"

#include <gtest/gtest.h>

namespace {

// The first three are FNV's published vectors; the others hold bytes above
// 0x7f to unsigned values, as the UTF-8 of a seed or widget name has them.
TEST(Fnv1a, KnownValues) {
    static_assert(Fnv1a("") == 0x811c9dc5u);
    static_assert(Fnv1a("a") == 0xe40c292cu);
    static_assert(Fnv1a("foobar") == 0xbf9cf968u);
    EXPECT_EQ(Fnv1a("\xff"), 0x7a0b824eu);
    EXPECT_EQ(Fnv1a("\xe6\xb4\x9e\xe7\xaa\x9f"), 0xc13ed54fu);
}

}  // namespace
