#pragma once
// The game's answers to the world effect manager: creatures are found
// through GameMain.FindBiology (players, monsters, NPCs, pets, then items)
// and answer through the world's effect view of the creature found last,
// and a line between two creatures is the creature subsystem's
// CPlayer2PlayerLine.

#include "Tervalo/Creatures/BiologyEffectView.h"
#include "Tervalo/World/EffectWorld.h"

class GameEffectWorld final : public EffectWorld {
public:
    EffectBiology* FindBiology(std::uint64_t uID) override;
    std::shared_ptr<EffectObject> MakeLineEffect(std::uint32_t uEffectID, std::unique_ptr<EffectData> data,
                                                 std::uint64_t uCasterID, std::uint64_t uTargetID,
                                                 float fDurationTime) override;

private:
    BiologyEffectView m_view;
};
