/*
 * Fills one screen with either the exploration or the season list, as m_eCurShowType selects, and
 * acts on clicks in it. Becoming visible triggers a refresh that sets the counter of entries left,
 * fills the pooled entries of the matching grid and switches the background. Entry clicks arrive
 * at a single handler, which passes season clicks on to their own. A map with a player record
 * leads to the hero search or a travel request, while one without a record can only yield a tip
 * naming what blocks it.
 */
#include "Tervalo/World/WorldExportMapLogic.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/ExportMapPointCtrl.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

namespace {

// Null means that the table is not loaded or gave no list; RefreshList treats this as zero rows.
// The caller gets a plain pointer and must not free it.
const std::vector<std::shared_ptr<CWorldMapExporeCfgPair>>* RowsOfType(eWorldMapExporeCfg_MapType eType) {
    const auto& table = CWorldMapExporeCfgTable::Instance();
    return table ? table->GetWorldMapExporeCfgList(static_cast<std::int32_t>(eType)) : nullptr;
}

ExportMapPointCtrl* EntryCtrl(stage::SceneNode* entry) {
    return entry != nullptr ? entry->GetComponent<ExportMapPointCtrl>() : nullptr;
}

// The first city of the area that is neither empty nor passed; 0 for none.
std::int32_t FirstOpenCity(std::int32_t nAreaID) {
    const auto& table = CWorldMapAreaCfgTable::Instance();
    const auto area = table ? table->GetWorldMapAreaCfgPair(nAreaID) : nullptr;
    if (!area) return 0;
    // List order decides which city is named: with ids 0, 11 (passed), 12 and 13 (both open), the
    // result is 12.
    for (const CMapAreaInfo& city : area->m_lstAreaInfo) {
        if (city.m_nMapID <= 0 || w::IsPassed(city.m_nMapID)) continue;
        return city.m_nMapID;
    }
    return 0;
}

}  // namespace

// The base runs first because InitData starts from the root node.
void WorldExportMapLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void WorldExportMapLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // Without a view no buttons are wired, and the refresh methods fetch it again and return early
    // when it is null.
    m_WorldExportMapUI = stage::ComponentRef<WorldExportMapUI>(WorldExportMapUI::Attach(*root));
    const WorldExportMapUI* v = m_WorldExportMapUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(v->GetButton_ExpMapHelpObject()), [this](stage::SceneNode* o) { Button_ExpMapHelpOnButtonClick(o); }},
    });
}

// SetCurShowType only stores the type, so it has to be called before the screen is shown or be
// followed by Refresh.
void WorldExportMapLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh(true);
}

// bReset also scrolls the list back to its start. A type other than the two lists fills nothing,
// and RefreshCommon then turns both backgrounds off.
void WorldExportMapLogic::Refresh(bool bReset) {
    if (m_eCurShowType == eWorld_SeasonMap) {
        RefreshSeasonExpCount();
        RefreshList(bReset, true);
    } else if (m_eCurShowType == eWorld_ExportMap) {
        RefreshExpCount();
        RefreshList(bReset, false);
    }
    RefreshCommon();
}

// The number is written only while its label is shown, but the title is written every time, so an
// empty strTitle blanks it.
void WorldExportMapLogic::SetCount(bool bShow, std::int32_t nLeft, const std::string& strTitle) {
    const WorldExportMapUI* v = m_WorldExportMapUI.Get();
    if (v == nullptr) return;
    if (stage::TextLabel* count = v->GetLabel_ExpMapCountObject()) {
        WidgetNodes::SetActive(count->Node(), bShow);
        if (bShow) count->SetText(std::to_string(nLeft));
    }
    if (stage::TextLabel* title = v->GetLabel_ExpMapTitleObject()) title->SetText(strTitle);
}

void WorldExportMapLogic::RefreshExpCount() {
    const CommonXML& xml = CommonXML::Instance();
    std::int32_t nLeft = 0;
    if (xml.m_nExportMapTaskID > 0) {
        const std::int32_t nUsed = w::TaskCount(xml.m_nExportMapTaskID);
        // A negative count or a missing limit leaves 0. With a limit of 5, 2 used gives 3 left,
        // and 7 used gives -2, which is raised to 0.
        if (nUsed >= 0 && xml.m_nExportMapCount > 0) nLeft = std::max(xml.m_nExportMapCount - nUsed, 0);
    }
    SetCount(true, nLeft, w::Text(eEnumType_ExpMapTitle));
}

void WorldExportMapLogic::RefreshSeasonExpCount() {
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t nUsed = w::TaskCount(eResetTaskID_SeasonMapCnt);
    std::int32_t nLeft = 0;
    if (nUsed >= 0 && xml.m_nSeasonMapMaxCount >= 1) nLeft = std::max(xml.m_nSeasonMapMaxCount - nUsed, 0);
    // Unlike the exploration counter, which stays visible at 0, the season counter and its title
    // vanish when nothing is left.
    if (nLeft > 0) {
        SetCount(true, nLeft, w::Text(eEnumType_ExpMapTitle));
    } else {
        SetCount(false, 0, std::string());
    }
}

