/*
 * Runs the ranking screen: a tab, sect or cultivation toggle changes the selection, RankData is
 * asked for that list, and the widgets are drawn from its cache. If the check sent a request, the
 * handler draws nothing and leaves that to the redraw call InitData registers; if the list is
 * held, Refresh(true) runs at once. Refresh sets the toggles, groups, rows, own position and
 * reward from the same three fields, m_eShowType, m_eSkillType and m_eSectType. InitData has to
 * attach the RankUI first; without it Refresh returns before touching a widget.
 */
#include "Tervalo/Rank/RankLogic.h"

#include <array>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Rank/RankData.h"
#include "Tervalo/Rank/RankInfoItemCtrl.h"
#include "Tervalo/Rank/RankNet.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Reference time kinds of the countdowns and their periods.
constexpr std::int32_t eRT_ResetTime_22 = 40;
constexpr std::int32_t eRT_RankWeekTime = 46;
// 24 * 3600 seconds; the week below is 7 * 86400 = 604800.
constexpr std::int32_t kDaySeconds = 86400;
constexpr std::int32_t kWeekSeconds = 604800;
// The positions that earn the weekly reward.
constexpr std::int32_t kRewardPlaces = 100;

// Show types as plain integers, the form in which m_eShowType is compared and handed to RankData.
// They are not request kinds: level is 3 here but 1 in eTopType.
constexpr std::int32_t kSect = static_cast<std::int32_t>(eRank_Type::eType_Sect);
constexpr std::int32_t kXiuwei = static_cast<std::int32_t>(eRank_Type::eType_Xiuwei);
constexpr std::int32_t kLevel = static_cast<std::int32_t>(eRank_Type::eType_Level);
constexpr std::int32_t kFloor = static_cast<std::int32_t>(eRank_Type::eType_Floor);
constexpr std::int32_t kPaTa = static_cast<std::int32_t>(eRank_Type::eType_PaTa);

using ToggleGetter = stage::CheckToggle* (RankUI::*)() const;
using NodeGetter = stage::SceneNode* (RankUI::*)() const;
using GridGetter = stage::GridLayout* (RankUI::*)() const;
using ButtonGetter = stage::PushButton* (RankUI::*)() const;

// The tabs by show type, the sect toggles by sect and the cultivation
// toggles by type, each from 1.
constexpr std::array<ToggleGetter, 4> kTabs{&RankUI::GetButton_SectObject, &RankUI::GetButton_XiuWeiObject,
                                            &RankUI::GetButton_LevelObject, &RankUI::GetButton_MapLayerObject};
constexpr std::array<ToggleGetter, 7> kSects{&RankUI::GetSectl_1Object, &RankUI::GetSectl_2Object,
                                             &RankUI::GetSectl_3Object, &RankUI::GetSectl_4Object,
                                             &RankUI::GetSectl_5Object, &RankUI::GetSectl_6Object,
                                             &RankUI::GetSectl_7Object};
constexpr std::array<ToggleGetter, 7> kSkills{&RankUI::GetSkill_BojiObject,      &RankUI::GetSkill_KnifeObject,
                                              &RankUI::GetSkill_GunObject,       &RankUI::GetSkill_SwordObject,
                                              &RankUI::GetSkill_QingGongObject,  &RankUI::GetSkill_NeiGongObject,
                                              &RankUI::GetSkill_QiObject};
// The groups by show type 1..5.
constexpr std::array<NodeGetter, 5> kGroups{&RankUI::GetSectRankObject, &RankUI::GetXiuWeiRankObject,
                                            &RankUI::GetLevelRankObject, &RankUI::GetMapLayerRankObject,
                                            &RankUI::GetPaTaLayerRankObject};

// The five lists by show type 1..5: grid, row template and row objects.
struct ListWidgets {
    GridGetter grid;
    ButtonGetter pattern;
    // A pointer to the member that holds the row objects, so that one FillList serves the five
    // lists while each keeps its own rows.
    std::vector<stage::NodeRef> RankLogic::*rows;
};

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void SetToggle(stage::CheckToggle* toggle, bool bOn) {
    if (toggle == nullptr) return;
    toggle->Set(bOn, false);
    UICommon::SetButtonColor(toggle->Node(), bOn, eType_ToggleBtn);
}

