/*
 * Builds the achievement screen and keeps its cells in step with AchievementData. InitLogic
 * attaches the view and then wires the close button and the closing animation, which both need it.
 * Showing the screen or a redraw call runs Refeash, which rebuilds the lists and fills the cells
 * by position. Cells are cloned from a hidden template, reused on later passes and switched off
 * when there are too many.
 */
#include "Tervalo/Quests/AchievementLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/AchievementData.h"
#include "Tervalo/Quests/AchievementItemCtrl.h"
#include "Tervalo/Quests/QuestScreenAnim.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CAchievementTable.h"

void AchievementLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback is handed the base screen type, so the cast drops anything that is not this
    // screen. It passes false, which leaves the scroll position alone during a redraw.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<AchievementLogic*>(logic)) screen->Refeash(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_AchievementUI = stage::ComponentRef<AchievementUI>(AchievementUI::Attach(*root));
    const AchievementUI* v = m_AchievementUI.Get();
    if (v == nullptr) return;
    RegisterButtons({{WidgetNodes::NodeOf(v->GetButton_CloseObject()),
                      [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }, PressSlot::OnBtnCloseWindowPress}});
    InitHeroAnim();
    if (stage::SceneNode* tmpl = v->GetAchievementItemObject()) tmpl->SetActive(false);
}

void AchievementLogic::InitHeroAnim() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    const AchievementUI* v = m_AchievementUI.Get();
    stage::SceneNode* panel = v != nullptr ? v->GetAchievementObject() : nullptr;
    m_pHeroAnim =
        stage::ComponentRef<HeroAnim>(questscreens::AttachCloseAnim(*root, panel, HeroAnim::kCloseAchievement));
}

void AchievementLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refeash(true);
}

void AchievementLogic::PlayAchievementAnim(bool bForward) {
    // The flag is written even when the panel or its trigger is missing: true for a backward play,
    // false for a forward one.
    HeroData::GetInstance().m_bIsCloseAchievement = !bForward;
    const AchievementUI* v = m_AchievementUI.Get();
    stage::SceneNode* panel = v != nullptr ? v->GetAchievementObject() : nullptr;
    if (auto* play = panel != nullptr ? panel->GetComponent<stage::PlayAnimationTrigger>() : nullptr) play->Play(bForward);
}

void AchievementLogic::Refeash(bool bReset) {
    const AchievementUI* v = m_AchievementUI.Get();
    stage::SceneNode* tmpl = v != nullptr ? v->GetAchievementItemObject() : nullptr;
    if (tmpl != nullptr) tmpl->SetActive(false);
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_AchievementObject() : nullptr;
    if (grid == nullptr) return;
    AchievementData& data = AchievementData::GetInstance();
    // The lists must be rebuilt before the loop reads them, since claims and counters may have
    // changed since the last pass.
    data.UpdateAchieve(LogicCommon::IsOpenRc());
    const AchievementData::Rows& rows = data.AllInfo();
    std::size_t i = 0;
    // Without a template no cell is filled, i stays 0 and the loop further down hides the cells
    // that are kept.
    for (; i < rows.size() && tmpl != nullptr; ++i) {
        // A slot whose reference gives null gets a new cell in the same place, so cell i goes on
        // showing row i.
        stage::SceneNode* cell = i < m_lstAchieveObj.size() ? m_lstAchieveObj[i].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *tmpl);
            if (cell == nullptr) break;
            // The name comes from the row the cell was created for; a later reuse changes the
            // content but not the name.
            cell->SetName(stage::IntegerToString(rows[i]->m_nID));
            AchievementItemCtrl* item = cell->GetComponent<AchievementItemCtrl>();
            if (item == nullptr) item = cell->AddComponent<AchievementItemCtrl>();
            stage::ComponentRef<AchievementItemCtrl> ref(item);
            if (stage::SceneNode* button = item->GetButton_RewardObj()) {
                // The handler captures a component reference and tests it at the click, so a press
                // does nothing once the reference gives null.
                RegisterButtons({{button, [ref](stage::SceneNode* o) {
                                      if (AchievementItemCtrl* c = ref.Get()) c->Button_RewardOnBtnClick(o);
                                  }}});
            }
            if (i < m_lstAchieveObj.size()) {
                m_lstAchieveObj[i] = stage::NodeRef(cell);
            } else {
                m_lstAchieveObj.push_back(stage::NodeRef(cell));
            }
        }
        cell->SetActive(true);
        if (AchievementItemCtrl* item = cell->GetComponent<AchievementItemCtrl>()) item->UpdateItemInfo(rows[i].get());
    }
    // With 5 cells kept and 3 rows, cells 3 and 4 are switched off but stay in the list for a
    // longer pass.
    for (std::size_t j = i; j < m_lstAchieveObj.size(); ++j) {
        if (stage::SceneNode* extra = m_lstAchieveObj[j].Get()) extra->SetActive(false);
    }
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void AchievementLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    LogicCommonNet::IsLock(false);
    if (HeroAnim* anim = m_pHeroAnim.Get()) anim->CloseAchievement();
}
