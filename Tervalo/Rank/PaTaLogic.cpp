/*
 * Drives the tower screen from a quest counter: with layer N cleared, table row N + 1 supplies the
 * texts, drops and fight. InitData has to run first, since it attaches the view the refresh
 * methods read and registers the updater calls and button handlers. Showing the screen runs a full
 * Refresh; the updater's redraw runs Refresh(false), which skips the effect restart and the scroll
 * reset. A challenge sets two flags and starts the fight, whose callbacks look the screen up
 * again. A win is only reported to PaTaNet; the layer shown moves on when the quest counter does.
 */
#include "Tervalo/Rank/PaTaLogic.h"

#include <string>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Rank/PaTaDropItemCtrl.h"
#include "Tervalo/Rank/PaTaNet.h"
#include "Tervalo/Rank/PaTaRewardLogic.h"
#include "Tervalo/Rank/RankKinds.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Rank/RankLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CPaTaTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The photo stage of the model frame (eRTBG_RoleProperty).
constexpr std::int32_t eRTBG_RoleProperty = 13;

// Without a main role the silver counts as 0, so any positive cost is out of reach.
std::int32_t MainRoleSilver() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSliver() : 0;
}

void SetTowerLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// A missing table and a missing row both come back as null, so callers test only the pointer.
std::shared_ptr<const CPaTaPair> TowerRow(std::int32_t nLayer) {
    const std::shared_ptr<CPaTaTable>& table = CPaTaTable::Instance();
    return table ? table->GetPaTaPair(nLayer) : nullptr;
}

std::shared_ptr<const CMonsterPair> TowerMonster(std::int32_t nMonsterID) {
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    return table ? table->GetMonsterPair(nMonsterID) : nullptr;
}

// A table text with the layer as its argument; a text whose format is
// broken is shown as it stands.
std::string LayerText(int nText, std::int32_t nLayer) {
    const std::string format = LogicCommon::TableString(nText);
    std::string out;
    if (stage::TryFormat(out, format, nLayer)) return out;
    DebugCustom::LogError("PaTaLogic: text " + std::to_string(nText) + " is no format for the layer");
    return format;
}

}  // namespace

PaTaLogic::~PaTaLogic() = default;

void PaTaLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void PaTaLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // The updater hands the logic in, so nothing is captured; the cast turns a null logic or one
    // of another type into a no-op.
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<PaTaLogic*>(logic)) screen->Refresh(false);
    });
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<PaTaLogic*>(logic)) screen->UpDateTime();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_PaTaUI = stage::ComponentRef<PaTaUI>(PaTaUI::Attach(*root));
    const PaTaUI* v = m_PaTaUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_AutoObject()), [this](stage::SceneNode* o) { Button_AutoOnButtonClick(o); }},
        {NodeOf(v->GetButton_ChallengeObject()), [this](stage::SceneNode* o) { Button_ChallengeOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(v->GetButton_HelpObject()), [this](stage::SceneNode* o) { Button_HelpOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseHelpObject()), [this](stage::SceneNode* o) { Button_CloseHelpOnButtonClick(o); }},
        {NodeOf(v->GetButton_PaTaRankObject()), [this](stage::SceneNode* o) { Button_PaTaRankOnButtonClick(o); }},
        {NodeOf(v->GetButton_PaTaRewardObject()), [this](stage::SceneNode* o) { Button_PaTaRewardOnButtonClick(o); }},
    });
    // The drop item is only the pattern that RefreshDropItemList clones, so it stays hidden while
    // its clones are switched on one by one.
    WidgetNodes::SetActive(NodeOf(v->GetDropItemObject()), false);
    ShowPaTaHelp(false);
}

void PaTaLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    // Hiding ends here. Only showing clears m_bNeedShow and refreshes with bReset set, which
    // replays the effect and puts the drop list back to its start.
    if (!bShow) return;
    m_bNeedShow = false;
    Refresh(true);
    // Help left open when the screen was last hidden would otherwise still be open now.
    ShowPaTaHelp(false);
}

void PaTaLogic::Refresh(bool bReset) {
    if (bReset) RestartEffect();
    RefreshMosterModel();
    RefreshLayerInfo(bReset);
}

void PaTaLogic::RestartEffect() {
    const PaTaUI* v = m_PaTaUI.Get();
    stage::SceneNode* node = v ? NodeOf(v->GetSprite_PaTaEffectObject()) : nullptr;
    if (node == nullptr) return;
    // The effect's own disable step unloads it; enabled again it plays anew.
    if (auto* effect = node->GetComponent<UIEffectCtrl>()) {
        effect->OnDisabled();
        effect->SetEnabled(true);
    }
}

std::int32_t PaTaLogic::GetCurPaTaLayer() const {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nPaTaTaskID);
}

