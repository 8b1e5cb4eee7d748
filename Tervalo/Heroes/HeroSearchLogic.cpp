/*
 * Drives the hero search screen in its two modes: a search with bait items, and the exploration of
 * one map. HeroSearchData holds the mode, slots and map, and Refresh draws from it, while this
 * class keeps its own copy of the formation. In search mode a slot button opens the picker, whose
 * answer returns through StartSelectMatID or StartRemoveMatID, and StartSearch checks the slots
 * before the request goes out. In explore mode StartSearchExporeMap checks the map, the run count
 * and the entry item before the flight request. Either start may first ask in a message box, so
 * the request itself sits in a callback.
 */
#include "Tervalo/Heroes/HeroSearchLogic.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroBattleData.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/Heroes/SelMaterialLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEventFoodPair.h"
#include "TervaloUtil/Tables/CEventFoodTable.h"
#include "TervaloUtil/Tables/CEventJiuPair.h"
#include "TervaloUtil/Tables/CEventJiuTable.h"
#include "TervaloUtil/Tables/CEventQualityPair.h"
#include "TervaloUtil/Tables/CEventQualityTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CWorldMapCfgPair.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgPair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace w = worldmapscreens;

namespace {

HeroSearchData& Data() { return HeroSearchData::GetInstance(); }

void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

void Show(const stage::NodeComponent* c, bool bShow) { Show(NodeOf(c), bShow); }

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

std::string Text(std::int32_t nID) { return LogicCommon::TableString(nID); }

// Null without a main role, so callers check the bag before they look up an item.
CPack* Bag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

// A preview line: content in the fulfilled colour with the outline, a hint
// in grey without an effect.
void SetLine(stage::TextLabel* label, const std::string& text, bool bContent) {
    if (label == nullptr) return;
    label->SetText(text);
    label->SetColour(CColor_Configure::Instance().getColorex(bContent ? HeroSearchLogic::kContentColour
                                                                      : HeroSearchLogic::kHintColour));
    label->SetEffect(bContent ? stage::TextLabel::Effect::Outline : stage::TextLabel::Effect::None);
}

// Null for no food, an item id below 1 or a missing table, which lets callers test the row alone.
std::shared_ptr<const CEventFoodPair> FoodRow(const CCharItem* food) {
    const auto& table = CEventFoodTable::Instance();
    return table && food != nullptr && food->m_nItemID >= 1 ? table->GetEventFoodPair(food->m_nItemID) : nullptr;
}

// The cell id written in a widget's name; 0 for a name that is no number.
std::int32_t IdOfName(const stage::SceneNode* obj) {
    std::int32_t id = 0;
    return obj != nullptr && stage::TryParseInt32(obj->Name(), id) ? id : 0;
}

// With an empty text or no message box the callback is dropped without being called, so the action
// waiting on the answer does not happen.
void ShowBox(const std::string& strText, std::function<void(bool)> callback) {
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (strText.empty() || box == nullptr) return;
    box->Show(Text(eEnumType_WarmAlarm), strText, std::move(callback), eTypeYesNo);
}

}  // namespace

// ---- set-up and showing

void HeroSearchLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroSearchUI = stage::ComponentRef<HeroSearchUI>(HeroSearchUI::Attach(*root));
    HeroSearchUI* ui = GetUI();
    if (ui == nullptr) return;
    using Handler = void (HeroSearchLogic::*)(stage::SceneNode*);
    auto route = [this](Handler h) { return [this, h](stage::SceneNode* o) { (this->*h)(o); }; };
    // The slot number is captured by value, since the handler runs long after this function has
    // returned.
    auto slot = [this](std::int32_t eSlot) { return [this, eSlot](stage::SceneNode*) { SetCurSelSearchType(eSlot); }; };
    RegisterButtons({
        {NodeOf(ui->GetFoodItemBtnObject()), slot(eSearchSel_Food)},
        {NodeOf(ui->GetJiuItemBtnObject()), slot(eSearchSel_Jiu)},
        {NodeOf(ui->GetItemBtn1Object()), slot(eSearchSel_Item1)},
        {NodeOf(ui->GetItemBtn2Object()), slot(eSearchSel_Item2)},
        {NodeOf(ui->GetButton_BattleObject()), [this](stage::SceneNode*) { StartSearch(); }},
        {NodeOf(ui->GetButton_ExpBattleObject()), [this](stage::SceneNode*) { StartSearchExporeMap(); }},
        {NodeOf(ui->GetButton_ChangPosObject()), route(&HeroSearchLogic::Button_ChangPosOnButtonClick)},
        {NodeOf(ui->GetButton_MapObject()), route(&HeroSearchLogic::Button_MapOnButtonClick)},
        {NodeOf(ui->GetButton_HelpObject()), route(&HeroSearchLogic::Button_HelpOnButtonClick)},
        {NodeOf(ui->GetButton_CloseObject()), route(&HeroSearchLogic::Button_CloseOnButtonClick),
         PressSlot::OnBtnCloseWindowPress},
    });
    // This cell is the template that RefreshExplore copies for the rewards, so it stays hidden
    // itself.
    Show(ui->GetMapRewardItemObject(), false);
    BuildPositions();
}

void HeroSearchLogic::BuildPositions() {
    HeroSearchUI* ui = GetUI();
    // Emptied before the check for the widgets, so a missing UI leaves no positions from an
    // earlier build.
    m_mapHeroPosObj.Clear();
    if (ui == nullptr) return;
    using Getter = stage::ImageSprite* (HeroSearchUI::*)() const;
    static constexpr std::array<Getter, kPositions> kSlots{
        &HeroSearchUI::GetSprite_Pos1Object, &HeroSearchUI::GetSprite_Pos2Object, &HeroSearchUI::GetSprite_Pos3Object,
        &HeroSearchUI::GetSprite_Pos4Object, &HeroSearchUI::GetSprite_Pos5Object, &HeroSearchUI::GetSprite_Pos6Object,
        &HeroSearchUI::GetSprite_Pos7Object, &HeroSearchUI::GetSprite_Pos8Object, &HeroSearchUI::GetSprite_Pos9Object};
    for (std::int32_t n = 1; n <= kPositions; ++n) {
        // Positions count from 1 and the getter array from 0: position 9 uses index 8.
        stage::SceneNode* pos = NodeOf((ui->*kSlots[static_cast<std::size_t>(n - 1)])());
        if (pos == nullptr) continue;
        // A cell already on the node is reused, so building again does not add a second one.
        auto* cell = pos->GetComponent<HeroPosExCtrl>();
        if (cell == nullptr) cell = pos->AddComponent<HeroPosExCtrl>();
        cell->Bind();
        m_mapHeroPosObj.Set(n, pos->Ref());
    }
}

// Null for a position whose sprite was missing when the positions were built; RefreshFormation
// skips those.
stage::SceneNode* HeroSearchLogic::HeroPosObj(std::int32_t nPos) const {
    const stage::NodeRef* ref = m_mapHeroPosObj.Find(nPos);
    return ref != nullptr ? ref->Get() : nullptr;
}

void HeroSearchLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    // Each showing is a full reset: the formation is read anew and the reward list scrolls back to
    // its start.
    if (bShow) Refresh(true);
}

void HeroSearchLogic::SetButtonEnabled(stage::PushButton* button, bool bEnable) {
    if (button != nullptr) button->SetEnabledState(bEnable);
}

// The network lock alone decides the state here, so a button disabled after a request comes back
// on the next update once no lock is held.
void HeroSearchLogic::UpdateBtn() {
    if (HeroSearchUI* ui = GetUI()) SetButtonEnabled(ui->GetButton_BattleObject(), !LogicCommonNet::IsLock());
}

