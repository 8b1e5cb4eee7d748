/*
 * Carries out story clip commands on the game's scene items and effects. Calls about an actor look
 * it up by id and do nothing when it is not there, so a command may arrive before its actor is
 * made or after it has gone. Animating, moving, stopping and binding an effect also bring a hidden
 * actor into view first. Actors are made from rows of the story table, which also supplies the
 * talk number kept for the name plate.
 */
#include "Tervalo/Story/SceneAnimationLogicInterface.h"

#include <string>

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "ImitatorLib/StateID.h"
#include "Stage/anim/ClipState.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/runtime/TextOps.h"
#include "Tervalo/Creatures/BiologyEffectView.h"
#include "Tervalo/Creatures/CSceneItem.h"
#include "Tervalo/Creatures/CreatureEnums.h"
#include "Tervalo/Creatures/GameSceneItemMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CStoryTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Null when the table is not loaded or has no such row; callers test for it instead of expecting
// every id to be known.
std::shared_ptr<const CStoryPair> StoryRow(std::uint32_t uRow) {
    const auto& stories = CStoryTable::Instance();
    return stories ? stories->GetStoryPair(static_cast<std::int32_t>(uRow)) : nullptr;
}

// Null while the item has no model or the model has no animator, so callers have to test the
// result.
stage::StateAnimator* ModelAnimator(CSceneItem& item) {
    const auto& model = item.GetEntity();
    return model ? model->GetAnimator() : nullptr;
}

void ShowWhenHidden(CSceneItem& item) {
    if (item.IsHide()) item.SetHide(false, true);
}

}  // namespace

void SceneAnimationLogicInterface::CreateCreature(std::uint64_t uID, std::uint32_t uBaseID, std::int32_t type,
                                                  const stage::Vector3& vPosition, const stage::Rotation& q,
                                                  std::uint32_t uSpeed, bool bHide) {
    // Checked before the item is created, so an unknown row leaves no half-made actor behind.
    if (!StoryRow(uBaseID)) return;
    auto item = GameSceneItemMgr::CreateItem(uID, static_cast<eSceneItemType>(type));
    if (!item) return;
    item->StoryID(static_cast<std::int32_t>(uBaseID));
    // Only the low 16 bits of the speed are kept: 65537 becomes 1.
    item->MoveSpeedLevel(static_cast<std::int32_t>(static_cast<std::uint16_t>(uSpeed)));
    item->m_bProcessState = true;
    // The story row, the speed level and the state flag are set before this call, the placing and
    // hiding come after it.
    item->InitConfigureAndChangeModel();
    item->SetRot(q);
    // The story's height is not used: x and z go in as the ground coordinates, so (3, 5, 7)
    // becomes SetPos(3, 7, 0).
    item->SetPos(vPosition.x, vPosition.z, 0.0f);
    if (bHide) item->SetHide(true, true);
    DebugCustom::Log("story actor " + std::to_string(uID) + " made from story row " + std::to_string(uBaseID));
}

void SceneAnimationLogicInterface::DestoryCreature(std::uint64_t uID) {
    auto item = GameSceneItemMgr::Get(uID);
    if (!item) return;
    if (stage::StateAnimator* animator = ModelAnimator(*item); animator && animator->cullingMode != 1)
        animator->cullingMode = 1;
    // The item is only marked here, not taken out of the manager by this method.
    item->beKilled = true;
    DebugCustom::Log("story actor " + std::to_string(uID) + " leaves");
}