// The entries of a sect or cultivation list, looked up at rankings 1 to n.
std::vector<RankLogic::ListRow> ByRanking(const RankData::XiuWeiList* list, std::int32_t eType, bool bXiuWei) {
    std::vector<RankLogic::ListRow> rows;
    if (list == nullptr) return rows;
    // Counting up from 1 gives the rows in ranking order, whereas iterating the map would give
    // them in the order received.
    for (std::int32_t r = 1; r <= list->Count(); ++r) {
        const STop_XiuWei* entry = list->Find(r);
        if (entry == nullptr) continue;
        // The row callback owns a copy of the entry, so it does not depend on the cache's storage
        // when it runs.
        const STop_XiuWei copy = *entry;
        rows.push_back({copy.nRanking, [copy, eType, bXiuWei](RankInfoItemCtrl& cell) {
                            if (bXiuWei)
                                cell.UpdateXiuweData(copy, eType);
                            else
                                cell.UpdateSectData(copy);
                        }});
    }
    return rows;
}

// The rankings held, in the order received; row k (from 1) fills from k.
template <class Map>
std::vector<RankLogic::ListRow> InOrder(const Map& map, void (RankInfoItemCtrl::*fill)(std::int32_t)) {
    std::vector<RankLogic::ListRow> rows;
    std::int32_t k = 0;
    for (const auto& [ranking, entry] : map) {
        // A fresh constant for each pass, captured by value, so the callbacks do not share the
        // running counter. The callback holds just this number; the cell looks the entry up in
        // RankData when it is filled.
        const std::int32_t row = ++k;
        rows.push_back({ranking, [fill, row](RankInfoItemCtrl& cell) { (cell.*fill)(row); }});
    }
    return rows;
}

}  // namespace

void RankLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void RankLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // The calls are handed a Logic and cast it, so they capture nothing and ignore a logic of
    // another class. They are registered before the root is checked; without widgets Refresh and
    // the two time setters do nothing.
    update.SetClockCall(kUpdateRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<RankLogic*>(logic)) screen->UpDateTime();
    });
    update.SetRedrawCall(kUpdateRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<RankLogic*>(logic)) screen->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_RankUI = stage::ComponentRef<RankUI>(RankUI::Attach(*root));
    const RankUI* v = m_RankUI.Get();
    if (v == nullptr) return;
    // The callbacks keep a plain pointer to this object, so it has to live as long as they can be
    // called.
    std::vector<ButtonEvent> buttons{
        {NodeOf(v->GetButton_SectObject()), [this](stage::SceneNode* o) { Button_SectOnCheckBoxChecked(o); }},
        {NodeOf(v->GetButton_XiuWeiObject()), [this](stage::SceneNode* o) { Button_XiuWeiOnCheckBoxChecked(o); }},
        {NodeOf(v->GetButton_LevelObject()), [this](stage::SceneNode* o) { Button_LevelOnCheckBoxChecked(o); }},
        {NodeOf(v->GetButton_MapLayerObject()), [this](stage::SceneNode* o) { Button_MapLayerOnCheckBoxChecked(o); }},
        {NodeOf(v->GetButton_RewardObject()), [this](stage::SceneNode* o) { Button_RewardOnButtonClick(o); }},
        {NodeOf(v->GetButton_WeekRewardObject()), [this](stage::SceneNode* o) { Button_WeekRewardOnButtonClick(o); }},
        {NodeOf(v->GetButton_HelpObject()), [this](stage::SceneNode* o) { Button_HelpOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseTipsObject()), [this](stage::SceneNode* o) { Button_CloseTipsOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseAllObject()), [this](stage::SceneNode* o) { Button_CloseAllOnButtonClick(o); }},
    };
    using Handler = void (RankLogic::*)(stage::SceneNode*);
    // Paired by index with kSects, as kSkillHandlers is with kSkills. Reordering one table without
    // the other would make a toggle select the wrong list.
    static constexpr std::array<Handler, 7> kSectHandlers{
        &RankLogic::Sectl_1OnCheckBoxChecked, &RankLogic::Sectl_2OnCheckBoxChecked,
        &RankLogic::Sectl_3OnCheckBoxChecked, &RankLogic::Sectl_4OnCheckBoxChecked,
        &RankLogic::Sectl_5OnCheckBoxChecked, &RankLogic::Sectl_6OnCheckBoxChecked,
        &RankLogic::Sectl_7OnCheckBoxChecked};
    static constexpr std::array<Handler, 7> kSkillHandlers{
        &RankLogic::Skill_BojiOnButtonClick,     &RankLogic::Skill_KnifeOnButtonClick,
        &RankLogic::Skill_GunOnButtonClick,      &RankLogic::Skill_SwordOnButtonClick,
        &RankLogic::Skill_QingGongOnButtonClick, &RankLogic::Skill_NeiGongOnButtonClick,
        &RankLogic::Skill_QiOnButtonClick};
    // Adds a handler given as a member pointer, which lets the sect and cultivation toggles be
    // registered in loops.
    auto add = [this, &buttons](stage::SceneNode* node, Handler handler) {
        buttons.push_back({node, [this, handler](stage::SceneNode* o) { (this->*handler)(o); }});
    };
    for (std::size_t i = 0; i < kSects.size(); ++i) add(NodeOf((v->*kSects[i])()), kSectHandlers[i]);
    for (std::size_t i = 0; i < kSkills.size(); ++i) add(NodeOf((v->*kSkills[i])()), kSkillHandlers[i]);
    add(NodeOf(v->GetRankInfoItemObject()), &RankLogic::RankInfoItemOnButtonClick);
    add(NodeOf(v->GetXiuWeiRankInfoItemObject()), &RankLogic::XiuWeiRankInfoItemOnButtonClick);
    add(NodeOf(v->GetLevelRankInfoItemObject()), &RankLogic::LevelRankInfoItemOnButtonClick);
    add(NodeOf(v->GetLayerRankInfoItemObject()), &RankLogic::LayerRankInfoItemOnButtonClick);
    RegisterButtons(buttons);
    WidgetNodes::SetActive(NodeOf(v->GetButton_HelpObject()), false);
    // The row templates are hidden because they serve just as patterns to clone; RowObject
    // switches the clones on itself. The groups in this list are shown again by RefreshGroup when
    // their type is selected.
    for (stage::SceneNode* node :
         {NodeOf(v->GetRankInfoItemObject()), NodeOf(v->GetXiuWeiRankInfoItemObject()),
          NodeOf(v->GetLevelRankInfoItemObject()), NodeOf(v->GetLayerRankInfoItemObject()),
          NodeOf(v->GetLabel_WarningObject()), v->GetSectRankObject(), v->GetXiuWeiRankObject(),
          v->GetMapLayerRankObject()}) {
        WidgetNodes::SetActive(node, false);
    }
    ShowHelpInfo(false);
}

void RankLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Showing the screen checks the tower list, whatever the show type is. True means that it was
    // empty and has been requested, so there is nothing to draw yet and the countdowns are left to
    // the clock call.
    if (RankData::GetInstance().CheckTopPaTa()) return;
    Refresh(true);
    UpDateTime();
}

void RankLogic::Refresh(bool bReset) {
    // This check covers the five helpers below, which use the RankUI without testing it again, so
    // they must not be called without it.
    if (m_RankUI.Get() == nullptr) return;
    RefreshBtnShow();
    RefreshGroup();
    RefreshRankInfo(bReset);
    RefreshPlayerInfo();
    RefreshReward();
}

