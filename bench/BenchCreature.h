#pragma once
// A creature kind for benchmarks: the kind-specific operations of the
// creature base answered neutrally, so a benchmark measures the base.

#include <memory>

#include "Tervalo/Creatures/CBiology.h"

class BenchCreature : public CBiology {
public:
    using CBiology::CBiology;
    void _InitNameModule() override {}
    bool IsDied() override { return false; }
    bool IsNative() override { return true; }
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t) override {}
    void DestoryPhotoObject(std::int32_t) override {}
    float GetPhotoOffset(std::int32_t) override { return 0.0f; }
    float GetPhotoScale(std::int32_t) override { return 1.0f; }
    void OnSeeDamage(float, bool, bool) override {}
};
