// The hero-search event with its special events, the friendship with heroes
// and the visitors of the town, over the master and other-data blocks.

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace {

// Keeps the role's event, friendship and visitor state in two data blocks reached through
// m_charinfo, and derives answers from it. Either block can be null: setters then do nothing, and
// getters give 0, null or an empty result. Special event questions run from the filled slots
// through this row lookup to the table, while the bonus also depends on the event map and the
// current map. The visitor checks first ask whether the role stands on the town map, then look at
// the open flags, visit type and levels.
std::shared_ptr<const CEventSpePair> SpeEventRow(std::int32_t nID) {
    const std::shared_ptr<CEventSpeTable>& table = CEventSpeTable::Instance();
    return table ? table->GetEventSpePair(nID) : nullptr;
}

}  // namespace

// Gives null when no map is entered (id 0 or less) or the table is not there, so callers test the
// row before reading it.
std::shared_ptr<const CWorldMapCfgPair> CMainRole::CurWorldMapRow() {
    const std::int32_t mapId = GameState::GetInstance().CurMapID();
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return mapId > 0 && table ? table->GetWorldMapCfgPair(mapId) : nullptr;
}

// ---- the event and its special events

void CMainRole::SetEventID(std::int32_t nValue) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->SetEventID(nValue);
}

std::int32_t CMainRole::GetEventID() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    // A result of 0 can mean a missing block as well as no event.
    return master ? master->GetEventID() : 0;
}

void CMainRole::SetEventMapID(std::int32_t nValue) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->SetEventMapID(nValue);
}

std::int32_t CMainRole::GetEventMapID() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? master->GetEventMapID() : 0;
}

void CMainRole::SetSpeEventID(std::int32_t nIndex, std::int32_t nValue, bool /*bCheck*/) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->SetSpeEventID(nIndex, nValue);
}

void CMainRole::SetSpeEventIDByID(std::int32_t nEventID, std::int32_t nValue, bool /*bCheck*/) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->SetSpeEventIDByID(nEventID, nValue);
}

// Packs the filled slots together, so a position in the list is not a slot number: slots 5, 0, 9
// give {5, 9}, and 9 sits at position 1 though its slot is 2. Don't pass such a position to
// SetSpeEventID.
std::vector<std::int32_t> CMainRole::GetSpeEventList() const {
    std::vector<std::int32_t> list;
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return list;
    for (std::int32_t slot = 0; slot < MasterDataInfo::kSpeEventSlots; ++slot) {
        if (const std::int32_t id = master->GetSpeEventID(slot); id > 0) list.push_back(id);
    }
    return list;
}

void CMainRole::SetEventEquipBoxList(const std::vector<std::int32_t>& lstBoxID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return;
    // The new list replaces the old one; without this clear the boxes would be added to those of
    // the previous event.
    master->ClearEventEquipBox();
    for (std::int32_t id : lstBoxID) master->AddEventEquipBox(id);
}

// Returns a reference to the live list in the master block, so copy it if it must outlast a
// change. The static empty list gives the reference something lasting to point to when there is no
// block.
const std::vector<std::int32_t>& CMainRole::GetEventEquipBoxList() const {
    static const std::vector<std::int32_t> kNone;
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? master->m_lstEventEquipBox : kNone;
}

// The answer rests on the event map id alone, not on the map the role stands on. The tip is a side
// effect: whether it is shown, skipped or fails to format, the result stays true.
bool CMainRole::IsHeroSearchMap(bool bShowTips) const {
    if (GetEventMapID() <= 0) return false;
    if (!bShowTips) return true;
    std::string name = Name();
    if (name.empty()) name = BaiJiaXingXML::GetBornName();
    std::string tip;
    if (name.empty()) return true;
    // The tip is markup, so the player's name is escaped to keep its characters from being read as
    // tags.
    if (stage::TryFormat(tip, LogicCommon::TableString(eEnumType_HeroSearchTips), stage::Markup::Escape(name))) {
        ShowTip(tip);
    } else {
        DebugCustom::LogError("IsHeroSearchMap: string 852 is no search tip");
    }
    return true;
}

bool CMainRole::IsEventMap(std::int32_t nMapID) const {
    const std::int32_t eventMap = GetEventMapID();
    // Both ids must be positive, otherwise "no map" and "no event" would match as 0 == 0.
    return nMapID > 0 && eventMap > 0 && nMapID == eventMap;
}

bool CMainRole::IsInHideMap() const {
    const auto row = CurWorldMapRow();
    return row && row->m_bIsHideMap;
}

// Returns the event id, not its slot. If several events name the same NPC, the one in the lowest
// slot wins.
std::int32_t CMainRole::GetSpeEventIDByNpcID(std::int32_t nNpcID) const {
    // Most rows name no NPC (0); no NPC is not asking for them.
    if (nNpcID <= 0) return 0;
    for (std::int32_t id : GetSpeEventList()) {
        if (const auto row = SpeEventRow(id); row && row->m_nNpcID == nNpcID) return id;
    }
    return 0;
}

