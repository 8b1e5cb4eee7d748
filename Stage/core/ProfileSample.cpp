#include "Stage/core/ProfileSample.h"

#include <array>
#include <cstddef>

namespace stage {
namespace {

struct Sample {
    const char* name = nullptr;
    std::uint64_t entries = 0;
};

// Enough for every named stretch of a frame; names beyond it are not
// counted (a sample never fails the work it measures).
constexpr std::size_t kMaxSamples = 64;

struct Samples {
    std::array<Sample, kMaxSamples> table{};
    std::size_t used = 0;

    Sample* Find(std::string_view name) noexcept {
        for (std::size_t i = 0; i < used; ++i) {
            if (table[i].name == name.data() || std::string_view(table[i].name) == name) return &table[i];
        }
        return nullptr;
    }
};

Samples& All() noexcept {
    static Samples samples;
    return samples;
}

}  // namespace

ProfileSample::ProfileSample(const char* name) noexcept {
    if (name == nullptr) return;
    Samples& all = All();
    Sample* sample = all.Find(name);
    if (sample == nullptr) {
        if (all.used == kMaxSamples) return;
        sample = &all.table[all.used++];
        sample->name = name;
    }
    ++sample->entries;
}

std::uint64_t ProfileSample::Entries(std::string_view name) noexcept {
    const Sample* sample = All().Find(name);
    return sample ? sample->entries : 0;
}

void ProfileSample::Reset() noexcept { All() = Samples{}; }

}  // namespace stage
