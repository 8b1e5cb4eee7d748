#pragma once
// An effect world for tests: records every creature the effect manager asks
// for, and finds none.

#include <cstdint>
#include <memory>
#include <vector>

#include "Tervalo/World/EffectWorld.h"

namespace effecttest {

struct LookupWorld : EffectWorld {
    EffectBiology* FindBiology(std::uint64_t uID) override {
        asked.push_back(uID);
        return nullptr;
    }
    std::shared_ptr<EffectObject> MakeLineEffect(std::uint32_t, std::unique_ptr<EffectData>, std::uint64_t,
                                                 std::uint64_t, float) override {
        return nullptr;
    }
    std::vector<std::uint64_t> asked;
};

}  // namespace effecttest