// The top of the tower falls back to the cleared layer itself. With rows 1 to 50, 12 cleared gives
// 13 and 50 cleared gives 50; 60 cleared gives 0, as neither 61 nor 60 has a row. Callers must
// treat 0 as no layer to fight.
std::int32_t PaTaLogic::GetNextPaTaLayer() const {
    const std::int32_t nCur = GetCurPaTaLayer();
    if (TowerRow(nCur + 1)) return nCur + 1;
    if (TowerRow(nCur)) return nCur;
    return 0;
}

// Makes the same choice as GetNextPaTaLayer but returns the row, null where that gives 0. The two
// have to keep the same order, or the challenge button would start another layer than the one
// displayed.
std::shared_ptr<const CPaTaPair> PaTaLogic::ShownRow() const {
    const std::int32_t nCur = GetCurPaTaLayer();
    if (auto next = TowerRow(nCur + 1)) return next;
    return TowerRow(nCur);
}

std::shared_ptr<const CRefreshConsumePair> PaTaLogic::SaoDangCost() const {
    const std::shared_ptr<CRefreshConsumeTable>& table = CRefreshConsumeTable::Instance();
    // The number of sweeps already counted is the lookup key, so the price can change with each
    // sweep: after 3 sweeps the table is asked for 3.
    return table ? table->GetRefreshConsumePairEx(GameTaskCountMgr::GetInstance().GetTaskCount(kSaoDangTaskID)) : nullptr;
}

bool PaTaLogic::CanSaoDang() const {
    const std::int32_t nCur = GetCurPaTaLayer();
    // With nothing cleared there is no layer to sweep. This ends without a tip, as does a missing
    // cost row; the tip is kept for a lack of silver.
    if (nCur <= 0 || !TowerRow(nCur)) return false;
    const std::shared_ptr<const CRefreshConsumePair> cost = SaoDangCost();
    if (!cost) return false;
    const std::int32_t nSilver = MainRoleSilver();
    if (nSilver >= cost->m_nPaTaSilver) return true;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) {
        // Widened, so a negative silver from a damaged record cannot wrap.
        const std::int64_t nShort = static_cast<std::int64_t>(cost->m_nPaTaSilver) - nSilver;
        // A cost of 500 against 320 silver puts 180 behind the table text.
        tips->ShowTips(LogicCommon::TableString(eEnumType_notsliver) + std::to_string(nShort));
    }
    return false;
}

// A lost fight sends nothing. The layer comes from the callback rather than from GetNextPaTaLayer,
// whose answer shifts once the counter moves.
void PaTaLogic::FightCallBack(std::int32_t nLayer, bool bWin) {
    if (bWin) PaTaNet::Instance().ReqPaTaFightWin(nLayer);
}

// A row limit of 30 is both stored in m_fCountDownTime and returned. Without a row, or with a
// limit of 0 or less, the stored value becomes -1, so the time of an earlier fight does not
// linger. When no tower fight is pending the stored value is left alone.
std::optional<float> PaTaLogic::FightLimitTime() {
    if (!m_bPaTaFight) return std::nullopt;
    const std::shared_ptr<const CPaTaPair> row = TowerRow(GetNextPaTaLayer());
    if (row && row->m_fLimitTime > 0.0f) {
        m_fCountDownTime = row->m_fLimitTime;
        return row->m_fLimitTime;
    }
    m_fCountDownTime = -1.0f;
    return std::nullopt;
}

void PaTaLogic::ShowAfterBattle() {
    if (!m_bIsPaTaBattle) return;
    // Cleared before the screen is shown, so a second call does nothing. This flag is separate
    // from m_bPaTaFight, which the fight's own end callback clears.
    m_bIsPaTaBattle = false;
    SetVisible(true);
}

// Only the name label changes here; building the model is left to ShowPhotoModel. If the layer or
// its monster has no row, the label keeps its last text.
void PaTaLogic::RefreshMosterModel() {
    const PaTaUI* v = m_PaTaUI.Get();
    const std::shared_ptr<const CPaTaPair> row = ShownRow();
    if (v == nullptr || !row) return;
    if (const auto monster = TowerMonster(row->m_nMonsterID)) SetTowerLabel(v->GetLabel_NameObject(), monster->strName());
}

