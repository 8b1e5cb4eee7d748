/*
 * Draws the world map screen from the area table and answers its buttons. Initialisation binds the
 * view and the click handlers; after that, showing the screen and the refresh tick both lead to
 * Refresh, which creates or updates the area buttons and collects the unlocked areas. ShowInfo
 * fills the area panel from one table row and uses that collection to find the recommended map, so
 * it relies on an earlier Refresh. Buttons, city entries and reward cells are copies of hidden
 * pattern nodes, kept in member lists and reused on later redraws.
 */
#include "Tervalo/World/WorldMapLogic.h"

#include <charconv>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldExportMapLogic.h"
#include "Tervalo/World/WorldMapPointCtrls.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "Tervalo/World/WorldPeachMapLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace w = worldmapscreens;
// Taking the address with auto compiles only while NodeOf is a single function; an added overload
// would make this line ambiguous.
constexpr auto NodeOf = &WidgetNodes::NodeOf;

namespace {

// Null when the table is absent or has no such row, so callers test the result. The shared pointer
// keeps the row alive while a caller works with it.
std::shared_ptr<const CWorldMapAreaCfgPair> AreaRow(std::int32_t nID) {
    const auto& table = CWorldMapAreaCfgTable::Instance();
    return table ? table->GetWorldMapAreaCfgPair(nID) : nullptr;
}

// The gate of a list screen by its area: passed opens, a known area tips.
bool GateAreaPassed(std::int32_t nAreaID) {
    if (TableCommon::Instance().IsPassMapArena(nAreaID)) return true;
    // An area without a row is refused with no tip, since there is no name to put in it.
    if (const auto area = AreaRow(nAreaID)) {
        w::ShowTip(w::Text(eEnumType_NoPreExporeMapPass, area->m_strName));
    }
    return false;
}

}  // namespace

// The base class takes the root's name first, because InitData asks for the root object.
void WorldMapLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void WorldMapLogic::InitData() {
    // Registered before the root is checked, so the tick has its entry even if the view cannot be
    // bound; Refresh then finds no view and does nothing. The lambda captures nothing and works on
    // the logic it is given, and the cast drops a null or a different screen.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* map = dynamic_cast<WorldMapLogic*>(logic)) map->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_WorldMapUI = stage::ComponentRef<WorldMapUI>(WorldMapUI::Attach(*root));
    const WorldMapUI* v = m_WorldMapUI.Get();
    if (v == nullptr) return;
    // The handlers capture this screen by pointer, so it has to outlive their registration.
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseTipsObject()), [this](stage::SceneNode* o) { Button_CloseTipsOnButtonClick(o); }},
        {NodeOf(v->GetButton_ExportMapExObject()), [this](stage::SceneNode* o) { Button_ExportMapExOnButtonClick(o); }},
        {NodeOf(v->GetButton_PeachMapObject()), [this](stage::SceneNode* o) { Button_PeachMapOnButtonClick(o); }},
        {NodeOf(v->GetButton_SeasonMapObject()), [this](stage::SceneNode* o) { Button_SeasonMapOnButtonClick(o); }},
    });
    // The area button pattern serves only as a source for copies and stays hidden; the area panel
    // starts closed until ShowInfo opens it.
    WidgetNodes::SetActive(v->GetMapPointObject(), false);
    ShowArea(false);
}

// Hiding goes no further than the base class. Each showing puts the picture back at its opening
// position, so an earlier scroll is lost, and redraws at once without waiting for the tick.
void WorldMapLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    SetWorldMapInitPos(kInitPosX, kInitPosY);
    Refresh();
}

void WorldMapLogic::SetWorldMapInitPos(float x, float y) {
    const WorldMapUI* v = m_WorldMapUI.Get();
    stage::ScrollArea* scroll = v != nullptr ? v->GetScrollView_WorldmapObject() : nullptr;
    if (scroll == nullptr) return;
    scroll->Node()->GetPlacement().SetLocalPosition({x, y, 0.0f});
    // The clip offset is the position negated, so the two cancel out: a position of (50, 150) goes
    // with an offset of (-50, -150). Change one and the other has to follow.
    if (auto* panel = scroll->Node()->GetComponent<stage::ClipPanel>()) panel->SetClipOffset({-x, -y});
}

