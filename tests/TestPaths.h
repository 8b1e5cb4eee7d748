// Where a test program finds the source tree, the fixtures and python.
//
// A unit that needs them includes this header and sees only the names; the
// paths themselves are written into one unit of each program when the build
// is configured (test_paths.cpp in the build folder).
// The other units then compile the same in every checkout and build folder,
// and a compiler cache shares them.
#pragma once

namespace tervalo_test_paths {
extern const char* const kSourceDir;
extern const char* const kFixturesDir;
extern const char* const kPython;
}  // namespace tervalo_test_paths

#define TERVALO_SOURCE_DIR (::tervalo_test_paths::kSourceDir)
#define TERVALO_FIXTURES_DIR (::tervalo_test_paths::kFixturesDir)
#define TERVALO_PYTHON (::tervalo_test_paths::kPython)
