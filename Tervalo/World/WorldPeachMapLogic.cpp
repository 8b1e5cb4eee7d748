/*
 * Runs the peach map screen, a horizontal carousel in which up to seven reused slot nodes show a
 * list that may be longer. Initialising attaches the page, registers the buttons and records each
 * slot's rest pose; showing the screen or dragging the strip then rebuilds the list and lays the
 * slots out from those poses. The poses have to be recorded before the first layout, which
 * overwrites the nodes' placements. A click passes the feature, map, count and cost checks, may
 * ask for confirmation, and ends in a fly request for the id held in m_nPeachMapID.
 */
#include "Tervalo/World/WorldPeachMapLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/ExportMapPointCtrl.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

namespace {

// One entry of the carousel: a peach row, or the placeholder (null).
struct PeachEntry {
    // Borrowed from the exploration table and used within a single refresh, so it needs no
    // ownership.
    const CWorldMapExporeCfgPair* row = nullptr;
    // The -1 cannot equal the current map's id, which is 0 or positive.
    std::int32_t MapID() const { return row != nullptr ? row->m_nMapID : -1; }
};

std::string ItemName(std::int32_t nItemID) {
    const auto item = w::ItemRow(nItemID);
    return item ? item->strName() : std::string();
}

}  // namespace

void WorldPeachMapLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void WorldPeachMapLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_WorldPeachMapUI = stage::ComponentRef<WorldPeachMapUI>(WorldPeachMapUI::Attach(*root));
    const WorldPeachMapUI* v = m_WorldPeachMapUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_PeachMapHelpObject()), [this](stage::SceneNode* o) { Button_PeachMapHelpOnButtonClick(o); }},
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
    });
    InitPeachMapData();
}

void WorldPeachMapLogic::InitPeachMapData() {
    // Uses the page without a null test, so it may run only after InitData has attached it.
    const WorldPeachMapUI* v = m_WorldPeachMapUI.Get();
    stage::ScrollArea* drag = v->GetScrollView_WorldPeachMapObject();
    stage::ClipPanel* panel = drag != nullptr ? drag->Node()->GetComponent<stage::ClipPanel>() : nullptr;
    if (panel == nullptr) return;
    m_pDrag = stage::ComponentRef<stage::ScrollArea>(drag);
    m_width = panel->ViewSize().x;
    m_cellWidth = 70;
    m_maxLine = 7;
    // The three lists are parallel: index j in each means the same slot. They are cleared and
    // filled together.
    m_lstExpMapObj.clear();
    m_lstExpMapObjPos.clear();
    m_lstExpMapObjAngles.clear();
    for (std::int32_t n = 0; n < m_maxLine; ++n) {
        stage::SceneNode* item = GetPeachItemByIndex(n);
        // A missing item is left out of all three lists, so the later ones move up: without item
        // 3, index 2 holds item 4.
        if (item == nullptr) continue;
        ExportMapPointCtrl* ctrl = item->GetComponent<ExportMapPointCtrl>();
        if (ctrl == nullptr) ctrl = item->AddComponent<ExportMapPointCtrl>();
        RegisterButtons({{ctrl->GetButton_Citybject(), [this](stage::SceneNode* o) { PeachMapPointOnButtonClick(o); }}});
        m_lstExpMapObj.push_back(item->Ref());
        // The rest pose is read here because RefreshExportMapList moves and turns the nodes, and
        // it computes from these stored values instead of from the current placement.
        m_lstExpMapObjPos.push_back(item->GetPlacement().LocalPosition());
        m_lstExpMapObjAngles.push_back(item->GetPlacement().LocalEulerAngles().z);
    }
}

stage::SceneNode* WorldPeachMapLogic::GetPeachItemByIndex(std::int32_t n) const {
    const WorldPeachMapUI* v = m_WorldPeachMapUI.Get();
    if (v == nullptr) return nullptr;
    // Slots count from 0 and the page's items from 1, so slot 0 is item 1 and slot 6 is item 7.
    switch (n) {
        case 0: return v->GetPeachMapItem1Object();
        case 1: return v->GetPeachMapItem2Object();
        case 2: return v->GetPeachMapItem3Object();
        case 3: return v->GetPeachMapItem4Object();
        case 4: return v->GetPeachMapItem5Object();
        case 5: return v->GetPeachMapItem6Object();
        case 6: return v->GetPeachMapItem7Object();
        default: return nullptr;
    }
}

stage::Vector3 WorldPeachMapLogic::GetPeachItemPosByIndex(std::int32_t n) const {
    // An index outside the recorded slots gives a zero position, so the layout can ask without
    // testing, also when fewer than seven items were found.
    if (n < 0 || static_cast<std::size_t>(n) >= m_lstExpMapObjPos.size()) return stage::Vector3(0.0f);
    return m_lstExpMapObjPos[static_cast<std::size_t>(n)];
}

