#pragma once
// An effect world that records every creature an effect asks for and finds
// none, so a bound effect's request can be seen without a scene.

#include "Tervalo/World/EffectWorld.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace worldtest {

struct LookupEffectWorld : EffectWorld {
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

}  // namespace worldtest
