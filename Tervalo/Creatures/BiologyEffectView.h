#pragma once
// A creature as the world effect manager sees it: its unique id, and bound
// effects handed to its own model or to its portrait copy, where the
// creature registers their destroy listeners and puts them on their bones.
// The view refers to its creature and never keeps it alive: it answers for
// the creature it was last shown while the creature's owner holds it (the
// effect manager hands an effect on at once). Without a creature it answers
// uid 0 and takes nothing.

#include <cstdint>
#include <memory>

#include "Tervalo/World/EffectBiology.h"

class CBiology;

class BiologyEffectView final : public EffectBiology {
public:
    BiologyEffectView() = default;
    explicit BiologyEffectView(CBiology& creature) : m_creature(&creature) {}
    void Show(CBiology& creature) { m_creature = &creature; }

    std::uint64_t GetUID() const override;
    void BindEffect(std::uint32_t uHandle, const std::shared_ptr<BindEffectObject>& effect) override;
    void PhotoBindEffect(std::uint32_t uHandle, const std::shared_ptr<BindEffectObject>& effect) override;

private:
    CBiology* m_creature = nullptr;
};