std::int32_t CMainRole::GetSpeEventIDByType(eEventSpe_SpeEventType eType) const {
    for (std::int32_t id : GetSpeEventList()) {
        // The row stores the type as a plain integer, hence the cast. An id without a table row is
        // passed over.
        if (const auto row = SpeEventRow(id); row && row->m_eSpeEventType == static_cast<std::int32_t>(eType)) return id;
    }
    return 0;
}

// On the event map itself the bonus applies without a look at the map's kind; elsewhere the
// current map's row decides.
std::int32_t CMainRole::GetSpeEventEffect(eEventSpe_SpeEventType eType) const {
    const std::int32_t eventMap = GetEventMapID();
    if (eventMap <= 0) return 0;
    if (GameState::GetInstance().CurMapID() != eventMap) {
        // Away from the event map the bonus holds only where one fights.
        const auto map = CurWorldMapRow();
        // Hidden maps count like fight maps here, and a map without a row gives no bonus.
        if (!map || !(map->IsFightMap() || map->m_bIsHideMap)) return 0;
    }
    // Bonuses of one type don't add up: with two such events worth 10 and 20, the one in the lower
    // slot counts alone.
    const std::int32_t id = GetSpeEventIDByType(eType);
    const auto row = id > 0 ? SpeEventRow(id) : nullptr;
    // A negative table value is raised to 0, so the effect can't become a penalty.
    return row ? std::max(0, row->m_nAddBuff) : 0;
}

// ---- friendship

std::int32_t CMainRole::GetFriend(std::int32_t nHeroID) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? other->GetFriend(nHeroID) : 0;
}

void CMainRole::SetFriend(std::int32_t nHeroID, std::int32_t nValue, bool /*bCheck*/) {
    if (OtherDataInfo* other = m_charinfo->m_otherinfo) other->SetFriend(nHeroID, nValue);
}

// ---- the town's visitors

void CMainRole::SetNpcVisitData(const S_NpcVisitData* pData) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->SetNpcVisitData(pData);
}

// Hands out a pointer into the master block, not a copy: writes through it change the stored data,
// and it is good only as long as the block.
CNpcVisitData* CMainRole::GetNpcVisitData() const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? &master->m_pNpcVisitData : nullptr;
}

// Here position equals slot, unlike GetSpeEventList, because nothing is filtered out. Test an
// entry for null before use, as GetVisitItemActCount does.
std::vector<CNpcVisitItem*> CMainRole::GetVisitItem() const {
    std::vector<CNpcVisitItem*> list;
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return list;
    for (std::int32_t slot = 0; slot < MasterDataInfo::kVisitItemSlots; ++slot) {
        list.push_back(master->GetVisitItemByIndex(slot));
    }
    return list;
}

CNpcVisitItem* CMainRole::GetVisitItemByIndex(std::int32_t nIndex) const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? master->GetVisitItemByIndex(nIndex) : nullptr;
}

void CMainRole::SetVisitItemByIndex(std::int32_t nIndex, const S_NpcVisitItem* pData) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->SetVisitItemByIndex(nIndex, pData);
}

std::int32_t CMainRole::GetVisitItemActCount() const {
    const std::vector<CNpcVisitItem*> items = GetVisitItem();
    return static_cast<std::int32_t>(
        std::count_if(items.begin(), items.end(), [](const CNpcVisitItem* item) { return item && item->m_bItemActive; }));
}

void CMainRole::ClearNpcVisitData(std::int64_t lTime) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master == nullptr) return;
    // Clearing comes before the model check, so that the town screen is checked against the
    // emptied data.
    master->ClearNpcVisitData(lTime);
    // The town screen's visitor, visit-item, cart and pet models, when it is made.
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
}

bool CMainRole::IsTownVisitorMap() {
    const auto row = CurWorldMapRow();
    return row && row->IsMainCity() && row->m_nMapId == kTownMapID;
}

// Cart and pet need just the map and their flag, with no level demand as for the visitor and the
// visit item.
bool CMainRole::IsCanShowCartNpc() const { return IsTownVisitorMap() && m_bIsOpenCart; }

bool CMainRole::IsCanShowPetNpc() const { return IsTownVisitorMap() && m_bOpenPet; }

bool CMainRole::IsCanShowNpcVisit() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (!IsTownVisitorMap() || !m_bOpenNpcVisit || master == nullptr) return false;
    const std::int32_t type = master->m_pNpcVisitData.m_nVisitType;
    // Visit types other than 1 and 2, such as 0, show no visitor.
    if (type != 1 && type != 2) return false;
    const CommonXML& rules = CommonXML::Instance();
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    // Both levels must reach their limits, and equality is enough: with a limit of 30, level 30
    // passes and 29 fails. The hero is tested first since there may be none.
    return hero && hero->GetLevel() >= rules.m_nNpcVistLevel &&
           master->m_pNiangJiuData.GetLevel() >= rules.m_nNpcVisitToolLv;
}

bool CMainRole::IsCanShowVisitItem() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (!IsTownVisitorMap() || !m_bOpenVisitItem || master == nullptr) return false;
    const CommonXML& rules = CommonXML::Instance();
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    // Same pattern as for the visitor, but measured on the cook data and without a visit type.
    return hero && hero->GetLevel() >= rules.m_nVistItemLevel &&
           master->m_pCookData.GetLevel() >= rules.m_nVisitItemToolLv;
}