void SceneAnimationLogicInterface::PlayAnimation(std::uint64_t uID, const std::string& strAnimationName,
                                                 std::int32_t nPlayCnt, std::int32_t nEffectID) {
    // A count below 1 stops everything, even the showing of a hidden actor.
    if (nPlayCnt < 1) return;
    auto item = GameSceneItemMgr::Get(uID);
    if (!item) return;
    ShowWhenHidden(*item);
    // Opposite of DestoryCreature, which puts the mode to 1.
    if (stage::StateAnimator* animator = ModelAnimator(*item); animator && animator->cullingMode != 0)
        animator->cullingMode = 0;
    // "born" in any letter case only shows the actor and sets its culling mode; no action is sent
    // for it.
    if (stage::ToLowerAscii(strAnimationName) == "born") return;
    auto action = std::make_shared<AnimationAction>();
    action->crosstime = 0.2f;
    // The callback time is the length of the named clip, while the blend into it is fixed at 0.2.
    action->crosstime_callback = item->GetAnimationClipLength(strAnimationName);
    action->strFull(stage::NullableString(strAnimationName));
    action->eType = EAT_full;
    // The clip itself is set to play once; the wanted number of plays goes to SyncAction
    // separately.
    action->eMode = stage::ClipState::kOnce;
    action->playSpeed = 1.0f;
    item->SyncAction(action, nPlayCnt, nEffectID);
}

void SceneAnimationLogicInterface::MoveTo(std::uint64_t uID, const stage::Vector2& vPos) {
    auto item = GameSceneItemMgr::Get(uID);
    if (!item) return;
    ShowWhenHidden(*item);
    // The target is a ground position, so vPos.y is the second ground coordinate and not a height.
    item->MoveToPos(vPos.x, vPos.y, eCM_keyboard, -1, nullptr, false);
}

std::uint32_t SceneAnimationLogicInterface::CreateBindEffect(std::uint64_t uID, std::int32_t nEffectID) {
    auto item = GameSceneItemMgr::Get(uID);
    // 0 stands for no effect when the actor is missing.
    if (!item) return 0;
    ShowWhenHidden(*item);
    BiologyEffectView view(*item);
    return GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(nEffectID), view, 0.0f, 1.0f,
                                                         1.0f);
}

std::uint32_t SceneAnimationLogicInterface::CreateSceneEffect(std::int32_t nEffect, const stage::Vector3& vPos) {
    // The authored height is replaced by the terrain's: (2, 50, 9) over ground at 4 places the
    // effect at (2, 4, 9).
    const stage::Vector3 at{vPos.x, SceneManager::GetTerrainHeight(vPos), vPos.z};
    return GameEffectMgr::GetInstance().CreateEffect(static_cast<std::uint32_t>(nEffect), at,
                                                     stage::Rotation::Identity(), 0.0f);
}

// The hub's showing and hiding of the other screens around a story's screen
// (GameLogicManager.SetUIAllVisible) does nothing in this client.
void SceneAnimationLogicInterface::SetUISystemVisible(bool /*bVisible*/, Logic* /*logicUI*/) {}

void SceneAnimationLogicInterface::DestoryEffect(std::uint32_t nEffect) {
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    if (effects.GetEffect(nEffect) != nullptr) effects.DeleteEffect(nEffect);
}

void SceneAnimationLogicInterface::EndTalk() { HotKeyManager::GetInstance().PassKeyMessage(false); }

void SceneAnimationLogicInterface::StopAnimation(std::uint64_t uCreatureID) {
    auto item = GameSceneItemMgr::Get(uCreatureID);
    if (!item) return;
    ShowWhenHidden(*item);
    // The stand command is pushed before the state is processed, so that the call below finds it
    // waiting.
    item->PushCommand(StateID_Stand);
    ObjectState::ProcessStateDirectly(item);
}

void SceneAnimationLogicInterface::ShowNamePlate(std::int32_t uID) {
    // What is stored is the row's m_nid, not the id passed in. An unknown row leaves the present
    // value as it is.
    if (const auto row = StoryRow(static_cast<std::uint32_t>(uID))) m_nNamePlate_TalkID = row->m_nid;
}

// SceneAnimationClip::OnNextClip calls this after running a command whose m_showplate is off, so
// it has to cope with no plate being up.
void SceneAnimationLogicInterface::HideNamePlate() {
    if (m_nNamePlate_TalkID > 0) m_nNamePlate_TalkID = 0;
}
