/*
 * Builds the map screens' entry checks out of small lookups that tolerate a missing role or table.
 * MapRecord and HeldCount start from Master, IsPassed builds on MapRecord, and the gates
 * FeatureOpen, SeasonMapGate and EnterableRow combine these with the tip helpers. Nothing is
 * cached here, so each call sees the role and tables as they are at that moment.
 */
#include "Tervalo/World/WorldMapScreenRules.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace worldmapscreens {

std::shared_ptr<CMainRole> Master() { return GamePlayerMgr::GetInstance().GetMaster(); }

const CMapInfo* MapRecord(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = Master();
    // The raw pointer carries no ownership, and this function's share of the role ends on return.
    // Use the record at once instead of keeping it.
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

bool IsPassed(std::int32_t nMapID) {
    const CMapInfo* info = MapRecord(nMapID);
    // A map without a record counts as not passed, so it also blocks the maps that name it as
    // their pre-map.
    return info != nullptr && info->bDoneFirstFullExplore();
}

std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t nMapID) {
    const auto& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

std::string WorldMapName(std::int32_t nMapID) {
    const auto row = WorldMapRow(nMapID);
    return row ? row->strMapName() : std::string();
}

std::shared_ptr<const CWorldMapExporeCfgPair> ExporeRow(std::int32_t nMapID) {
    const auto& table = CWorldMapExporeCfgTable::Instance();
    return table ? table->GetWorldMapExporeCfgPair(nMapID) : nullptr;
}

std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID) { return logicrows::ItemPair(nItemID); }

std::int32_t HeldCount(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = Master();
    return role ? role->GetItemCount(nItemID) : 0;
}

// The optional keeps "no hero" apart from a real level of 0, and SeasonMapGate relies on that
// difference.
std::optional<std::int32_t> MainHeroLevel() {
    if (!Master()) return std::nullopt;
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    if (!hero) return std::nullopt;
    return hero->GetLevel();
}

std::int32_t TaskCount(std::int32_t nCounter) { return GameTaskCountMgr::GetInstance().GetTaskCount(nCounter); }

std::string Text(int nID) { return LogicCommon::TableString(nID); }

std::string Text(int nID, const std::string& a0) { return TableText::Format(nID, Text(nID), a0); }

std::string Text(int nID, const std::string& a0, const std::string& a1) {
    return TableText::Format(nID, Text(nID), a0, a1);
}

void ShowTip(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}

void TipWithMapName(int nTextID, std::int32_t nMapID) {
    if (!WorldMapRow(nMapID)) return;
    ShowTip(Text(nTextID, WorldMapName(nMapID)));
}

bool FeatureOpen(bool (CMainRole::*isOpen)() const) {
    const std::shared_ptr<CMainRole> role = Master();
    // The inner parentheses are required: a call binds tighter than .*, so without them the
    // expression would not compile.
    if (role && ((*role).*isOpen)()) return true;
    ShowTip(Text(eEnumType_NoOpenFunction));
    return false;
}

bool SeasonMapGate() {
    if (!FeatureOpen(&CMainRole::IsOpenSeasonMap)) return false;
    const std::int32_t nOpenLv = CommonXML::Instance().m_nSeasonMapOpenLv;
    // A configured level of 0 or less switches the level test off, even when there is no hero.
    // With 30 configured, level 30 passes and level 29 gets a tip naming 30.
    if (nOpenLv <= 0) return true;
    const std::optional<std::int32_t> nLevel = MainHeroLevel();
    if (!nLevel) return false;
    if (*nLevel >= nOpenLv) return true;
    ShowTip(Text(eEnumType_SeasonMapOpenLv, std::to_string(nOpenLv)));
    return false;
}

std::shared_ptr<const CWorldMapExporeCfgPair> EnterableRow(std::int32_t nMapID, const CMapInfo& info) {
    // The record has to belong to nMapID, which is not checked. The lock comes first, so a locked
    // map whose pre-map is also unfinished gives the lock tip alone.
    if (!info.UnLock()) {
        TipWithMapName(eEnumType_ExportMapNoUnLock, nMapID);
        return nullptr;
    }
    auto row = ExporeRow(nMapID);
    // A pre-map id below 1 means the map has none.
    if (row && row->m_nPreMapID >= 1 && !IsPassed(row->m_nPreMapID)) {
        TipWithMapName(eEnumType_NoPreExporeMapPass, row->m_nPreMapID);
        return nullptr;
    }
    return row;
}

void HideFrom(std::vector<stage::NodeRef>& pool, std::size_t from) {
    // Copies are hidden, not removed, so PooledCopy can show them again at the same position. With
    // five copies and a list of three, a call from 3 hides positions 3 and 4; a start at or past
    // the end changes nothing.
    for (std::size_t k = from; k < pool.size(); ++k) {
        if (stage::SceneNode* node = pool[k].Get()) node->SetActive(false);
    }
}

void ShowScreen(Logic* logic) {
    // The test avoids a repeated SetVisible(true), which can be costly: WorldPeachMapLogic, for
    // one, rebuilds its list on it.
    if (logic != nullptr && !logic->IsShow()) logic->SetVisible(true);
}

void ChangeTo(eAllUIs from, eAllUIs to) {
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(from, to);
}

}  // namespace worldmapscreens