float WorldPeachMapLogic::GetPeachItemAngleByIndex(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= m_lstExpMapObjAngles.size()) return 0.0f;
    return m_lstExpMapObjAngles[static_cast<std::size_t>(n)];
}

void WorldPeachMapLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Hiding leaves the slots as they are; the next show rebuilds them, which picks up progress
    // made in between.
    if (bShow) Refresh(false);
}

void WorldPeachMapLogic::Refresh(bool /*bReset*/) {
    RefreshPeachExpCount();
    RefreshExportMapList(false);
}

void WorldPeachMapLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (!StaysInFrame()) return;
    stage::ScrollArea* drag = m_pDrag.Get();
    if (drag == nullptr) return;
    const float x = drag->Node()->GetPlacement().LocalPosition().x;
    // Moves smaller than a twentieth of a cell, 70 / 20 = 3 units, are ignored. lastX is left
    // alone then, so slow dragging adds up until it crosses the limit. The equality test matters
    // for cells narrower than 20, where the limit would be 0.
    if (x == lastX || std::fabs(x - lastX) < static_cast<float>(m_cellWidth / 20)) return;
    RefreshPeachExpCount();
    RefreshExportMapList(false);
    // Read again instead of reusing x, because the refresh may have clamped the strip. Keeping the
    // old x would make that correction look like a new drag in the next frame.
    lastX = drag->Node()->GetPlacement().LocalPosition().x;
}

void WorldPeachMapLogic::RefreshPeachExpCount() {
    const WorldPeachMapUI* v = m_WorldPeachMapUI.Get();
    stage::TextLabel* count = v != nullptr ? v->GetLabel_ExpMapCountObject() : nullptr;
    if (count == nullptr) return;
    stage::TextLabel* title = v->GetLabel_ExpMapTitleObject();
    const CommonXML& xml = CommonXML::Instance();
    const auto& consume = CRefreshConsumeTable::Instance();
    const std::int32_t nUsed = w::TaskCount(eResetTaskID_PeachMapCnt);
    const std::int32_t nFree = consume ? consume->GetPeachMapFreeCount() : 0;
    // While free entries remain the label shows how many: 2 used of 5 gives "3".
    if (nUsed >= 0 && nFree > 0 && nUsed < nFree) {
        count->Node()->SetActive(true);
        count->SetText(std::to_string(std::int64_t{nFree} - nUsed));
        if (title != nullptr) title->SetText(w::Text(eEnumType_ExpMapTitle));
        return;
    }
    // At the maximum the count is hidden and the title keeps its last text.
    if (nUsed >= xml.m_nPeachMapMaxCount) {
        count->Node()->SetActive(false);
        return;
    }
    // Past the free entries the same label shows the price of the next entry instead, taken from
    // the consume row for the number already used, or 0 without a row. The title changes with it
    // and names the needed item.
    const auto row = consume ? consume->GetRefreshConsumePairEx(nUsed) : nullptr;
    count->Node()->SetActive(true);
    count->SetText(std::to_string(row ? row->m_nPeachMapCount : 0));
    if (title != nullptr) title->SetText(w::Text(eEnumType_ExpPeachMapTitle, ItemName(xml.m_nPeachMapNeedItemID)));
}

void WorldPeachMapLogic::PutStrip(float x) {
    stage::ScrollArea* drag = m_pDrag.Get();
    if (drag == nullptr) return;
    stage::SceneNode& node = *drag->Node();
    node.GetPlacement().SetLocalPosition({x, 0.0f, 0.0f});
    // The clip offset is the opposite of the strip's shift, so the two cancel and the visible
    // window stays put while its content moves.
    if (auto* panel = node.GetComponent<stage::ClipPanel>()) panel->SetClipOffset({-x, 0.0f});
    if (auto* spring = node.GetComponent<stage::SpringPanel>()) spring->target = stage::Vector3(0.0f);
}