void RankLogic::RefreshBtnShow() {
    const RankUI* v = m_RankUI.Get();
    WidgetNodes::SetActive(v->Getbtn_InfoObject(), false);
    // The tower, show type 5, has no tab in the table, so the four tabs go off while it is
    // selected.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        SetToggle((v->*kTabs[i])(), m_eShowType == static_cast<std::int32_t>(i + 1));
    // Just the toggle row of the current tab is updated; the other keeps its state until its own
    // tab is drawn.
    if (m_eShowType == kSect) {
        for (std::size_t i = 0; i < kSects.size(); ++i)
            SetToggle((v->*kSects[i])(), m_eSectType == static_cast<std::int32_t>(i + 1));
    } else if (m_eShowType == kXiuwei) {
        for (std::size_t i = 0; i < kSkills.size(); ++i)
            SetToggle((v->*kSkills[i])(), m_eSkillType == static_cast<std::int32_t>(i + 1));
    }
}

void RankLogic::RefreshGroup() {
    const RankUI* v = m_RankUI.Get();
    // Going through the five groups switches the previous one off in the same pass that shows the
    // new one.
    for (std::size_t i = 0; i < kGroups.size(); ++i)
        WidgetNodes::SetActive((v->*kGroups[i])(), m_eShowType == static_cast<std::int32_t>(i + 1));
}

void RankLogic::RefreshRankInfo(bool bReset) {
    // FillList uses the show type minus 1 as an array index, so 0 or 6 must not get through.
    if (m_eShowType >= kSect && m_eShowType <= kPaTa) FillList(m_eShowType, bReset);
}

// Returns row i of a list, cloning the template when the list has no such row yet. The index must
// not skip ahead: a new row is appended, so i has to equal rows.size() at that point, as it does
// when FillList counts up from 0.
stage::SceneNode* RankLogic::RowObject(std::vector<stage::NodeRef>& rows, std::size_t i, stage::GridLayout& grid,
                                       stage::SceneNode& pattern) {
    if (i < rows.size()) return rows[i].Get();
    stage::SceneNode* node = stage::World::GetInstance().AddChild(grid.Node(), pattern);
    if (node != nullptr) {
        node->SetActive(true);
        RankInfoItemCtrl* cell = node->GetComponent<RankInfoItemCtrl>();
        if (cell == nullptr) cell = node->AddComponent<RankInfoItemCtrl>();
        // The click is registered when the row is made and not when it is reused, so refilling a
        // list does not add further registrations.
        if (cell != nullptr) RegisterSectBtnOnClick(*cell, *node);
    }
    // A failed clone is stored as an empty reference. Without that placeholder the next row would
    // be stored one index too low. FillList skips the empty row.
    rows.push_back(node != nullptr ? node->Ref() : stage::NodeRef());
    return node;
}

void RankLogic::RegisterSectBtnOnClick(RankInfoItemCtrl& cell, stage::SceneNode& row) {
    // The callback holds a reference and tests it at the click, so it does not rely on a plain
    // pointer to a cell that may be gone.
    stage::ComponentRef<RankInfoItemCtrl> ref(&cell);
    RegisterButtons({{&row, [ref](stage::SceneNode* o) {
                          if (RankInfoItemCtrl* c = ref.Get()) c->RankInfoOnClick(o);
                      }}});
}

