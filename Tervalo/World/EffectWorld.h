#pragma once
// What the world effect manager needs of the world: creatures by unique id
// (GameMain.FindBiology) and the creature subsystem's line effect between
// two creatures (CPlayer2PlayerLine), which keeps its ends on their bones.
// The world installs it; without one no creature is found.

#include <cstdint>
#include <memory>

class EffectBiology;
class EffectData;
class EffectObject;

class EffectWorld {
public:
    virtual ~EffectWorld() = default;
    virtual EffectBiology* FindBiology(std::uint64_t uID) = 0;
    // The line effect with its link points set to the two ids.
    virtual std::shared_ptr<EffectObject> MakeLineEffect(std::uint32_t uEffectID, std::unique_ptr<EffectData> data,
                                                         std::uint64_t uCasterID, std::uint64_t uTargetID,
                                                         float fDurationTime) = 0;
};