void WorldMapLogic::ShowArea(bool bShow) {
    if (const WorldMapUI* v = m_WorldMapUI.Get()) WidgetNodes::SetActive(v->GetCityInfoObject(), bShow);
}

void WorldMapLogic::Refresh() {
    RefreshButtons();
    RefreshAreas();
}

// Without a view or a role the buttons keep their last state. The season map button is not
// switched here; its conditions are tested when it is clicked.
void WorldMapLogic::RefreshButtons() {
    const WorldMapUI* v = m_WorldMapUI.Get();
    const std::shared_ptr<CMainRole> role = w::Master();
    if (v == nullptr || !role) return;
    WidgetNodes::SetActive(NodeOf(v->GetButton_ExportMapExObject()), role->IsOpenExportMap());
    WidgetNodes::SetActive(NodeOf(v->GetButton_PeachMapObject()), role->IsOpenPeachMap());
}

void WorldMapLogic::RefreshAreas() {
    const WorldMapUI* v = m_WorldMapUI.Get();
    const auto& table = CWorldMapAreaCfgTable::Instance();
    stage::ImageSprite* picture = v != nullptr ? v->GetSprite_WorldmapObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? v->GetMapPointObject() : nullptr;
    if (!table || picture == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    // Rebuilt from nothing on each pass, otherwise an area would be listed again with every tick.
    // The checks above come first, so a pass that cannot draw leaves the previous list in place.
    m_lstUnlockMapArea.clear();
    for (std::size_t k = 0; k < table->m_lst.size(); ++k) {
        const std::shared_ptr<CWorldMapAreaCfgPair>& row = table->m_lst[k];
        if (!row || !row->m_bCanShowMapBtn) continue;
        // Buttons are keyed by the row's place in the table, not by its area id, and skipped rows
        // still use up their number: with row 0 hidden, the first button has key 1. The keys hold
        // as long as the table keeps its order.
        const auto key = static_cast<std::int32_t>(k);
        bool bUnLock = false;
        auto found = m_mapInfo.find(key);
        // A stored reference may have lost its node. Such an entry falls through to the other
        // branch, which makes a new button and overwrites it under the same key.
        if (found != m_mapInfo.end() && found->second.Get() != nullptr) {
            MapPointCtrl* ctrl = found->second.Get()->GetComponent<MapPointCtrl>();
            bUnLock = ctrl != nullptr && ctrl->UpdateItemInfo(row.get());
        } else {
            stage::SceneNode* node = stage::World::GetInstance().AddChild(picture->Node(), *pattern);
            if (node == nullptr) continue;
            node->SetName(std::to_string(row->m_nID));
            // The pattern was switched off above, so its copy has to be switched on.
            node->SetActive(true);
            node->GetPlacement().SetLocalPosition(row->m_vecBtnPos);
            MapPointCtrl* ctrl = node->AddComponent<MapPointCtrl>();
            bUnLock = ctrl->UpdateItemInfo(row.get());
            // Registered just once, when the button is made; later passes update the existing
            // control. The handler holds the control by raw pointer, which is good for as long as
            // the node keeps that component.
            RegisterButtons({{ctrl->GetButton_CityObj(), [ctrl](stage::SceneNode* o) { ctrl->Button_CityOnBtnClick(o); }}});
            m_mapInfo[key] = node->Ref();
        }
        if (bUnLock) m_lstUnlockMapArea.push_back(row);
    }
}

// An unknown area still opens the panel, with an empty name, description and icon and no cities or
// rewards. The flag bReset affects nothing but the scrolling of the two lists back to their start.
void WorldMapLogic::ShowInfo(std::int32_t nID, bool bReset) {
    const WorldMapUI* v = m_WorldMapUI.Get();
    if (v == nullptr) return;
    ShowArea(true);
    const auto row = AreaRow(nID);
    if (stage::TextLabel* name = v->GetLabel_CityNameObject()) name->SetText(row ? row->m_strName : std::string());
    if (stage::TextLabel* desc = v->GetLabel_DesObject()) {
        desc->SetText(w::Text(eEnumType_CityOtherInfo, row ? row->m_strDesc : std::string()));
    }
    if (stage::ImageSprite* icon = v->GetSprite_MapIconObject()) {
        icon->SetSpriteName(row ? row->m_strSpriteName : std::string());
    }
    // Both calls borrow the row as a raw pointer; the shared pointer above keeps it alive until
    // they return.
    RefreshCitylist(row.get(), bReset);
    RefreshCityRewardItem(row.get(), bReset);
}

void WorldMapLogic::RefreshCitylist(const CWorldMapAreaCfgPair* row, bool bReset) {
    const WorldMapUI* v = m_WorldMapUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_CityListObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? NodeOf(v->GetCityListInfoObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    // Works on the unlocked areas gathered by the last RefreshAreas; without a row the area id
    // passed is 0.
    const std::int32_t nRecommend = TableCommon::Instance().GetRecommendMapID(m_lstUnlockMapArea, row ? row->m_nID : 0);
    const std::size_t nCities = row != nullptr ? row->m_lstAreaInfo.size() : 0;
    for (std::size_t i = 0; i < nCities; ++i) {
        // Component and click handler are set up in the callback, while the data that changes with
        // the area is filled in after it, because an entry is used again for other areas.
        stage::SceneNode* entry = w::PooledCopy(m_lstMapInfoObj, i, *grid->Node(), *pattern, [this](stage::SceneNode& node) {
            CityListInfoCtrl* ctrl = node.AddComponent<CityListInfoCtrl>();
            RegisterButtons(
                {{ctrl->GetButton_GoSearchObj(), [ctrl](stage::SceneNode* o) { ctrl->Button_GoSearchOnButtonClick(o); }}});
        });
        if (CityListInfoCtrl* ctrl = entry != nullptr ? entry->GetComponent<CityListInfoCtrl>() : nullptr) {
            ctrl->UpdateCityInfo(&row->m_lstAreaInfo[i], nRecommend);
        }
    }
    // Entries left over from a longer list are kept for reuse: after an area with five cities, one
    // with two leaves entries 2, 3 and 4 to hide. This comes before the grid is laid out again.
    w::HideFrom(m_lstMapInfoObj, nCities);
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void WorldMapLogic::RefreshCityRewardItem(const CWorldMapAreaCfgPair* row, bool bReset) {
    const WorldMapUI* v = m_WorldMapUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_RewardItemObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? NodeOf(v->GetMapRewardItemObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    const std::size_t nRewards = row != nullptr ? row->m_lstRewardItem.size() : 0;
    for (std::size_t i = 0; i < nRewards; ++i) {
        stage::SceneNode* cell = w::PooledCopy(m_lstRewardObj, i, *grid->Node(), *pattern, [this](stage::SceneNode& node) {
            // The handler carries no item id, because the cell will show other items later; the id
            // is read from the node's name at the click.
            RegisterButtons({{&node, [this](stage::SceneNode* o) { Button_RewardItemOnButtonClick(o); }}});
        });
        if (cell == nullptr) continue;
        const std::int32_t nItemID = row->m_lstRewardItem[i];
        // A reward without a valid id still uses up its cell, so cell and reward indexes stay
        // equal: for ids 101, 0, 102 cell 1 is switched off and cell 2 shows 102.
        if (nItemID <= 0) {
            cell->SetActive(false);
            continue;
        }
        // This name is what Button_RewardItemOnButtonClick parses, so it must remain the bare
        // decimal id.
        cell->SetName(std::to_string(nItemID));
        // An item without a table row is drawn with quality 1.
        const auto item = w::ItemRow(nItemID);
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), item ? item->GetFirstQuality() : 1, 0, false,
                                  false, false, false, false, false, false, false);
    }
    w::HideFrom(m_lstRewardObj, nRewards);
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void WorldMapLogic::Button_RewardItemOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    const std::string& strName = obj->Name();
    std::int32_t nItemID = 0;
    const auto [end, ec] = std::from_chars(strName.data(), strName.data() + strName.size(), nItemID);
    // The whole name has to be a positive number: "1203" passes, "1203a" stops before its end, an
    // empty or too large number sets an error, and "0" parses but is turned away.
    if (ec != std::errc() || end != strName.data() + strName.size() || nItemID <= 0) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(nItemID, 0, 1);
}

void WorldMapLogic::ShowType(bool /*bStation*/, std::int32_t /*nID*/) { SetVisible(true); }

// The area panel is closed and the map hidden before the search opens, so the panel is not still
// open when the map returns.
void WorldMapLogic::GoSearch(std::int32_t nFoodID) {
    ShowArea(false);
    SetVisible(false);
    HeroSearchData::GetInstance().ShowSearch(nFoodID);
}

// Looks through the buttons made so far, so it finds nothing before the first Refresh. The result
// is the clickable node inside the area's button, not the copied node itself.
stage::SceneNode* WorldMapLogic::GetWorldMap(std::int32_t nMapID) const {
    if (nMapID <= 0) return nullptr;
    for (const auto& [key, ref] : m_mapInfo) {
        MapPointCtrl* ctrl = ref.Get() != nullptr ? ref.Get()->GetComponent<MapPointCtrl>() : nullptr;
        if (ctrl != nullptr && ctrl->GetMapID() == nMapID) return ctrl->GetButton_CityObj();
    }
    return nullptr;
}

// Searches the city entries filled by ShowInfo. If two cities need the same food, the earlier
// entry wins.
stage::SceneNode* WorldMapLogic::GetGoSearchFoodObj(std::int32_t nFoodID) const {
    if (nFoodID <= 0) return nullptr;
    for (const stage::NodeRef& ref : m_lstMapInfoObj) {
        CityListInfoCtrl* ctrl = ref.Get() != nullptr ? ref.Get()->GetComponent<CityListInfoCtrl>() : nullptr;
        if (ctrl != nullptr && ctrl->GetFoodItemID() > 0 && ctrl->GetFoodItemID() == nFoodID) {
            return ctrl->GetButton_GoSearchObj();
        }
    }
    return nullptr;
}

void WorldMapLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // An open hero search is closed first, so it does not stay up over the main screen.
    if (Logic* search = Logic::FindLogicModule(eUI_HeroSearch); search != nullptr && search->IsShow()) {
        search->SetVisible(false);
    }
    w::ChangeTo(eUI_WorldMap, eUI_GameMain);
    ShowArea(false);
}

void WorldMapLogic::Button_CloseTipsOnButtonClick(stage::SceneNode* /*obj*/) { ShowArea(false); }

void WorldMapLogic::Button_ExportMapExOnButtonClick(stage::SceneNode* /*obj*/) {
    const std::optional<std::int32_t> nLevel = w::MainHeroLevel();
    if (!nLevel) return;
    if (!w::FeatureOpen(&CMainRole::IsOpenExportMap)) return;
    const std::int32_t nOpenLv = CommonXML::Instance().m_nExportMapOpenLv;
    // The opening level itself is enough: with 30 configured, a hero at 30 goes on and one at 29
    // gets the tip naming 30.
    if (*nLevel < nOpenLv) {
        w::ShowTip(w::Text(eEnumType_NoExportMapOpenLv, std::to_string(nOpenLv)));
        return;
    }
    if (WorldExportMapLogic* list = WorldExportMapLogic::GetInstance()) {
        // Exploration and season maps share one list screen, so its type is set before it is
        // shown.
        list->SetCurShowType(eWorld_ExportMap);
        w::ShowScreen(list);
    }
}

void WorldMapLogic::Button_SeasonMapOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!w::SeasonMapGate()) return;
    const CommonXML& xml = CommonXML::Instance();
    // An area id of 0 or below refuses without a tip, and the short circuit keeps it from reaching
    // the area check. The peach map button does the same.
    if (xml.m_nSeasonMapArenaID <= 0 || !GateAreaPassed(xml.m_nSeasonMapArenaID)) return;
    if (WorldExportMapLogic* list = WorldExportMapLogic::GetInstance()) {
        list->SetCurShowType(eWorld_SeasonMap);
        w::ShowScreen(list);
    }
}

void WorldMapLogic::Button_PeachMapOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!w::FeatureOpen(&CMainRole::IsOpenPeachMap)) return;
    const std::int32_t nAreaID = CommonXML::Instance().m_nPeachMapArenaID;
    if (nAreaID < 1 || !GateAreaPassed(nAreaID)) return;
    w::ShowScreen(WorldPeachMapLogic::GetInstance());
}
