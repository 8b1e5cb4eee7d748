/*
 * Finds creatures and makes line effects for the world effect manager. Creatures are shown through
 * the single m_view, so a pointer from FindBiology speaks for its creature only until the next
 * successful search.
 */
#include "Tervalo/GameFlow/GameEffectWorld.h"

#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/SkillBullets.h"
#include "Tervalo/GameFlow/GameMain.h"

// The effect manager binds at once, while the creature's manager keeps it.
EffectBiology* GameEffectWorld::FindBiology(std::uint64_t uID) {
    const std::shared_ptr<CBiology> creature = GameMain::GetInstance().FindBiology(uID);
    // A failed search leaves the view as it was.
    if (!creature) return nullptr;
    m_view.Show(*creature);
    return &m_view;
}

std::shared_ptr<EffectObject> GameEffectWorld::MakeLineEffect(std::uint32_t uEffectID,
                                                              std::unique_ptr<EffectData> data,
                                                              std::uint64_t uCasterID, std::uint64_t uTargetID,
                                                              float fDurationTime) {
    // Ownership of the effect data moves on to Make.
    return CPlayer2PlayerLine::Make(uEffectID, std::move(data), uCasterID, uTargetID, fDurationTime);
}
