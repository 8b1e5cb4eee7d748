/*
 * Drives the weekly reward window from three sides: opening it, the screen updater's redraw and
 * clock calls, and its buttons. The band list is built from the reward table by copying a pattern
 * node, and the copies are kept and reused. The detail panel is filled when it opens, from the
 * position and claim state that the ranking screen reports. InitData must have attached the view
 * first, since the methods that draw return early without it.
 */
#include "Tervalo/Rank/PaTaRewardLogic.h"

#include <string>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Rank/PaTaRewardDetailCtrl.h"
#include "Tervalo/Rank/RankData.h"
#include "Tervalo/Rank/RankKinds.h"
#include "Tervalo/Rank/RankLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CRankRewardTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The weekly ranking reset (kTowerWeekKind) and its period.
constexpr std::int32_t kTowerWeekKind = 46;
// Seven days of 86400 seconds.
constexpr std::int32_t kTowerWeekSeconds = 604800;

// Lets callers pass a view's label straight in, even when the view has none.
void SetRewardLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

std::string TitleText(bool bTaken) {
    return LogicCommon::TableString(bTaken ? eEnumType_GetRewardEnd : eEnumType_CartRewardTitle);
}

}  // namespace

void PaTaRewardLogic::InitLogic(const std::string& strRootName) {
    // The base set-up comes first because InitData asks for the root object and registers buttons
    // on the base.
    Logic::InitLogic(strRootName);
    InitData();
}

void PaTaRewardLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // Neither call captures this window: each gets the screen as an argument and ignores one of
    // another type. A redraw passes false, so the list keeps its scroll position while the player
    // reads it.
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<PaTaRewardLogic*>(logic)) screen->Refresh(false);
    });
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<PaTaRewardLogic*>(logic)) screen->UpDateTime();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // The view has to be stored before the two calls at the end of this method, because without it
    // they return and leave the panels as they are.
    m_PaTaRewardUI = stage::ComponentRef<PaTaRewardUI>(PaTaRewardUI::Attach(*root));
    const PaTaRewardUI* v = m_PaTaRewardUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_CloseTipsObject()), [this](stage::SceneNode* o) { Button_CloseTipsOnButtonClick(o); }},
        {NodeOf(v->GetButton_HelpObject()), [this](stage::SceneNode* o) { Button_HelpOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseAllObject()), [this](stage::SceneNode* o) { Button_CloseAllOnButtonClick(o); }},
        {NodeOf(v->GetButton_WeekRewardObject()), [this](stage::SceneNode* o) { Button_WeekRewardOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseDetailObject()),
         [this](stage::SceneNode* o) { Button_CloseDetailOnButtonClick(o); }},
        {NodeOf(v->GetButton_WeekRewardOKObject()),
         [this](stage::SceneNode* o) { Button_WeekRewardOKOnButtonClick(o); }},
    });
    ShowHelpTips(false);
    ShowRewardDetail(false);
}

void PaTaRewardLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Hiding ends here; the steps below are for opening. UpDateTime is called directly so that the
    // countdown is filled without waiting for the next clock call.
    if (!bShow) return;
    // Fetches the tower list when it is not held; the window draws at once.
    RankData::GetInstance().CheckTopPaTa();
    RefreshRewardList(true);
    RefreshRewardBtn();
    UpDateTime();
}

void PaTaRewardLogic::Refresh(bool bReset) {
    RefreshRewardList(bReset);
    RefreshRewardBtn();
}

void PaTaRewardLogic::RefreshRewardList(bool bReset) {
    const PaTaRewardUI* v = m_PaTaRewardUI.Get();
    stage::GridLayout* grid = v ? v->GetGrid_PaTaRewardObject() : nullptr;
    stage::SceneNode* pattern = v ? v->GetPaTaRewardDetailObject() : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || pattern == nullptr) return;
    // The pattern is a template and stays hidden, which is why a copy is switched on explicitly.
    pattern->SetActive(false);
    std::size_t i = 0;
    if (const std::shared_ptr<CRankRewardTable>& table = CRankRewardTable::Instance()) {
        for (const auto& band : table->m_lst) {
            // Rows are made only when there are more bands than rows so far. After a pass with 5
            // bands, one with 3 refills rows 0 to 2 and hides rows 3 and 4 below.
            if (i == m_lstPaTaObj.size()) {
                stage::SceneNode* row = stage::World::GetInstance().AddChild(grid->Node(), *pattern);
                if (row != nullptr) {
                    row->SetActive(true);
                    if (row->GetComponent<PaTaRewardDetailCtrl>() == nullptr) row->AddComponent<PaTaRewardDetailCtrl>();
                }
                // A failed copy still takes a place, as an empty reference. Otherwise the index
                // below would run past the end of the vector, and later rows would no longer match
                // their bands.
                m_lstPaTaObj.push_back(row != nullptr ? row->Ref() : stage::NodeRef());
            }
            stage::SceneNode* row = m_lstPaTaObj[i++].Get();
            if (row == nullptr) continue;
            row->SetActive(true);
            if (auto* cell = row->GetComponent<PaTaRewardDetailCtrl>()) cell->UpdateData(band);
        }
    }
    // Starts at the number of bands just drawn, so with no table i is 0 and the whole list is
    // hidden.
    for (std::size_t k = i; k < m_lstPaTaObj.size(); ++k) WidgetNodes::SetActive(m_lstPaTaObj[k].Get(), false);
    // Comes after rows were switched on and off, so that the layout is done for the final set.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