stage::SceneNode* WorldExportMapLogic::Entry(std::vector<stage::NodeRef>& pool, std::size_t i, stage::SceneNode& grid,
                                             stage::SceneNode& pattern) {
    // The same button handler serves both pools; it tells the lists apart by the current show type
    // when clicked.
    return w::PooledCopy(pool, i, grid, pattern, [this](stage::SceneNode& node) {
        ExportMapPointCtrl* ctrl = node.AddComponent<ExportMapPointCtrl>();
        RegisterButtons({{ctrl->GetButton_Citybject(), [this](stage::SceneNode* o) { ExportMapPointOnButtonClick(o); }}});
    });
}

// Walks the rows in table order, with pool slot i standing for row i. For maps 101 (passed), 102
// (unlocked), 103 (whose key is 102) and 104, the walk shows three entries, stops at 103 and hides
// the pool from index 3.
void WorldExportMapLogic::RefreshList(bool bReset, bool bSeason) {
    const WorldExportMapUI* v = m_WorldExportMapUI.Get();
    if (v == nullptr) return;
    stage::GridLayout* grid = bSeason ? v->GetGrid_SeasonMapObject() : v->GetGrid_WorldExportMapObject();
    stage::SceneNode* pattern = bSeason ? v->GetSeasonMapPointObject() : v->GetExportMapPointObject();
    // The other list is switched off before the null check, so it disappears even when this list's
    // own widgets are missing.
    WidgetNodes::SetActive(NodeOf(bSeason ? v->GetGrid_WorldExportMapObject() : v->GetGrid_SeasonMapObject()), false);
    WidgetNodes::SetActive(bSeason ? v->GetExportMapPointObject() : v->GetSeasonMapPointObject(), false);
    if (grid == nullptr || pattern == nullptr) return;
    grid->Node()->SetActive(true);
    pattern->SetActive(false);
    std::vector<stage::NodeRef>& pool = bSeason ? m_lstSeasonMapObj : m_lstExpMapObj;

    const auto* rows = RowsOfType(bSeason ? eWorldMapExporeCfg_MapType::eMapType_SeasonMap
                                          : eWorldMapExporeCfg_MapType::eMapType_ExportMap);
    const std::size_t n = rows != nullptr ? rows->size() : 0;
    const std::int32_t nLast = n > 0 && rows->back() ? rows->back()->m_nMapID : 0;
    std::int32_t nCurrent = 0;
    std::size_t nPassed = 0;
    std::size_t nShown = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ExportMapPointCtrl* ctrl = EntryCtrl(Entry(pool, i, *grid->Node(), *pattern));
        if (ctrl == nullptr) continue;
        const CWorldMapExporeCfgPair* row = (*rows)[i].get();
        const std::int32_t nMapID = row != nullptr ? row->m_nMapID : 0;
        // The link to the preceding map sits in a different column for each list: the area id for
        // season rows, the previous map id for exploration rows.
        const std::int32_t nKey = row == nullptr ? 0 : m_eCurShowType == eWorld_SeasonMap ? row->m_nMapAreaID : row->m_nPreMapID;
        const CMapInfo* info = nMapID > 0 ? w::MapRecord(nMapID) : nullptr;
        ++nShown;
        // This test comes before the passed and unlocked ones: the row after the current map ends
        // the list even if it has a record. A null row or one without a record ends it too.
        if ((nCurrent > 0 && nKey == nCurrent) || info == nullptr) {
            ctrl->InitData(row);
            break;
        }
        if (info->bDoneFirstFullExplore()) {
            ++nPassed;
            ctrl->InitData(row);
        } else if (info->UnLock()) {
            nCurrent = nMapID;
            ctrl->InitData(row);
        } else {
            // The hidden entry still counts in nShown, which keeps slots and rows aligned.
            ctrl->Node()->SetActive(false);
        }
    }
    // Reaching the last row is not enough for the placeholder: a last row shown as the next locked
    // map leaves both conditions below false. With three rows, two passed and the third current,
    // the placeholder takes slot 3 and hiding starts at 4. An empty table shows the placeholder
    // alone.
    if (nShown != n) {
        w::HideFrom(pool, nShown);
    } else if (nPassed == n || nLast == nCurrent) {
        if (ExportMapPointCtrl* ctrl = EntryCtrl(Entry(pool, n, *grid->Node(), *pattern))) ctrl->InitDataEx();
        w::HideFrom(pool, n + 1);
    } else {
        w::HideFrom(pool, n);
    }
    // Positions are computed after the last entry has been shown or hidden.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void WorldExportMapLogic::RefreshCommon() {
    const WorldExportMapUI* v = m_WorldExportMapUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(NodeOf(v->GetSprite_ExporeBgObject()), m_eCurShowType == eWorld_ExportMap);
    WidgetNodes::SetActive(NodeOf(v->GetSprite_SeasonBgObject()), m_eCurShowType == eWorld_SeasonMap);
}