void HeroSearchLogic::UpdateExpBtn() {
    if (HeroSearchUI* ui = GetUI()) SetButtonEnabled(ui->GetButton_ExpBattleObject(), !LogicCommonNet::IsLock());
}

// Runs the two button checks on every update while StaysInFrame holds, so no reply handler has to
// enable the buttons again.
void HeroSearchLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (!StaysInFrame()) return;
    UpdateBtn();
    UpdateExpBtn();
}

// ---- refresh

void HeroSearchLogic::Refresh(bool bReset) {
    // bReset reads the formation again and, in explore mode, resets the reward scroll. Passing
    // false redraws from the formation copy already held, which suits a change of slots alone.
    HeroSearchUI* ui = GetUI();
    if (ui == nullptr) return;
    // Any mode other than search is drawn as explore mode.
    const bool bSearch = Data().CurSelType() == eHeroSearch_Search;
    Show(ui->GetLiLianInfoObject(), bSearch);
    Show(ui->GetSearchDetailObject(), bSearch);
    Show(ui->GetSearchExportMapObject(), !bSearch);
    Show(ui->GetButton_ChangPosObject(), bSearch);
    RefreshFormation(bReset);
    if (bSearch) {
        RefreshBait();
        RefreshPreview();
    } else {
        RefreshExplore(bReset);
    }
}

void HeroSearchLogic::RefreshFormation(bool bReset) {
    // Without a reset the cells show the formation as last read, even if it has changed since.
    if (bReset) HeroBattleLogic::ReadFormation(m_vBattleHero);
    for (std::int32_t n = 1; n <= kPositions; ++n) {
        stage::SceneNode* pos = HeroPosObj(n);
        if (auto* cell = pos != nullptr ? pos->GetComponent<HeroPosExCtrl>() : nullptr)
            cell->UpdateData(n, m_vBattleHero[static_cast<std::size_t>(n - 1)]);
    }
}

// Null for an empty slot, for no bag and for an id the bag no longer finds. A slot can therefore
// hold an id above 0 and still have no item, which StartSearch tells apart from an empty slot.
const CCharItem* HeroSearchLogic::SlotItem(std::int32_t eSlot) {
    CPack* bag = Bag();
    const std::int64_t id = Data().GetOnlyIDByType(eSlot);
    return bag != nullptr && id >= 1 ? bag->GetItemByOnlyeID(id) : nullptr;
}

void HeroSearchLogic::RefreshBait() {
    HeroSearchUI* ui = GetUI();
    if (ui == nullptr) return;
    struct BaitSlot {
        std::int32_t eSlot;
        stage::PushButton* button;
        stage::TextLabel* caption;
        std::int32_t nText;
    };
    // Both item slots share one caption text; the NPC give slot has no button on this screen and
    // is left out.
    const BaitSlot slots[] = {
        {eSearchSel_Food, ui->GetFoodItemBtnObject(), ui->GetLabel_FoodObject(), eEnumType_FoodType},
        {eSearchSel_Jiu, ui->GetJiuItemBtnObject(), ui->GetLabel_JiuObject(), eEnumType_JiuType},
        {eSearchSel_Item1, ui->GetItemBtn1Object(), ui->GetLabel_Item1Object(), eEnumType_ItemType},
        {eSearchSel_Item2, ui->GetItemBtn2Object(), ui->GetLabel_Item2Object(), eEnumType_ItemType},
    };
    for (const BaitSlot& slot : slots) {
        const CCharItem* item = SlotItem(slot.eSlot);
        if (stage::SceneNode* cell = NodeOf(slot.button)) {
            if (item != nullptr) {
                UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item, false, false, true,
                                          false, false, false);
            } else {
                // The icon must be cleared explicitly, or the cell would go on showing the item
                // that was there before.
                UICommon::ClearItemIcon(cell, true, false);
            }
        }
        // The caption is the hint for an empty slot, so it gives way to the icon once an item is
        // there.
        Show(slot.caption, item == nullptr);
        if (item == nullptr) SetText(slot.caption, Text(slot.nText));
    }
}

