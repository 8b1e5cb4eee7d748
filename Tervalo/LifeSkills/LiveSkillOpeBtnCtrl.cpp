/*
 * Finds the plot row's buttons among the node's direct children and shows those that fit the
 * plot's state, as the main role's life-skill records report it. Clicks change nothing here: they
 * go with m_nIndex to the life-skill screen, and are dropped when no screen exists. SetIndex has
 * to run before InitData, because both plot lookups use the index.
 */
#include "Tervalo/LifeSkills/LiveSkillOpeBtnCtrl.h"

#include <memory>

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/LifeSkills/GrowEvents.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"

namespace {

constexpr std::int32_t kRowRipeState = 6;

void ShowButton(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

}  // namespace

void LiveSkillOpeBtnCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Button_Get);
    for (auto& b : m_Buttons) v.Visit(b);
    v.Visit(m_Button_Remove);
    v.Visit(m_Label_GrowTime);
}

void LiveSkillOpeBtnCtrl::Bind() {
    // The flag is set only once a node exists, so an earlier call does not use up the one binding.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    for (const auto& child : Node()->Children()) {
        const std::string& name = child->Name();
        if (name == "Button_Get") m_Button_Get = child->Ref();
        else if (name == "Button_Remove") m_Button_Remove = child->Ref();
        else if (name == "Label_GrowTime") m_Label_GrowTime = child->Ref();
        for (const GrowEventRow& row : growevents::kRows) {
            // Events count from 1 and slots from 0: event 3 lands in m_Buttons[2].
            if (name == row.strButton) m_Buttons[static_cast<std::size_t>(row.nEvent - 1)] = child->Ref();
        }
    }
}

stage::SceneNode* LiveSkillOpeBtnCtrl::GetEventButton(std::int32_t type) const {
    return type >= 1 && type <= 5 ? m_Buttons[static_cast<std::size_t>(type - 1)].Get() : nullptr;
}

void LiveSkillOpeBtnCtrl::InitData() {
    Bind();
    // Without a main role both stay 0, which hides all five event buttons and the harvest button.
    std::int32_t nEvent = 0;
    std::int32_t nState = 0;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        MainRoleLiveSkillOps ops(*role);
        nEvent = ops.GetGrowEventID(m_nIndex);
        nState = ops.GetGrowState(m_nIndex);
    }
    for (std::int32_t type = 1; type <= 5; ++type) ShowButton(GetEventButton(type), nEvent == type);
    ShowButton(m_Button_Get.Get(), nState == kRowRipeState && nEvent == 0);
}

// Only hides: the harvest button does not take the free place until InitData runs again.
void LiveSkillOpeBtnCtrl::SetGrowOpeBtn(std::int32_t type) { ShowButton(GetEventButton(type), false); }

void LiveSkillOpeBtnCtrl::SetShowTime(bool bShow) { ShowButton(m_Label_GrowTime.Get(), bShow); }

void LiveSkillOpeBtnCtrl::ShowTime(const std::string& strTime) {
    stage::SceneNode* node = m_Label_GrowTime.Get();
    // A hidden label keeps its old text, so SetShowTime(true) has to come before ShowTime.
    if (node == nullptr || !node->ActiveSelf()) return;
    if (auto* label = node->GetComponent<stage::TextLabel>()) label->SetText(strTime);
}

void LiveSkillOpeBtnCtrl::StartGrowOpe(std::int32_t type) {
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->StartGrowOpe(m_nIndex, type);
}

void LiveSkillOpeBtnCtrl::StartPlayShouHuoAnim() {
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->StartPlayShouHuoAnim(m_nIndex);
}

void LiveSkillOpeBtnCtrl::Button_RemoveOnButtonClick(stage::SceneNode* /*obj*/) {
    if (LiveSkillLogic* screen = LiveSkillLogic::GetInstance()) screen->StartRemoveGrow(m_nIndex);
}