// Fills one list from the cache in three steps: collect the entries as a row name and a fill
// callback, write them into the first rows, then hide the rest. Rows are kept for reuse, so after
// 100 entries a list of 40 hides rows 40 to 99 and creates nothing. An empty or unknown list hides
// them all.
void RankLogic::FillList(std::int32_t eShowType, bool bReset) {
    static const std::array<ListWidgets, 5> kLists{{
        {&RankUI::GetGrid_SectRankObject, &RankUI::GetRankInfoItemObject, &RankLogic::m_lstSectObj},
        {&RankUI::GetGrid_XiuWeiRankObject, &RankUI::GetXiuWeiRankInfoItemObject, &RankLogic::m_lstXiuweiObj},
        {&RankUI::GetGrid_LevelRankObject, &RankUI::GetLevelRankInfoItemObject, &RankLogic::m_lstLevelObj},
        {&RankUI::GetGrid_LayerRankObject, &RankUI::GetLayerRankInfoItemObject, &RankLogic::m_lstFloorObj},
        {&RankUI::GetGrid_PaTaLayerRankObject, &RankUI::GetPaTaLayerRankInfoItemObject, &RankLogic::m_lstPaTaObj},
    }};
    const RankUI* v = m_RankUI.Get();
    const ListWidgets& list = kLists[static_cast<std::size_t>(eShowType - 1)];
    stage::GridLayout* grid = (v->*list.grid)();
    stage::SceneNode* pattern = NodeOf((v->*list.pattern)());
    if (grid == nullptr || pattern == nullptr) return;
    // The tower template is not among the nodes InitData hides, so it is hidden here before it is
    // cloned.
    if (eShowType == kPaTa) pattern->SetActive(false);
    const RankData& data = RankData::GetInstance();
    std::vector<ListRow> entries;
    switch (static_cast<eRank_Type>(eShowType)) {
        // The lookup is null for a sect without a list, which ByRanking turns into no rows. The
        // cultivation type passed along is not used by sect rows.
        case eRank_Type::eType_Sect: entries = ByRanking(data.GetTop_SectRank(m_eSectType), m_eSkillType, false); break;
        case eRank_Type::eType_Xiuwei: entries = ByRanking(&data.GetXiuWeiTop(m_eSkillType), m_eSkillType, true); break;
        case eRank_Type::eType_Level: entries = InOrder(data.LevelTop(), &RankInfoItemCtrl::UpdateLevelData); break;
        case eRank_Type::eType_Floor: entries = InOrder(data.FloorTop(), &RankInfoItemCtrl::UpdateFloorData); break;
        // Stands for the tower: RefreshRankInfo lets through 1 to 5, and 1 to 4 are handled above.
        default: entries = InOrder(data.PaTaTop(), &RankInfoItemCtrl::UpdatePaTaData); break;
    }
    std::vector<stage::NodeRef>& rows = this->*list.rows;
    std::size_t i = 0;
    for (const ListRow& entry : entries) {
        // The index advances even if the row turns out null, which keeps entries and rows in step.
        stage::SceneNode* row = RowObject(rows, i++, *grid, *pattern);
        if (row == nullptr) continue;
        row->SetName(std::to_string(entry.name));
        // A reused row may have been hidden by an earlier, shorter fill.
        row->SetActive(true);
        if (RankInfoItemCtrl* cell = row->GetComponent<RankInfoItemCtrl>()) entry.fill(*cell);
    }
    for (std::size_t k = i; k < rows.size(); ++k) WidgetNodes::SetActive(rows[k].Get(), false);
    // The layout runs once the rows are shown or hidden, and the scroll reset comes after it. A
    // redraw call passes false, so new data does not move the list under the player.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void RankLogic::RefreshPlayerInfo() {
    const RankUI* v = m_RankUI.Get();
    const RankData& data = RankData::GetInstance();
    const STopCharData* first = data.GetTopFirst(m_eShowType, m_eSkillType, m_eSectType);
    // The card is copied, so the equipment handlers work on the first player last drawn here and
    // not on whatever the cache holds at the click.
    m_sCurTopChar = first != nullptr ? std::optional<STopCharData>(*first) : std::nullopt;
    const std::int32_t nRank = data.GetMyRank(m_eShowType, m_eSkillType, m_eSectType);
    SetLabel(v->GetLabel_MyRankObject(), nRank > 0 ? std::to_string(nRank) : LogicCommon::TableString(eEnumType_NoRanking));
    // A card with account 0 counts as no first player: the warning is shown although m_sCurTopChar
    // holds the card.
    const bool bHaveTop = m_sCurTopChar && m_sCurTopChar->nAccountID != 0;
    stage::TextLabel* warning = v->GetLabel_WarningObject();
    WidgetNodes::SetActive(NodeOf(warning), !bHaveTop);
    if (!bHaveTop) SetLabel(warning, LogicCommon::TableString(eEnumType_NoTopData));
}

