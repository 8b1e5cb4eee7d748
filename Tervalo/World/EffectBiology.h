#pragma once
// A creature as the world effect manager sees it: it takes bound effects,
// registers their destroy listeners and binds them to the bone the template
// names, now or once its model has loaded. The creatures answer through
// their view (BiologyEffectView), found by the creatures' lookup.

#include <cstdint>
#include <memory>

class BindEffectObject;

class EffectBiology {
public:
    virtual ~EffectBiology() = default;
    virtual std::uint64_t GetUID() const = 0;
    // CBiology.BindEffect: bound to the creature's own model.
    virtual void BindEffect(std::uint32_t uHandle, const std::shared_ptr<BindEffectObject>& effect) = 0;
    // CBiology.PhotoBindEffect: bound to the creature's portrait copy.
    virtual void PhotoBindEffect(std::uint32_t uHandle, const std::shared_ptr<BindEffectObject>& effect) = 0;
};