void WorldPeachMapLogic::RefreshExportMapList(bool /*bReset*/) {
    // The progression: passed maps, the current one, the next locked one;
    // locked maps before the current one are left out.
    std::vector<PeachEntry> entries;
    // The id of the unlocked but unfinished map met last in the walk; 0 while there is none.
    std::int32_t nCurrent = 0;
    std::size_t nPassed = 0;
    // Counts the rows looked at, including locked ones that are left out of the entries. The
    // placeholder test below depends on that difference.
    std::size_t nVisited = 0;
    const auto& table = CWorldMapExporeCfgTable::Instance();
    const auto* rows = table ? table->GetWorldMapExporeCfgList(
                                   static_cast<std::int32_t>(eWorldMapExporeCfg_MapType::eMapType_PeachMap))
                             : nullptr;
    if (rows != nullptr) {
        for (const auto& row : *rows) {
            if (!row) continue;
            ++nVisited;
            const CMapInfo* info = row->m_nMapID >= 1 ? w::MapRecord(row->m_nMapID) : nullptr;
            // The walk ends at the map that follows the current one, or at the first map without a
            // record, and that map is still shown. The nCurrent >= 1 test keeps rows with pre-map
            // 0 from matching before a current map is known. With map 1 passed, map 2 unlocked and
            // map 3 following 2, the entries are 1, 2 and 3.
            if ((nCurrent >= 1 && row->m_nPreMapID == nCurrent) || info == nullptr) {
                entries.push_back({row.get()});
                break;
            }
            if (info->bDoneFirstFullExplore()) {
                ++nPassed;
                entries.push_back({row.get()});
            } else if (info->UnLock()) {
                nCurrent = row->m_nMapID;
                entries.push_back({row.get()});
            }
        }
    }
    if (entries.empty()) {
        for (std::size_t k = nVisited; k < m_lstExpMapObj.size(); ++k) WidgetNodes::SetActive(m_lstExpMapObj[k].Get(), false);
        return;
    }
    // Both values are taken before the placeholder is added, so they describe real rows.
    const std::size_t nCount0 = entries.size();
    const std::int32_t nLast = entries.back().MapID();
    // The placeholder follows when no visited row was left out and the list ends at a passed or
    // current map. If maps 1 and 2 are the whole table, with 1 passed and 2 current, it becomes
    // the third entry. A list that ends at a next locked map gets none.
    if (nVisited == nCount0 && (nPassed == nVisited || nLast == nCurrent)) entries.push_back({});
    const std::int32_t nCount = static_cast<std::int32_t>(entries.size());

    // The clamp of the strip: back to the start with a short list, at most
    // to the last full page.
    stage::ScrollArea* drag = m_pDrag.Get();
    const float x = drag != nullptr ? drag->Node()->GetPlacement().LocalPosition().x : 0.0f;
    float a = std::max(-x, 0.0f);
    // A positive x means the strip was dragged past its start.
    if (x > 0.0f || nCount0 <= static_cast<std::size_t>(m_maxLine)) {
        PutStrip(0.0f);
        a = 0.0f;
    }
    // The furthest scroll that still fills the slots. With 10 entries b is 70 * 3 = 210, so a
    // strip at -250 is put back to -210 and the slots show entries 3 to 9.
    const float b = nCount > m_maxLine ? static_cast<float>(m_cellWidth * (nCount - m_maxLine)) : 0.0f;
    if (x < 0.0f && x < -b) {
        PutStrip(-b);
        a = b;
    }

    const float fCell = static_cast<float>(m_cellWidth);
    // The scroll splits into whole cells c and a fraction f. At a = 105, c is 1 and f is 0.5: slot
    // 0 shows entry 1, and each slot stands halfway towards the pose of the slot before it.
    const std::int32_t c = static_cast<std::int32_t>(std::floor(a / fCell));
    const std::int32_t nLimit = std::min(nCount, c + m_maxLine);
    const float f = std::fmod(a, fCell) / fCell;
    for (std::int32_t j = 0; j < m_maxLine; ++j) {
        if (static_cast<std::size_t>(j) >= m_lstExpMapObj.size()) break;
        stage::SceneNode* item = m_lstExpMapObj[static_cast<std::size_t>(j)].Get();
        if (item == nullptr) continue;
        const std::int32_t index = c + j;
        stage::Placement& place = item->GetPlacement();
        // Slots past the end of the list are parked one cell left of the origin and hidden, and
        // come back once an entry reaches them.
        if (index >= nLimit) {
            place.SetLocalPosition({-fCell, 0.0f, 0.0f});
            item->SetActive(false);
            continue;
        }
        if (ExportMapPointCtrl* ctrl = item->GetComponent<ExportMapPointCtrl>()) {
            const PeachEntry& entry = entries[static_cast<std::size_t>(index)];
            if (entry.row == nullptr) {
                ctrl->InitDataEx();
            } else {
                ctrl->InitData(entry.row);
            }
        }
        const stage::Vector3 pos = GetPeachItemPosByIndex(j);
        // Depth follows the entry, not the slot: with seven slots, entry 8 has the depth of slot 1
        // wherever it is shown. Its stacking therefore does not change when scrolling hands it to
        // another slot.
        const float z1 = GetPeachItemPosByIndex(index % m_maxLine).z;
        place.SetLocalEulerAngles({0.0f, 0.0f, GetPeachItemAngleByIndex(j) + f * kCellTilt});
        // The height step from the previous slot to this one. Taking off f * o brings the node to
        // the previous slot's height as f nears 1, so nothing jumps when c goes up and the entry
        // changes slots. Slot 0 has no predecessor and uses a fixed drop.
        const float o = j >= 1 ? pos.y - GetPeachItemPosByIndex(j - 1).y : kFirstSlotDrop;
        place.SetLocalPosition({static_cast<float>(index * m_cellWidth) - kStripStartX, pos.y - f * o, z1});
        item->SetActive(true);
    }
}