// Tells whether the weekly reward of the selected list can be taken, and sets both outputs on
// every path. Position 57 with a quest count of 0 gives true; the same position with a count of 1
// gives false and bFinish true; position 101 with a count of 0 gives false for both.
bool RankLogic::IsHaveReward(bool& bFinish, std::int32_t& nRank) const {
    const RankData& data = RankData::GetInstance();
    nRank = data.GetMyRank(m_eShowType, m_eSkillType, m_eSectType);
    bFinish = false;
    const std::int32_t nQuestID = data.GetMyRankQuest(m_eShowType, m_eSkillType, m_eSectType);
    // A list without a reward quest has quest id 0. The own position is already set by then, but
    // no reward is reported.
    if (nQuestID < 1) return false;
    const std::int32_t nCount = GameQuestMgr::GetInstance().GetQuestCount(nQuestID);
    bFinish = nCount > 0;
    return nRank >= 1 && nRank <= kRewardPlaces && nCount == 0;
}

void RankLogic::RefreshReward() {
    const RankUI* v = m_RankUI.Get();
    bool bFinish = false;
    std::int32_t nRank = 0;
    const bool bHave = IsHaveReward(bFinish, nRank);
    for (stage::PushButton* button : {v->GetButton_RewardObject(), v->GetButton_WeekRewardObject()}) {
        if (button == nullptr) continue;
        WidgetNodes::SetActive(button->Node(), bHave);
        // IsHaveReward does not return true together with bFinish, so a button that is shown is
        // also enabled.
        button->SetEnabledState(!bFinish);
    }
    stage::TextLabel* money = v->GetLabel_RewardMoneyObject();
    WidgetNodes::SetActive(NodeOf(money), bHave);
    // The amount is looked up just when there is a reward, so the position passed is between 1 and
    // 100.
    if (bHave) SetLabel(money, std::to_string(CommonXML::Instance().GetRankReward(nRank)));
}

void RankLogic::TryGetReward() {
    bool bFinish = false;
    std::int32_t nRank = 0;
    // The result is ignored on purpose: just a reward already taken stops the request here, while
    // an unranked position still goes to the server.
    IsHaveReward(bFinish, nRank);
    if (bFinish) {
        // Without a tips window the message is dropped, but the request is still not sent.
        if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance())
            tips->ShowTips(LogicCommon::TableString(eEnumType_PaTaRewardFinish));
        return;
    }
    // The position is the server's to check.
    const std::int32_t eType = RankData::GetInstance().GetTopRankType(m_eShowType, m_eSkillType, m_eSectType);
    RankNet::Instance().ReqRankReward(eType, m_eSectType);
}

void RankLogic::UpDateTime() {
    std::string strText;
    RoleLogicCommon::CheckReset_Time(eRT_ResetTime_22, kDaySeconds, strText);
    // The daily text has to be shown before the next call reuses the string for the weekly one. It
    // is written just while the screen is shown; the weekly text is written either way.
    if (IsShow()) ShowTime(strText);
    RoleLogicCommon::CheckReset_Time(eRT_RankWeekTime, kWeekSeconds, strText);
    ShowWeekTime(strText);
}

void RankLogic::ShowTime(const std::string& strText) {
    if (const RankUI* v = m_RankUI.Get()) SetLabel(v->GetLabel_RankTimeObject(), strText);
}

void RankLogic::ShowWeekTime(const std::string& strText) {
    if (const RankUI* v = m_RankUI.Get()) SetLabel(v->GetLabel_RankWeekTimeObject(), strText);
}

void RankLogic::ShowHelpInfo(bool bShow) {
    // Tested here because InitData and the help handlers call this directly, outside the check in
    // Refresh.
    const RankUI* v = m_RankUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetPanel_HelpTipsObject(), bShow);
    if (bShow) SetLabel(v->GetLabel_HelpTipsObject(), LogicCommon::TableString(eEnumType_RankHelpTipsInfo));
}

// Takes the result of a CheckTop. True means a request is on its way, and the widgets keep the
// previous selection until the redraw call; false means the list is held and is drawn at once,
// scrolled to its start.
void RankLogic::AfterCheck(bool bRequested) {
    if (!bRequested) Refresh(true);
}

