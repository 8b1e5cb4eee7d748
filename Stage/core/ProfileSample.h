#pragma once
// A named profiler sample around a stretch of frame work:
//
//   void GamePetMgr::Update(float t, float dt) {
//       stage::ProfileSample sample("GamePetMgrUpdate");
//       ...
//
// There is no engine profiler to report to here: a sample counts its
// entries by name, so a test or a tool can see that the work ran. It takes
// no time stamps and allocates nothing after a name's first entry. Names are
// string literals (compared by address first, then by text). Main thread.

#include <cstdint>
#include <string_view>

namespace stage {

class ProfileSample {
public:
    explicit ProfileSample(const char* name) noexcept;
    ~ProfileSample() = default;
    ProfileSample(const ProfileSample&) = delete;
    ProfileSample& operator=(const ProfileSample&) = delete;

    // How often a sample of this name was entered; 0 for a name never seen.
    static std::uint64_t Entries(std::string_view name) noexcept;
    // Forgets every count (tests).
    static void Reset() noexcept;
};

}  // namespace stage
