/*
 * Opens a shared library by name at run time, takes functions from it into typed pointers, and
 * reports through Complete() and Error() whether all were found.
 */
#include "Stage/runtime/LateLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(LateLibrary, TakesTheFunctionsOfAnOpenedLibrary) {
    stage::LateLibrary so("libc.so.6");
    decltype(&::strlen) length = nullptr;
    so.Take(length, "strlen");
    ASSERT_TRUE(so.Complete()) << so.Error();
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("seven!!"), 7u);
}

TEST(LateLibrary, AMissingLibraryOrFunctionLeavesItIncompleteWithTheReason) {
    stage::LateLibrary missing("libnot-a-library-here.so.9");
    // Starts out non-null, so the null check below proves that Take clears the pointer when it
    // fails.
    decltype(&::strlen) length = &::strlen;
    missing.Take(length, "strlen");
    EXPECT_FALSE(missing.Complete());
    EXPECT_EQ(length, nullptr);
    EXPECT_NE(missing.Error().find("libnot-a-library-here.so.9"), std::string::npos) << missing.Error();

    stage::LateLibrary so("libc.so.6");
    decltype(&::strlen) first = nullptr;
    decltype(&::strlen) absent = &::strlen;
    decltype(&::strlen) after = nullptr;
    so.Take(first, "strlen");
    so.Take(absent, "no_such_function_in_libc");
    so.Take(after, "strlen");
    EXPECT_FALSE(so.Complete());
    EXPECT_EQ(absent, nullptr);
    EXPECT_NE(after, nullptr);  // the rest are still taken
    // A later success neither clears the failure nor replaces its reason.
    EXPECT_EQ(so.Error(), "libc.so.6 has no no_such_function_in_libc");
}

}  // namespace