void RankLogic::Button_SectOnCheckBoxChecked(stage::SceneNode*) {
    // The selection is stored before the check, so that a redraw caused by the reply already draws
    // the new list.
    m_eShowType = kSect;
    AfterCheck(RankData::GetInstance().CheckTop(static_cast<std::int32_t>(eTopType::eTopType_Sect), m_eSectType));
}

void RankLogic::Button_XiuWeiOnCheckBoxChecked(stage::SceneNode*) {
    m_eShowType = kXiuwei;
    // This is the overload with three arguments, which takes a screen kind; the other tabs pass a
    // request kind to the one with two. Mixing them up would ask for another list, since 2 is
    // cultivation in one numbering and the first cultivation list in the other.
    AfterCheck(RankData::GetInstance().CheckTop(kXiuwei, m_eSkillType, 0));
}

void RankLogic::Button_LevelOnCheckBoxChecked(stage::SceneNode*) {
    m_eShowType = kLevel;
    AfterCheck(RankData::GetInstance().CheckTop(static_cast<std::int32_t>(eTopType::eTopType_Level), 0));
}

void RankLogic::Button_MapLayerOnCheckBoxChecked(stage::SceneNode*) {
    m_eShowType = kFloor;
    AfterCheck(RankData::GetInstance().CheckTop(static_cast<std::int32_t>(eTopType::eTopType_WuLiang), 0));
}

void RankLogic::SectlOnCheckBoxChecked(std::int32_t eSect) {
    // Just the sect changes; the show type stays, as the sect toggles belong to the sect tab.
    m_eSectType = eSect;
    AfterCheck(RankData::GetInstance().CheckTop(static_cast<std::int32_t>(eTopType::eTopType_Sect), eSect));
}

void RankLogic::SkillOnButtonClick(std::int32_t eSkillType) {
    m_eSkillType = eSkillType;
    // Translates the cultivation type into its request kind first, because the overload with two
    // arguments expects that. The sect is 0, as it plays no part in this list.
    const std::int32_t eTop = RankData::GetInstance().GetTopRankType(kXiuwei, eSkillType, 0);
    AfterCheck(RankData::GetInstance().CheckTop(eTop, 0));
}

void RankLogic::Button_CloseAllOnButtonClick(stage::SceneNode*) {
    // Leaves for the tower screen; without a registry the click has no effect.
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_Rank, eUI_PaTa);
}

void RankLogic::HeroEquip_WeaponOnButtonClick(stage::SceneNode*) {
    // The last argument is the equipment part: 2 here, and 1, 5, 4, 3 and 0 in the handlers below.
    // The pointer goes into m_sCurTopChar, which the next RefreshPlayerInfo overwrites, so it is
    // good for this call and must not be stored.
    if (m_sCurTopChar) RankData::GetInstance().ShowEquipInfo(&*m_sCurTopChar, 2);
}

void RankLogic::HeroEquip_ArmourOnButtonClick(stage::SceneNode*) {
    // Without a card this handler and those below pass null, for which RankData makes no display
    // item.
    RankData::GetInstance().ShowEquipInfo(m_sCurTopChar ? &*m_sCurTopChar : nullptr, 1);
}

void RankLogic::HeroEquip_AccessOnButtonClick(stage::SceneNode*) {
    RankData::GetInstance().ShowEquipInfo(m_sCurTopChar ? &*m_sCurTopChar : nullptr, 5);
}

void RankLogic::HeroEquip_RingOnButtonClick(stage::SceneNode*) {
    RankData::GetInstance().ShowEquipInfo(m_sCurTopChar ? &*m_sCurTopChar : nullptr, 4);
}

void RankLogic::HeroEquip_NecklaceOnButtonClick(stage::SceneNode*) {
    RankData::GetInstance().ShowEquipInfo(m_sCurTopChar ? &*m_sCurTopChar : nullptr, 3);
}

void RankLogic::HeroEquip_ShoeOnButtonClick(stage::SceneNode*) {
    RankData::GetInstance().ShowEquipInfo(m_sCurTopChar ? &*m_sCurTopChar : nullptr, 0);
}