// Foretells the search from the slots: the food decides the map and its TP cost, food and wine
// together the event rate, the wine the event leaning, and the two items the special event. Each
// line falls back to its grey hint when its source is missing.
void HeroSearchLogic::RefreshPreview() {
    HeroSearchUI* ui = GetUI();
    if (ui == nullptr) return;
    const CCharItem* food = SlotItem(eSearchSel_Food);
    const CCharItem* wine = SlotItem(eSearchSel_Jiu);
    const auto foodRow = FoodRow(food);
    // A food row may name no map, or one without a table row; the map then stays null, which the
    // code below allows for.
    const auto map = foodRow && foodRow->m_nMapID > 0 ? w::WorldMapRow(foodRow->m_nMapID) : nullptr;
    if (!foodRow) {
        SetLine(ui->GetLabel_NameObject(), Text(eEnumType_FoodDescWarm), false);
    } else {
        // Food with a row but no map clears the name line instead of showing the hint to choose
        // food.
        SetLine(ui->GetLabel_NameObject(), map ? map->strMapName() : std::string(), map != nullptr);
    }

    // A missing item adds 0: food of quality 3 with wine of quality 2 looks up row 5, and food
    // alone looks up row 3. A sum of 0 skips the lookup and shows the hint.
    const std::int32_t nQuality = (food ? food->m_nQuality : 0) + (wine ? wine->m_nQuality : 0);
    const auto& qualities = CEventQualityTable::Instance();
    const auto quality = qualities && nQuality >= 1 ? qualities->GetEventQualityPair(nQuality) : nullptr;
    if (quality) {
        SetLine(ui->GetLabel_RandEventObject(),
                TableText::Format(eEnumType_EventQualityInfo, Text(eEnumType_EventQualityInfo), quality->m_strEventRateDesc), true);
    } else {
        SetLine(ui->GetLabel_RandEventObject(), Text(eEnumType_JiuDescWarm), false);
    }

    const auto& wines = CEventJiuTable::Instance();
    const auto wineRow = wines && wine != nullptr ? wines->GetEventJiuPair(wine->m_nItemID) : nullptr;
    if (wineRow) {
        SetLine(ui->GetLabel_EventProObject(), LogicCommon::GetEventLikeInfo(wineRow->m_nEventLike), true);
    } else {
        SetLine(ui->GetLabel_EventProObject(), Text(eEnumType_ItemDescWarm), false);
    }

    const std::string spe = LogicCommon::GetSpeEventInfo(SlotItem(eSearchSel_Item1), SlotItem(eSearchSel_Item2));
    SetLine(ui->GetLabel_SpeEventObject(), spe.empty() ? Text(eEnumType_SpeDescWarm) : spe, !spe.empty());

    stage::TextLabel* tp = ui->GetLabel_NeedTPObject();
    const bool bNeedTP = map && map->m_nNeedTP > 0;
    // The label is hidden when the map costs no TP, so an old number does not stay in view.
    Show(tp, bNeedTP);
    if (bNeedTP) SetText(tp, stage::IntegerToString(map->m_nNeedTP));
}

// ---- search mode