void PaTaLogic::RefreshLayerInfo(bool bReset) {
    const PaTaUI* v = m_PaTaUI.Get();
    const std::shared_ptr<const CPaTaPair> row = ShownRow();
    // The monster's row is required as well; without it the labels and the drop list keep what
    // they showed before.
    if (v == nullptr || !row || !TowerMonster(row->m_nMonsterID)) return;
    const std::int32_t nLayer = row->m_nID;
    SetTowerLabel(v->GetLabel_DescObject(), row->m_strDesc);
    SetTowerLabel(v->GetLabel_LayerLvObject(), LayerText(eEnumType_PaTaLayer, nLayer));
    SetTowerLabel(v->GetLabel_PaTaTitleObject(), LayerText(eEnumType_PaTaTitle, nLayer));
    if (const std::shared_ptr<const CRefreshConsumePair> cost = SaoDangCost()) {
        // The price colour and the sweep button share this silver test, but the button also needs
        // a cleared layer. With 0 cleared and enough silver, the price has the met colour while
        // the button stays disabled.
        const bool bEnough = MainRoleSilver() >= cost->m_nPaTaSilver;
        const int nColour = bEnough ? CC_Meet_Color : CC_NotMeet_Color;
        SetTowerLabel(v->GetLabel_NeedDiamondObject(),
                 CColor_Configure::Instance().getColorString(nColour) + std::to_string(cost->m_nPaTaSilver));
        if (stage::PushButton* button = v->GetButton_AutoObject())
            button->SetEnabledState(bEnough && GetCurPaTaLayer() > 0);
    }
    m_lstAllItem.clear();
    // The first-clear reward has to go in at index 0, since RefreshDropItemList marks the cell at
    // position 0.
    m_lstAllItem.push_back(row->m_pFirstReward);
    m_lstAllItem.insert(m_lstAllItem.end(), row->m_lstNormalReward.begin(), row->m_lstNormalReward.end());
    RefreshDropItemList(bReset);
}

// Cells are pooled by position in m_mapShowItem: reused when present, cloned when missing, and
// hidden rather than destroyed when surplus. Going from 6 drops to 4 refills cells 0 to 3 and
// switches off 4 and 5, which a later, longer list takes up again.
void PaTaLogic::RefreshDropItemList(bool bReset) {
    const PaTaUI* v = m_PaTaUI.Get();
    stage::GridLayout* grid = v ? v->GetGrid_DropItemObject() : nullptr;
    stage::SceneNode* pattern = v ? NodeOf(v->GetDropItemObject()) : nullptr;
    if (grid == nullptr || grid->Node() == nullptr) return;
    std::int32_t p = 0;
    for (const SReward& reward : m_lstAllItem) {
        stage::SceneNode* cell = nullptr;
        if (auto it = m_mapShowItem.find(p); it != m_mapShowItem.end()) cell = it->second.Get();
        // A stored reference that yields no node is treated like a missing entry: a new clone
        // takes over its position.
        if (cell == nullptr && pattern != nullptr) {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *pattern);
            if (cell != nullptr) {
                if (cell->GetComponent<PaTaDropItemCtrl>() == nullptr) cell->AddComponent<PaTaDropItemCtrl>();
                // Done once per clone. The handler reads the reward from the cell's control at
                // click time, so a reused cell needs no new registration.
                RegisterDropItemOnButtonClick(*cell);
                m_mapShowItem[p] = cell->Ref();
            }
        }
        if (cell != nullptr) {
            cell->SetName(std::to_string(reward.nItemID));
            cell->SetActive(true);
            if (auto* ctrl = cell->GetComponent<PaTaDropItemCtrl>()) ctrl->InitItemData(&reward, p == 0);
        }
        // Counts on even when no cell could be made, so positions stay in step with the rewards
        // and p ends as the list's length for the hiding loop.
        ++p;
    }
    for (auto& [pos, ref] : m_mapShowItem) {
        if (pos >= p) WidgetNodes::SetActive(ref.Get(), false);
    }
    // Comes after the cells are switched on and off, so the layout works on their final state.
    grid->Reposition();
    if (bReset) {
        UICommon::SetScrollViewInitPos(grid->Node(), false);
        WidgetNodes::SetActive(grid->Node()->Parent(), true);
    }
}

void PaTaLogic::RegisterDropItemOnButtonClick(stage::SceneNode& obj) {
    RegisterButtons({{&obj, [this](stage::SceneNode* o) { DropItemOnButtonClick(o); }}});
}

void PaTaLogic::DropItemOnButtonClick(stage::SceneNode* obj) {
    const auto* ctrl = obj ? obj->GetComponent<PaTaDropItemCtrl>() : nullptr;
    const SReward* reward = ctrl ? ctrl->GetData() : nullptr;
    if (reward == nullptr) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) {
        // The tip is asked for a count of 1, whatever amount the reward carries.
        tips->ShowItemDetail(reward->nItemID, reward->nQuality, 1);
    }
}

void PaTaLogic::ShowPaTaHelp(bool bShow) {
    const PaTaUI* v = m_PaTaUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetPanel_PaTaHelpObject(), bShow);
    if (bShow) SetTowerLabel(v->GetLabel_PaTaHelpObject(), LogicCommon::TableString(eEnumType_PaTaHelp));
}