std::int32_t WorldExportMapLogic::ClickedMapID(stage::SceneNode* obj) {
    const ExportMapPointCtrl* ctrl = obj != nullptr ? EntryCtrl(obj->Parent()) : nullptr;
    return ctrl != nullptr ? ctrl->GetExportMapID() : 0;
}

void WorldExportMapLogic::ExportMapPointOnButtonClick(stage::SceneNode* obj) {
    if (m_eCurShowType == eWorld_SeasonMap) {
        SeasonMapPointOnButtonClick(obj);
        return;
    }
    if (!w::FeatureOpen(&CMainRole::IsOpenExportMap)) return;
    const std::int32_t nMapID = ClickedMapID(obj);
    if (nMapID < 1) return;
    // A map with a record ends here whether or not it may be entered, so the tips below concern
    // only maps without one.
    if (const CMapInfo* info = w::MapRecord(nMapID)) {
        if (w::EnterableRow(nMapID, *info)) HeroSearchData::GetInstance().ShowExporeMapID(nMapID);
        return;
    }
    const auto row = w::ExporeRow(nMapID);
    if (!row) return;
    // Open cities of the area take precedence; the previous map is named only when the area has
    // none left.
    if (row->m_nMapAreaID > 0) {
        if (const std::int32_t nCity = FirstOpenCity(row->m_nMapAreaID)) {
            w::TipWithMapName(eEnumType_NoPreExporeMapPass, nCity);
            return;
        }
    }
    if (row->m_nPreMapID < 1 || w::IsPassed(row->m_nPreMapID)) return;
    w::TipWithMapName(eEnumType_NoPreExporeMapPass, row->m_nPreMapID);
}

// Public, so it checks the show type itself instead of relying on the forwarding handler.
void WorldExportMapLogic::SeasonMapPointOnButtonClick(stage::SceneNode* obj) {
    if (m_eCurShowType != eWorld_SeasonMap) return;
    if (!w::SeasonMapGate()) return;
    const std::int32_t nMapID = ClickedMapID(obj);
    if (nMapID < 1) return;
    const CommonXML& xml = CommonXML::Instance();
    if (const CMapInfo* info = w::MapRecord(nMapID)) {
        if (!w::EnterableRow(nMapID, *info)) return;
        const std::int32_t nUsed = w::TaskCount(eResetTaskID_SeasonMapCnt);
        // The count is read again at the click, not taken from the label. With a limit of 3, 2
        // used lets the trip through; 3 used, or a negative count, gives the tip.
        if (nUsed >= 0 && xml.m_nSeasonMapMaxCount > 0 && xml.m_nSeasonMapMaxCount - nUsed > 0) {
            // The callback takes the map from this field, so it must be set first.
            m_nSeasonMapID = nMapID;
            SeasonMapItemClickCallBack(true);
        } else {
            w::ShowTip(w::Text(eEnumType_NoFreeCountByTenConSkill));
        }
        return;
    }
    const auto row = w::ExporeRow(nMapID);
    if (!row || row->m_nPreMapID < 1 || w::IsPassed(row->m_nPreMapID)) return;
    const auto& table = CWorldMapExporeCfgTable::Instance();
    const auto pre = table ? table->GetWorldMapExporeCfgByPreMapID(row->m_nPreMapID) : nullptr;
    if (pre) w::ShowTip(w::Text(eEnumType_NoPreExporeMapPass, pre->m_strName));
}

// The stored map is dropped on either answer, so a repeated call sends no second request.
void WorldExportMapLogic::SeasonMapItemClickCallBack(bool bPressYes) {
    if (bPressYes && m_nSeasonMapID > 0) WorldMapNet::ReqFlyToPeachMap(m_nSeasonMapID);
    m_nSeasonMapID = 0;
}

void WorldExportMapLogic::Button_ExpMapHelpOnButtonClick(stage::SceneNode* /*obj*/) {
    const bool bSeason = m_eCurShowType == eWorld_SeasonMap;
    const std::string strTitle = w::Text(bSeason ? eEnumType_SeasonMapHelpTitle : eEnumType_ExpMapHelpTitle);
    const std::string strText = w::Text(bSeason ? eEnumType_SeasonMapHelpDesc : eEnumType_ExpMapHelpDesc);
    // A missing description opens no help window, even if the title exists.
    if (strText.empty()) return;
    if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(strTitle, strText);
}

void WorldExportMapLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    w::ChangeTo(eUI_WorldExportMap, eUI_WorldMap);
}
