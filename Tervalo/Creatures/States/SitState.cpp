/*
 * Seats the creature with an action prepared in the constructor. Entry by aim and entry by command
 * both go through SitDown, so a repeated entry hands over the same record instead of making a new
 * one.
 */
#include "Tervalo/Creatures/States/SitState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"

SitState::SitState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Sit;
    m_restingKind = StateID_Sit;
    // Clamped rather than looped or played once, so that the seated end pose is held.
    toDown = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                    .Full(GlobleConfig::s_strSit)
                                                    .Mode(stage::ClipState::kClampForever)
                                                    .Hook(&CBiology::BattleSync));
    toUp = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                  .Full(GlobleConfig::s_strUp)
                                                  .Mode(stage::ClipState::kOnce)
                                                  .Hook(&CBiology::BattleSync));
}

ObjectState::Ptr SitState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<SitState>(creature);
}

// Without a creature this does nothing, as PlayPose returns first.
void SitState::SitDown() { creature_states::PlayPose(m_obj, toDown); }

void SitState::StartState(float, StateID) { SitDown(); }
void SitState::StartCommand(float, StateID) { SitDown(); }