bool PaTaRewardLogic::RewardTaken(std::int32_t& nRank) {
    bool bFinish = false;
    // Without a ranking screen the caller sees no position and a reward not taken.
    nRank = 0;
    if (const RankLogic* rank = RankLogic::GetInstance()) rank->IsHaveReward(bFinish, nRank);
    return bFinish;
}

void PaTaRewardLogic::RefreshRewardBtn() {
    const PaTaRewardUI* v = m_PaTaRewardUI.Get();
    if (v == nullptr) return;
    std::int32_t nRank = 0;
    SetRewardLabel(v->GetLabel_RewardBtnTitleObject(), TitleText(RewardTaken(nRank)));
}

void PaTaRewardLogic::RefreshDetail() {
    const PaTaRewardUI* v = m_PaTaRewardUI.Get();
    if (v == nullptr) return;
    std::int32_t nRank = 0;
    SetRewardLabel(v->GetLabel_RewardBtnTitleOKObject(), TitleText(RewardTaken(nRank)));
    std::string desc;
    // A position below 1 means the player is not ranked, and a text without a number is used.
    if (nRank < 1) {
        desc = LogicCommon::TableString(eEnumType_NoRewardPaTaHero);
    } else if (!stage::TryFormat(desc, LogicCommon::TableString(eEnumType_RewardPaTaHero), nRank)) {
        DebugCustom::LogError("PaTaRewardLogic: text 1137 is no format for the position");
        // The unformatted text is shown rather than an empty description.
        desc = LogicCommon::TableString(eEnumType_RewardPaTaHero);
    }
    SetRewardLabel(v->GetLabel_DetailDescObject(), desc);
    stage::SceneNode* cur = v->GetCurPaTaRewardDetailObject();
    if (cur == nullptr) return;
    auto* cell = cur->GetComponent<PaTaRewardDetailCtrl>();
    // The node for the own band may come without the cell component, so it is added at the first
    // opening and found again later.
    if (cell == nullptr) cell = cur->AddComponent<PaTaRewardDetailCtrl>();
    if (cell == nullptr) return;
    const std::shared_ptr<CRankRewardTable>& table = CRankRewardTable::Instance();
    // Stays empty without a table or when no band is found for the position. UpdateData then hides
    // the node, which is why it has to be switched on again once a later opening finds a band.
    auto band = table ? table->GetRankRewardByRankID(nRank) : nullptr;
    // Shown again when a band holds the position, after an earlier one did not.
    if (band) cur->SetActive(true);
    cell->UpdateData(std::move(band));
}

void PaTaRewardLogic::UpDateTime() {
    std::string strText;
    // The remaining time is worked out even while the window is hidden; the label is written only
    // while it shows.
    RoleLogicCommon::CheckReset_Time(kTowerWeekKind, kTowerWeekSeconds, strText);
    if (IsShow()) ShowWeekTime(strText);
}

void PaTaRewardLogic::ShowWeekTime(const std::string& strText) {
    if (const PaTaRewardUI* v = m_PaTaRewardUI.Get()) SetRewardLabel(v->GetLabel_RankWeekTimeObject(), strText);
}

void PaTaRewardLogic::ShowHelpTips(bool bShow) {
    const PaTaRewardUI* v = m_PaTaRewardUI.Get();
    if (v == nullptr) return;
    // The text is fetched at each opening and not on closing.
    WidgetNodes::SetActive(v->GetPanel_PaTaRewardHelpTipsObject(), bShow);
    if (bShow) RefreshHelpTips();
}

void PaTaRewardLogic::RefreshHelpTips() {
    if (const PaTaRewardUI* v = m_PaTaRewardUI.Get())
        SetRewardLabel(v->GetLabel_HelpTipsObject(), LogicCommon::TableString(eEnumType_PaTaRewardHelpTips));
}

void PaTaRewardLogic::ShowRewardDetail(bool bShow) {
    const PaTaRewardUI* v = m_PaTaRewardUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetPanel_RewardDetailInfoObject(), bShow);
    if (bShow) RefreshDetail();
}

void PaTaRewardLogic::Button_WeekRewardOKOnButtonClick(stage::SceneNode*) {
    RankLogic* rank = RankLogic::GetInstance();
    if (rank == nullptr) return;
    // The claim goes to whichever list the ranking screen has selected, so the tower list is
    // selected before it is made.
    rank->SetShowType(static_cast<std::int32_t>(eRank_Type::eType_PaTa));
    rank->TryGetReward();
}