// A photo is kept as long as the model resource stays the same. If monsters 101 and 102 both use
// resource 7, changing between them only passes the new ID on; a change to one with resource 9
// destroys the photo and creates another. When either monster has no row the resources cannot be
// compared, and the photo is kept.
void PaTaLogic::ShowPhotoModel(std::int32_t nMonsterID) {
    if (m_pMonsterPhoto && m_pMonsterPhoto->MonsterID() != nMonsterID) {
        const auto held = TowerMonster(m_pMonsterPhoto->MonsterID());
        const auto next = TowerMonster(nMonsterID);
        if (held && next && held->m_nResID != next->m_nResID) {
            m_pMonsterPhoto->DestoryPhotoObject(eRTBG_RoleProperty);
            m_pMonsterPhoto.reset();
        }
    }
    if (!m_pMonsterPhoto) {
        const PaTaUI* v = m_PaTaUI.Get();
        stage::SceneNode* frame = v ? NodeOf(v->GetSprite_PicObject()) : nullptr;
        m_pMonsterPhoto = CPhotoMonster::Create(nMonsterID, frame, static_cast<std::uint64_t>(nMonsterID), false, 1.0f);
    }
    // For a kept photo this is the step that moves it to the new monster.
    m_pMonsterPhoto->MonsterID(nMonsterID);
    m_pMonsterPhoto->ClearModelAngles();
}

void PaTaLogic::UpDateTime() {
    std::string strText;
    // Runs on each clock call, shown or not; only the label waits for the screen to be visible.
    RoleLogicCommon::CheckReset(kDailyResetKind, strText);
    if (IsShow()) ShowTime(strText);
}

void PaTaLogic::ShowTime(const std::string& strText) {
    if (const PaTaUI* v = m_PaTaUI.Get()) SetTowerLabel(v->GetLabel_NeedTimeInfoObject(), strText);
}

void PaTaLogic::Button_ChallengeOnButtonClick(stage::SceneNode*) {
    const std::int32_t nLayer = GetNextPaTaLayer();
    const std::shared_ptr<const CPaTaPair> row = TowerRow(nLayer);
    if (!row) return;
    // Checked before the flags are set, so a refused fight leaves both as they were.
    if (!GameHeroMgr::Instance().IsCanFight(true)) return;
    // Both flags are set before SpeedyFight, so FightLimitTime already answers if the loader asks
    // during that call. They end separately: m_bPaTaFight in the second callback below,
    // m_bIsPaTaBattle in ShowAfterBattle.
    m_bPaTaFight = true;
    m_bIsPaTaBattle = true;
    // Through the registry, so a callback that outlives this object is harmless.
    HeroBattleLogic::SpeedyFight(
        row->m_nHardLevel, nLayer, row->m_nMonsterID,
        [](std::int32_t nFought, bool bWin) {
            if (PaTaLogic* tower = PaTaLogic::GetInstance()) tower->FightCallBack(nFought, bWin);
        },
        false, [] {
            PaTaLogic* tower = PaTaLogic::GetInstance();
            // A repeated call finds the flag already clear and leaves the countdown alone. The
            // first one sets it to 0, distinct from the -1 that stands for no limit.
            if (tower == nullptr || !tower->InPaTaFight()) return;
            tower->InPaTaFight(false);
            tower->CountDownTime(0.0f);
        });
}

void PaTaLogic::Button_AutoOnButtonClick(stage::SceneNode*) {
    // Sweeps the cleared layer, not the one on display: with 12 cleared the request carries 12
    // while the screen shows 13. CanSaoDang may show its tip, so it is called just once per click.
    if (CanSaoDang() && GetCurPaTaLayer() > 0) PaTaNet::Instance().ReqSaoDang(GetCurPaTaLayer());
}

void PaTaLogic::Button_PaTaRankOnButtonClick(stage::SceneNode*) {
    // Set before the switch, so the ranking has its kind by the time it is shown.
    if (RankLogic* rank = RankLogic::GetInstance()) rank->SetShowType(static_cast<std::int32_t>(eRank_Type::eType_PaTa));
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_PaTa, eUI_Rank);
}

void PaTaLogic::Button_PaTaRewardOnButtonClick(stage::SceneNode*) {
    if (RankLogic* rank = RankLogic::GetInstance()) rank->SetShowType(static_cast<std::int32_t>(eRank_Type::eType_PaTa));
    // The reward window is opened directly, without a ChangeTo, so this handler does not leave the
    // tower screen.
    if (PaTaRewardLogic* reward = PaTaRewardLogic::GetInstance()) reward->SetVisible(true);
}

void PaTaLogic::Button_CloseOnButtonClick(stage::SceneNode*) {
    // Without a screen registry the click does nothing and the tower stays open.
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_PaTa, eUI_GameMain);
}