void WorldPeachMapLogic::PeachMapPointOnButtonClick(stage::SceneNode* obj) {
    if (!w::FeatureOpen(&CMainRole::IsOpenPeachMap)) return;
    // The registered button is a child of the slot, so the controller is found on the button's
    // parent.
    const ExportMapPointCtrl* ctrl =
        obj != nullptr && obj->Parent() != nullptr ? obj->Parent()->GetComponent<ExportMapPointCtrl>() : nullptr;
    const std::int32_t nMapID = ctrl != nullptr ? ctrl->GetExportMapID() : 0;
    if (nMapID < 1) return;
    const CMapInfo* info = w::MapRecord(nMapID);
    // Without a record EnterableRow cannot be asked, so the pre-map tip is given here. If the
    // pre-map is passed or there is none, the click ends silently.
    if (info == nullptr) {
        const auto row = w::ExporeRow(nMapID);
        if (row && row->m_nPreMapID >= 1 && !w::IsPassed(row->m_nPreMapID))
            w::TipWithMapName(eEnumType_NoPreExporeMapPass, row->m_nPreMapID);
        return;
    }
    if (!w::EnterableRow(nMapID, *info)) return;
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t nItemID = xml.m_nPeachMapNeedItemID;
    if (nItemID < 1) return;
    const std::int32_t nUsed = w::TaskCount(eResetTaskID_PeachMapCnt);
    // The count and cost are read anew at the click and do not rely on what the label shows.
    if (nUsed >= xml.m_nPeachMapMaxCount) {
        w::ShowTip(w::Text(eEnumType_ExpPeachMapMax));
        return;
    }
    const auto& consume = CRefreshConsumeTable::Instance();
    const auto cost = consume ? consume->GetRefreshConsumePairEx(nUsed) : nullptr;
    if (!cost) return;
    const std::int32_t nCost = cost->m_nPeachMapCount;
    // A cost below 1 skips the question and takes the same path as a yes, so the request is sent
    // from one place.
    if (nCost < 1) {
        m_nPeachMapID = nMapID;
        PeachMapItemClickCallBack(true);
        return;
    }
    const auto item = w::ItemRow(nItemID);
    if (!item) return;
    const std::int32_t nHeld = w::HeldCount(nItemID);
    if (nHeld < nCost) {
        // The tip names the shortfall, not the price: a cost of 5 with 2 held gives 3. The
        // subtraction is done in 64 bits so it cannot overflow.
        w::ShowTip(w::Text(eEnumType_NoPeachItemTips, std::to_string(std::int64_t{nCost} - nHeld), item->strName()));
        return;
    }
    const std::string strText = w::Text(eEnumType_EnterPeachMapInfo, std::to_string(nCost), item->strName());
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (strText.empty() || box == nullptr) return;
    // Stored before the box opens, because the answer brings back just yes or no. The callback
    // holds this, so the logic has to outlive the open question.
    m_nPeachMapID = nMapID;
    box->Show(w::Text(eEnumType_WarmAlarm), strText, [this](bool bYes) { PeachMapItemClickCallBack(bYes); }, eTypeYesNo);
}

void WorldPeachMapLogic::PeachMapItemClickCallBack(bool bPressYes) {
    if (bPressYes && m_nPeachMapID > 0) WorldMapNet::ReqFlyToPeachMap(m_nPeachMapID);
    // Cleared on yes and no alike, so a later answer cannot send an old map again.
    m_nPeachMapID = 0;
}

void WorldPeachMapLogic::Button_PeachMapHelpOnButtonClick(stage::SceneNode* /*obj*/) {
    const std::string strText = w::Text(eEnumType_PeachMapHelpDesc);
    // Without a help text the window is not opened.
    if (strText.empty()) return;
    if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(w::Text(eEnumType_PeachMapHelpTitle), strText);
}

void WorldPeachMapLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    w::ChangeTo(eUI_WorldPeachMap, eUI_WorldMap);
}