void HeroSearchLogic::StartSearch() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = Bag();
    if (!role || bag == nullptr) return;
    // Taken as raw slot values, zeros included, so the request keeps the slot order.
    const std::vector<std::int64_t> slots = Data().GetSearchItem();
    if (Data().GetOnlyIDByType(eSearchSel_Food) < 1) {
        HeroSearchNet::ShowTip(eEnumType_NoEventFood);
        return;
    }
    const CCharItem* food = SlotItem(eSearchSel_Food);
    // The slot holds an id here, but its stack may have left the bag since it was chosen.
    if (food == nullptr || food->m_nItemCount < 1) return;
    const CCharItem* wine = SlotItem(eSearchSel_Jiu);
    const CCharItem* item1 = SlotItem(eSearchSel_Item1);
    const CCharItem* item2 = SlotItem(eSearchSel_Item2);
    if (wine != nullptr && wine->m_nItemCount < 1) return;
    if (item1 != nullptr && item1->m_nItemCount < 1) return;
    // One stack in both item slots gives one item to each.
    const bool bSameStack = Data().GetOnlyIDByType(eSearchSel_Item1) == Data().GetOnlyIDByType(eSearchSel_Item2);
    // With stack 7 in both slots a count of 1 fails and 2 passes; with different stacks 1 is
    // enough. Two empty slots also compare as equal, but item2 is then null and the check is
    // skipped.
    if (item2 != nullptr && item2->m_nItemCount < (bSameStack ? 2 : 1)) return;
    const auto foodKind = uicommoncell::ItemRow(food->m_nItemID);
    if (!foodKind || !foodKind->IsEventFood()) return;
    // The picker's choice is not relied on: each filled slot must hold an item of the kind that
    // slot takes.
    if (wine != nullptr) {
        const auto kind = uicommoncell::ItemRow(wine->m_nItemID);
        if (!kind || !kind->IsEventJiu()) return;
    }
    for (const CCharItem* item : {item1, item2}) {
        if (item == nullptr) continue;
        const auto kind = uicommoncell::ItemRow(item->m_nItemID);
        if (!kind || !kind->IsEventItem()) return;
    }
    const auto foodRow = FoodRow(food);
    // Without an event row the food leads to no search, although its item kind was right.
    if (!foodRow) return;
    const auto map = foodRow->m_nMapID > 0 ? w::WorldMapRow(foodRow->m_nMapID) : nullptr;
    // Stored before the box opens because the answer comes later; slot changes made in between do
    // not alter this request.
    m_lstSearchItem = slots;
    // A map that needs 5 TP asks a player with 3 and goes straight on with 5. A food without a map
    // has no TP check at all.
    if (map && map->m_nNeedTP > 0 && role->GetTP() < map->m_nNeedTP) {
        ShowBox(Text(eEnumType_NeedTP), [this](bool bYes) { ReqSearchCallBack(bYes); });
        return;
    }
    ReqSearchCallBack(true);
}

void HeroSearchLogic::ReqSearchCallBack(bool bPressYes) {
    // After a No the stored list stays, but without effect, since StartSearch overwrites it before
    // the next request.
    if (!bPressYes || m_lstSearchItem.empty()) return;
    HeroSearchNet::ReqHeroSearch(m_lstSearchItem);
    // Emptied after sending, so a second call of the callback finds nothing to send.
    m_lstSearchItem.clear();
    if (HeroSearchUI* ui = GetUI()) SetButtonEnabled(ui->GetButton_BattleObject(), false);
}

void HeroSearchLogic::ShowSelMatVisable(bool bShow) {
    if (SelMaterialLogic* picker = SelMaterialLogic::GetInstance()) picker->SetVisible(bShow);
}

void HeroSearchLogic::SetCurSelSearchType(std::int32_t eType) {
    // The order matters: UpdateOnlyID reads the slot set on the line before it, and the picker
    // draws from both values, so it is refreshed last.
    HeroSearchData& data = Data();
    data.CurSelSearchSelType(static_cast<eSearchSelMatType>(eType));
    data.UpdateOnlyID();
    ShowSelMatVisable(true);
    if (SelMaterialLogic* picker = SelMaterialLogic::GetInstance()) picker->RefreshSelMatInfo();
}

void HeroSearchLogic::StartSelectMatID() {
    // Writes the picker's choice into the slot that SetCurSelSearchType selected. The data changes
    // before the redraw, which reads the slots, and the formation is left alone because bait does
    // not affect it.
    Data().SetOnlyID(Data().CurItemOnlyID());
    ShowSelMatVisable(false);
    RefreshBait();
    RefreshPreview();
}

