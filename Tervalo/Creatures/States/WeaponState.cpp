/*
 * Switches the weapon between drawn and sheathed, as a state or during a move. As a state it plays
 * nothing itself and only aims at the state that fits the weapon. During a move TerminalCommand
 * hands over one of two prepared upper-body actions and flips the hold flag.
 */
#include "Tervalo/Creatures/States/WeaponState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"

WeaponState::WeaponState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Weapon;
    // The weapon changes on the upper body over the running legs.
    const auto make = [this](const std::string& strFull) {
        return creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                      .Full(strFull)
                                                      .Upper(GlobleConfig::s_strSwordEnd)
                                                      .CallbackTime(0.2f)
                                                      .Hook(&CBiology::SwarnCallback));
    };
    null2movehold = make(GlobleConfig::s_strWarn);
    movehold2null = make(GlobleConfig::s_strMove);
}

ObjectState::Ptr WeaponState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<WeaponState>(creature);
}

void WeaponState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    // A held weapon leads to Stand, whose check offers the sheathing action; otherwise the aim is
    // BattleIng.
    m_aimStateID = m_obj->holdWeapon() ? StateID_Stand : StateID_BattleIng;
}

void WeaponState::TerminalCommand(StateID FromId) {
    if (FromId != StateID_Move || !m_obj) return;
    // Read once before the switch, so that the action and the new flag both follow from the same
    // old value.
    const bool bHeld = m_obj->holdWeapon();
    m_obj->SyncAction(bHeld ? movehold2null : null2movehold, false, nullptr);
    m_obj->SyncHoldFlag(!bHeld);
}