// Counterpart of StartSelectMatID: empties the edited slot and the chosen item, then redraws the
// bait and the preview.
void HeroSearchLogic::StartRemoveMatID() {
    Data().RemoveOnlyID();
    ShowSelMatVisable(false);
    RefreshBait();
    RefreshPreview();
}

void HeroSearchLogic::CheckFlyToSearchMap() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // No flight is requested while the role is already flying or when it has no search map.
    if (!role || role->m_bIsFlyMap || !role->IsHeroSearchMap(false)) return;
    const std::int32_t nStation = role->GetCurStationID();
    // At the event map's station there is nowhere to fly, so no request is sent.
    if (nStation != role->GetEventMapID()) WorldMapNet::ReqFlyStation(nStation, role->GetEventMapID());
}

// ---- explore mode

void HeroSearchLogic::RefreshExplore(bool bReset) {
    HeroSearchUI* ui = GetUI();
    if (ui == nullptr) return;
    const std::int32_t nMapID = Data().ExporeMapID();
    const auto map = w::WorldMapRow(nMapID);
    SetText(ui->GetLabel_ExpTitleObject(), map ? map->strMapName() : std::string());
    SetText(ui->GetLabel_ExpDescObject(), map ? map->strDesc() : std::string());
    // Null for an id below 1 or a map without a record; the progress then reads 0%.
    const CMapInfo* info = nMapID > 0 ? w::MapRecord(nMapID) : nullptr;
    std::int32_t nPercent = 0;
    if (info != nullptr && info->UnLock())
        nPercent = std::min(info->GetExplorePercent(), 100);
    SetText(ui->GetLabel_ProgressObject(), stage::Format("{0}%", stage::IntegerToString(nPercent)));
    // After the cap this means exactly 100.
    Show(ui->GetSprite_ExpMapPassObject(), nPercent > 99);

    stage::PushButton* templ = ui->GetMapRewardItemObject();
    stage::GridLayout* grid = ui->GetGrid_ExpRewardItemObject();
    Show(templ, false);
    if (templ == nullptr || templ->Node() == nullptr || grid == nullptr || grid->Node() == nullptr) return;
    const auto row = w::ExporeRow(nMapID);
    const std::vector<std::int32_t> rewards = row ? row->m_lstRewardItem : std::vector<std::int32_t>{};
    UIMessageManager& router = UIMessageManager::GetInstance();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Cells are kept in m_lstRewardObj and reused by index, so a redraw does not need a new
        // copy for every reward.
        stage::SceneNode* cell = w::PooledCopy(m_lstRewardObj, i, *grid->Node(), *templ->Node(), [&](stage::SceneNode& made) {
            RegisterEventClick(&made, made.GetComponent<EventNotify>());
            router.AddClickNotify(&made, [this](stage::SceneNode* o) { RewardItemOnButtonClick(o); });
            router.AddPressNotify(&made, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
        });
        if (cell == nullptr) continue;
        const std::int32_t nItemID = rewards[i];
        // The cell is hidden but keeps its index, so the following rewards still match their own
        // cells.
        if (nItemID <= 0) {
            cell->SetActive(false);
            continue;
        }
        // The name carries the item id to RewardItemOnButtonClick, so a reused cell must be
        // renamed or its click would show the earlier item.
        cell->SetName(stage::IntegerToString(nItemID));
        const auto item = uicommoncell::ItemRow(nItemID);
        // An item without a table row is drawn with quality 1.
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), item ? item->GetFirstQuality() : 1, 0,
                                  false, false, false, false, false, false, false, false);
    }
    // Hides cells left from a map with more rewards: after five rewards, a map with three leaves
    // indexes 3 and 4 to hide.
    w::HideFrom(m_lstRewardObj, rewards.size());
    // Runs after the cells are shown or hidden, so the layout works on the final set.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// Passes the gates in order: the feature is open, the map has a record and can be entered, and it
// is not yet fully explored. Runs within the count start at once; beyond it the player needs the
// entry item and must confirm its use.
void HeroSearchLogic::StartSearchExporeMap() {
    if (!w::FeatureOpen(&CMainRole::IsOpenExportMap)) return;
    const std::int32_t nMapID = Data().ExporeMapID();
    const CMapInfo* info = nMapID >= 1 ? w::MapRecord(nMapID) : nullptr;
    if (info == nullptr) return;
    if (!w::EnterableRow(nMapID, *info)) return;
    if (info->bDoneFirstFullExplore()) {
        w::TipWithMapName(eEnumType_NoCanPassAgain, nMapID);
        return;
    }
    const CommonXML& xml = CommonXML::Instance();
    // With a limit of 3, a count of 2 still starts without asking, and a count of 3 goes on to the
    // entry item.
    if (w::TaskCount(xml.m_nExportMapTaskID) < xml.m_nExportMapCount) {
        UseItemFlyToMapCallBack(true);
        return;
    }
    const std::int32_t nTicket = xml.m_nExpMapNeedItemID;
    if (nTicket < 1) return;
    const auto ticket = w::ItemRow(nTicket);
    if (w::HeldCount(nTicket) >= 1) {
        // The question names the item, so without its table row no box opens and nothing is sent.
        if (ticket)
            ShowBox(w::Text(eEnumType_NoExporeMapCount, ticket->strName()),
                    [this](bool bYes) { UseItemFlyToMapCallBack(bYes); });
        return;
    }
    w::ShowTip(w::Text(eEnumType_NoPackItem, ticket ? ticket->strName() : std::string(), "1"));
}

void HeroSearchLogic::UseItemFlyToMapCallBack(bool bPressYes) {
    const std::int32_t nMapID = Data().ExporeMapID();
    // Checked again because the answer may come after another request has taken the lock. The map
    // id is also read now, not when the box opened.
    if (!bPressYes || nMapID <= 0 || LogicCommonNet::IsLock()) return;
    WorldMapNet::ReqFlyToMap(nMapID, true);
    // The lock keeps both start buttons disabled through UpdateUI and makes a repeated call return
    // early until it is released.
    LogicCommonNet::IsLock(true);
    if (HeroSearchUI* ui = GetUI()) SetButtonEnabled(ui->GetButton_ExpBattleObject(), false);
}

// ---- widget handlers

void HeroSearchLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    // Explore mode was entered from the map list, which ShowExporeMapID hid, so closing brings
    // that list back.
    if (Data().CurSelType() == eHeroSearch_Expore) w::ShowScreen(Logic::FindLogicModule(eUI_WorldExportMap));
    // Drops the local choice only; the player's own list is read again by the next ShowSearch.
    Data().ClearSearchItem();
}

void HeroSearchLogic::Button_MapOnButtonClick(stage::SceneNode* /*obj*/) {
    // The slots are not cleared here as they are on closing, and the mode does not matter.
    SetVisible(false);
    w::ShowScreen(Logic::FindLogicModule(eUI_WorldMap));
}

void HeroSearchLogic::Button_HelpOnButtonClick(stage::SceneNode* /*obj*/) {
    const std::string body = Text(eEnumType_HeroSearchHelpDesc);
    // Without a help text no help window opens, not even with its title.
    if (body.empty()) return;
    if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(Text(eEnumType_HeroSearchHelpTitle), body);
}

void HeroSearchLogic::Button_ChangPosOnButtonClick(stage::SceneNode* /*obj*/) {
    HeroBattleData::GetInstance().SetCurOpenType(eType_FromSearch);
}

void HeroSearchLogic::RewardItemOnButtonClick(stage::SceneNode* obj) {
    // Reads the id that RefreshExplore wrote as the cell's name; a name that is no number gives 0
    // and shows no tips.
    const std::int32_t nItemID = IdOfName(obj);
    if (nItemID <= 0) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(nItemID, 0, 1);
}
