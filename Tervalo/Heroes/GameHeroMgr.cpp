/*
 * Keeps the player's heroes in step across three views that share the same hero objects: a map by
 * only id, the list in the main role's saved block and one list per hero state. InitHeroMgr binds
 * to the main role and fills the map and the tavern slots from the saved data. Adding or removing
 * a hero changes the map and the saved list, then ResetHeroList rebuilds the state lists. Lookups
 * and counters read the map or those lists. After a fight SynHeroHP collects the formation's HP
 * and SynHeroHPEx later writes it to the heroes.
 */
#include "Tervalo/Heroes/GameHeroMgr.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Records/SAttrProInfo.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "TervaloUtil/Tables/enumPartId.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Time/CServerTime.h"

#include <algorithm>

namespace {
constexpr std::int32_t kGetHeroSound = 14;
// Added to a hero's quality to get its colour number: quality 3 asks for colour 21.
constexpr std::int32_t kQualityColour = 18;
}  // namespace

// The blank hero stands in for a building's defender: GetHeroByDefendBuild hands it out whatever
// building is asked for, so callers get an object instead of null.
GameHeroMgr::GameHeroMgr() : m_pNullDefendHero(std::make_shared<CHero>()) {}

void GameHeroMgr::AddOnlineToday(float fDTime) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const std::int64_t lOnline = role->GetTime(CServerTime::eRT_OnlineToday);
    // The dropped fraction is not carried over: the count runs a little behind.
    const std::int64_t lNext = lOnline + static_cast<std::int64_t>(fDTime);
    // Adults, and everyone while OpenFCM is false, are only counted: neither the limit nor the
    // hours apply to them.
    if (role->Young() != 1 || !FCMData::Instance().OpenFCM()) {
        role->SetTime(CServerTime::eRT_OnlineToday, lNext, false);
        return;
    }
    const int nHour = stage::DateTime::Now().Hour();
    // The count before this step is tested, and both bounds of the hours belong to the allowed
    // span: 5400 seconds at 21:59 still passes, 5401 seconds or 22:00 does not.
    if (lOnline <= kMaxOnlineSeconds && nHour >= kFirstPlayHour && nHour <= kLastPlayHour) {
        role->SetTime(CServerTime::eRT_OnlineToday, lNext, false);
        return;
    }
    CServerTime::Instance().m_bIsProtect = true;
    // The time limit wins when both rules are broken: 5401 seconds at 23:00 shows the text for the
    // limit, not the one for the hours.
    const int nText = lOnline > kMaxOnlineSeconds ? eEnumType_Young13 : eEnumType_Young2;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableString(nText), true);
}

std::int32_t GameHeroMgr::RandAttrValue(const SAttrProInfo* pInfo, bool bRand) {
    if (pInfo == nullptr) return 0;
    if (pInfo->nMin == pInfo->nMax) return pInfo->nMin;
    if (!bRand) return 0;
    // The upper bound of rand is exclusive, hence the + 1: a range of 3 to 5 calls rand(3, 6) and
    // can still give 5.
    return UnManagedHelper::rand(pInfo->nMin, pInfo->nMax + 1);
}

// ---- life cycle

GameHeroMgr::HeroList* GameHeroMgr::SavedHeroes() const {
    // m_pMaster is weak, so a role that is gone gives null, as does one without a hero block. The
    // list belongs to the role: use the pointer at once and do not store it.
    const std::shared_ptr<CMainRole> role = m_pMaster.lock();
    HeroDataInfo* block = role ? role->GetCharInfo().m_heroinfo : nullptr;
    return block ? &block->m_lstHero : nullptr;
}

void GameHeroMgr::InitHeroMgr() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    m_pMaster = role;
    m_lstSkillId = hero_rows::CanRandSkills();
    m_mapHero.Clear();
    HeroDataInfo* block = role->GetCharInfo().m_heroinfo;
    if (block != nullptr) {
        // Saved data that repeats an only id keeps its first hero; the map
        // holds each id once and the saved list follows it.
        HeroList& saved = block->m_lstHero;
        for (auto it = saved.begin(); it != saved.end();) {
            const HeroPtr& hero = *it;
            if (!hero) {
                ++it;
                continue;
            }
            hero->InitManulSkill();
            if (!m_mapHero.TryAdd(hero->OnlyID(), HeroPtr(hero))) {
                DebugCustom::LogError("hero: the saved data repeats OnlyID=" + std::to_string(hero->OnlyID()) +
                                      "; the first is kept");
                // erase returns the entry after the removed one, so the loop must not step on as
                // well or it would skip a hero.
                it = saved.erase(it);
                continue;
            }
            ++it;
        }
        m_lstShopHero.clear();
        // A longer saved list is cut to the four slots. Empty entries are kept as null, so slot
        // numbers still match the saved positions.
        const std::size_t shops = std::min(block->m_lstShopHero.size(), kShopSlots);
        for (std::size_t i = 0; i < shops; ++i) {
            const HeroPtr& hero = block->m_lstShopHero[i];
            if (hero) hero->InitManulSkill();
            m_lstShopHero.push_back(hero);
        }
    } else {
        m_lstShopHero.clear();
    }
    ResetHeroList();
    // Set before UpdateAll, which returns at once while the flag is false.
    m_bInited = true;
    InitAllBaseData();
    UpdateAll();
}

void GameHeroMgr::ClearAll() {
    m_mapHero.Clear();
    // This also drops the tavern's state list, though m_lstShopHero itself is kept; the next
    // ResetHeroList brings it back.
    m_mapHeroList.Clear();
    m_lstLvUpWaitTips.clear();
    // Must run before m_pMaster is reset: SavedHeroes reaches the list through it and would find
    // nothing afterwards.
    if (HeroList* saved = SavedHeroes()) saved->clear();
    m_pMaster.reset();
    m_lstMonsterHero.clear();
    m_lstMonsterHeroOnlyID.clear();
    m_lstMonsterHeroInfo.clear();
    m_fPseudoRandValue = 0.0f;
    m_bAllDeath = false;
    m_bInited = false;
    m_nSelIndex = 0;
    m_dicWaitSynHeroHP.Clear();
}

void GameHeroMgr::ResetHeroList() {
    // Pointers from GetHeroListByState are stale after this. Within a state the heroes follow map
    // order, with those of the tavern slots last.
    m_mapHeroList.Clear();
    for (const auto& entry : m_mapHero) InsertHeroToList(entry.second);
    for (const HeroPtr& hero : m_lstShopHero) InsertHeroToList(hero);
}

void GameHeroMgr::InitAllBaseData() {
    for (const auto& entry : m_mapHero) {
        if (entry.second) entry.second->ApplyBaseData(true);
    }
    for (const HeroPtr& hero : m_lstShopHero) {
        if (hero) hero->ApplyBaseData(false);
    }
}

void GameHeroMgr::UpdateAll() {
    if (!m_bInited) return;
    for (const auto& entry : m_mapHero) {
        if (entry.second) entry.second->Update();
    }
    for (const HeroPtr& hero : m_lstShopHero) {
        if (hero) hero->Update();
    }
}

void GameHeroMgr::Update(float fTime, float fElsp) {
    if (!CServerTime::Instance().IsInitedTime()) return;
    HeroList* trips = GetHeroListByState(eHS_Experience);
    if (trips == nullptr || trips->empty()) return;
    // A tick may change a state and so the live list: walk a copy.
    const HeroList walk = *trips;
    for (const HeroPtr& hero : walk) {
        if (hero) hero->Update(fTime, fElsp);
    }
}

// The roster is searched first, then the tavern slots; an id found in neither is ignored without a
// log line.
void GameHeroMgr::UpdateSinght(std::int64_t uOnlyID) {
    if (const HeroPtr* hero = m_mapHero.Find(uOnlyID); hero != nullptr && *hero) {
        (*hero)->Update();
        return;
    }
    for (const HeroPtr& hero : m_lstShopHero) {
        if (hero && hero->OnlyID() == uOnlyID) {
            hero->Update();
            return;
        }
    }
}

void GameHeroMgr::UpdateFightHero() {
    HeroList* fight = GetHeroListByState(eHS_Fight);
    if (fight == nullptr) return;
    const HeroList walk = *fight;
    for (const HeroPtr& hero : walk) {
        if (hero) hero->Update();
    }
}

// ---- adding, changing, removing

GameHeroMgr::HeroPtr GameHeroMgr::AddHero(const S_Hero* pHeroInfo, std::int32_t eState) {
    if (pHeroInfo == nullptr) {
        DebugCustom::LogError("hero: is null ");
        return nullptr;
    }
    // No lookup ever finds a hero without an only id.
    if (pHeroInfo->dwOnlyID < 1) {
        DebugCustom::LogError("hero: only id " + std::to_string(pHeroInfo->dwOnlyID) + " refused");
        return nullptr;
    }
    // A held hero with this id is replaced by a new object, so code that still holds the old
    // pointer keeps the old data. UpdateHero instead refills the object in place.
    HeroPtr hero = CHero::Make();
    hero->SetServerData(*pHeroInfo, true);
    hero->InitManulSkill();
    hero->ApplyBaseData(false);
    hero->Update();
    if (HeroList* saved = SavedHeroes()) {
        // A record of a held hero takes that hero's place: one entry an id.
        const std::int64_t id = hero->OnlyID();
        const auto it =
            std::find_if(saved->begin(), saved->end(), [id](const HeroPtr& h) { return h && h->OnlyID() == id; });
        if (it != saved->end()) *it = hero;
        else saved->push_back(hero);
    }
    m_mapHero.Set(hero->OnlyID(), HeroPtr(hero));
    ResetHeroList();
    // eState only decides whether the gain is announced; the list the hero lands in follows its
    // own State().
    if (eState == eHS_Normal) {
        if (const CHeroPair* row = hero_rows::HeroRow(hero->ID())) {
            const std::string colour = CColor_Configure::Instance().getColorString(hero->GetQuality() + kQualityColour);
            const std::string text = LogicCommon::TableFormat(eEnumType_GetHero, colour, hero_rows::HeroName(*row));
            if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
            const std::int32_t sound = row->m_nSoundID < 1 ? kGetHeroSound : row->m_nSoundID;
            GameSound::PlaySound(sound, nullptr, false, 1.0f);
        }
    }
    return hero;
}

GameHeroMgr::HeroPtr GameHeroMgr::UpdateHero(const S_Hero* pHeroInfo, std::int32_t eState) {
    if (pHeroInfo == nullptr) {
        DebugCustom::LogError("hero: is null ");
        return nullptr;
    }
    HeroPtr hero = FindHero(pHeroInfo->dwOnlyID, true);
    // An unknown id becomes a new hero; a known one is refilled in place, so whoever holds the
    // pointer sees the new record.
    if (!hero) return AddHero(pHeroInfo, eState);
    hero->SetServerData(*pHeroInfo, true);
    ResetHeroList();
    return hero;
}

// Does not look for an entry already there: a caller that moves a hero between lists takes it out
// of the old one first, and ResetHeroList clears them all before it inserts.
void GameHeroMgr::InsertHeroToList(const HeroPtr& pHero) {
    if (!pHero) return;
    const std::int32_t state = pHero->State();
    if (HeroList* list = m_mapHeroList.Find(state)) {
        list->push_back(pHero);
        return;
    }
    m_mapHeroList.Add(std::int32_t{state}, HeroList{pHero});
}

// newState is unused: InsertHeroToList reads the state from the hero, so the hero must already
// carry its new state when this is called.
bool GameHeroMgr::ChangeHeroState(const HeroPtr& pHero, std::int32_t oldState, std::int32_t /*newState*/) {
    if (!pHero) return false;
    // A hero leaving the tavern stays in its list, so that the tavern's slot
    // numbers hold until the next rebuild.
    if (oldState != eHS_WineHouse) {
        if (HeroList* list = m_mapHeroList.Find(oldState)) {
            const std::int64_t id = pHero->OnlyID();
            const auto it = std::find_if(list->begin(), list->end(), [id](const HeroPtr& h) { return h && h->OnlyID() == id; });
            if (it != list->end()) list->erase(it);
        }
    }
    InsertHeroToList(pHero);
    return true;
}

void GameHeroMgr::DeleteHero(std::int64_t lOnlyID) {
    m_mapHero.Remove(lOnlyID);
    if (HeroList* saved = SavedHeroes()) {
        const auto it =
            std::find_if(saved->begin(), saved->end(), [lOnlyID](const HeroPtr& h) { return h && h->OnlyID() == lOnlyID; });
        if (it != saved->end()) {
            (*it)->UnAllEquip();
            saved->erase(it);
        }
    }
    ResetHeroList();
}

// Removes one hero only, the first in saved order with that table id; others of the same row stay.
void GameHeroMgr::DeleteHeroByID(std::int32_t nHeroID) {
    HeroList* saved = SavedHeroes();
    if (saved == nullptr) return;
    const auto it = std::find_if(saved->begin(), saved->end(), [nHeroID](const HeroPtr& h) { return h && h->ID() == nHeroID; });
    if (it == saved->end()) return;
    // The worn items come off first, as for any removed hero: they would be
    // lost with it otherwise.
    (*it)->UnAllEquip();
    // The only id is read through the iterator, so this has to come before the erase.
    m_mapHero.Remove((*it)->OnlyID());
    saved->erase(it);
    ResetHeroList();
}

// ---- lookups

GameHeroMgr::HeroPtr GameHeroMgr::FindHero(std::int64_t nOnlyID, bool bLog) const {
    // Ids below 1 return null quietly even with bLog true; only an id from 1 up that is missing
    // gets logged.
    if (nOnlyID < 1) return nullptr;
    if (const HeroPtr* hero = m_mapHero.Find(nOnlyID)) return *hero;
    if (bLog) DebugCustom::LogError(stage::Format("not find hero,OnlyID={0}", nOnlyID));
    return nullptr;
}

// The result points into the live lists: do not keep it over a ResetHeroList, and copy the list
// before a loop that may change states.
GameHeroMgr::HeroList* GameHeroMgr::GetHeroListByState(std::int32_t eState) { return m_mapHeroList.Find(eState); }

std::int32_t GameHeroMgr::GetHeroListCount(std::int32_t eState) const {
    if (eState == -1) return GetHeroListCount(eHS_Normal) + GetHeroListCount(eHS_Fight);
    const HeroList* list = m_mapHeroList.Find(eState);
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

std::int32_t GameHeroMgr::GetCurHeroExperienceCount() const {
    return GetHeroListCount(eHS_Experience) + GetHeroListCount(eHS_ExperienceDead) + GetHeroListCount(eHS_WaitPickUp);
}

GameHeroMgr::HeroPtr GameHeroMgr::GetMainHero() const {
    for (const auto& entry : m_mapHero) {
        if (entry.second && entry.second->IsMainHero()) return entry.second;
    }
    return nullptr;
}

// Does not ask whether the hero is fit for a trip, as GetHeroByID does; of several with the id,
// the first in map order is returned.
GameHeroMgr::HeroPtr GameHeroMgr::GetHeroByHeroID(std::int32_t nHeroID) const {
    for (const auto& entry : m_mapHero) {
        if (entry.second && entry.second->ID() == nHeroID) return entry.second;
    }
    return nullptr;
}

std::unique_ptr<GameHeroMgr::HeroList> GameHeroMgr::GetHeroByID(std::int32_t nHeroID) const {
    HeroList found;
    for (const auto& entry : m_mapHero) {
        if (entry.second && entry.second->ID() == nHeroID && entry.second->IsCanExperience()) found.push_back(entry.second);
    }
    return found.empty() ? nullptr : std::make_unique<HeroList>(std::move(found));
}

std::int32_t GameHeroMgr::GetHeroCountByID(std::int32_t nHeroID) const {
    std::int32_t n = 0;
    for (const auto& entry : m_mapHero) n += entry.second && entry.second->ID() == nHeroID ? 1 : 0;
    return n;
}

std::unique_ptr<GameHeroMgr::HeroList> GameHeroMgr::GetAllHeroList() const {
    if (m_mapHero.Empty()) return nullptr;
    auto all = std::make_unique<HeroList>();
    for (const auto& entry : m_mapHero) all->push_back(entry.second);
    return all;
}

// Calls f with the hero and the item for each filled slot of each hero. f cannot stop the walk,
// and it gets the item itself, not a copy. The body stands in this source file, so other source
// files cannot instantiate it.
template <class F>
void GameHeroMgr::ForEachEquip(F&& f) const {
    for (const auto& entry : m_mapHero) {
        if (!entry.second) continue;
        for (std::int32_t part = 0; part < static_cast<std::int32_t>(HeroInfo::kEquipSlots); ++part) {
            if (CCharItem* item = entry.second->GetEquip(part)) f(entry.second, *item);
        }
    }
}

GameHeroMgr::HeroPtr GameHeroMgr::BattleHero() const {
    const MainBattleLogic* screen = MainBattleLogic::GetInstance();
    return screen != nullptr ? FindHero(static_cast<std::int64_t>(screen->OnlyID()), false) : nullptr;
}

std::int32_t GameHeroMgr::LearntSkillValue(const CHero& hero, std::int64_t nSkillID) {
    const std::unique_ptr<CHero::AttrMap> tricks = hero.GetAddTrickProInfo(nSkillID, false, false);
    return GetHeroSkillValue(nSkillID, hero.GetSkillLevel(nSkillID), tricks.get(), 1);
}

GameHeroMgr::HeroPtr GameHeroMgr::FindHeroByItemOnlyID(std::int64_t lOnlyID) const {
    HeroPtr found;
    ForEachEquip([&](const HeroPtr& hero, const CCharItem& item) {
        // The walk goes on after a hit, so the test of found is what keeps the first hero.
        if (!found && item.nOnlyInt == lOnlyID) found = hero;
    });
    return found;
}

CCharItem* GameHeroMgr::GetEquipByOnlyID(std::int64_t lItemOnlyID, HeroPtr& pHero) const {
    for (const auto& entry : m_mapHero) {
        if (!entry.second) continue;
        if (CCharItem* item = entry.second->GetEquipByOnlyID(lItemOnlyID)) {
            // Set only on a hit: after a miss the caller's pHero keeps its old value.
            pHero = entry.second;
            return item;
        }
    }
    return nullptr;
}

// Asks the live formation list by only id, not the object's own state, so another CHero object
// with the same id counts as well.
bool GameHeroMgr::IsFightState(const CHero* pHero) const {
    if (pHero == nullptr) return false;
    const HeroList* fight = m_mapHeroList.Find(eHS_Fight);
    if (fight == nullptr) return false;
    const std::int64_t id = pHero->OnlyID();
    return std::any_of(fight->begin(), fight->end(), [id](const HeroPtr& h) { return h && h->OnlyID() == id; });
}

void GameHeroMgr::CheckFightHeroList() { m_bAllDeath = m_mapHeroList.Find(eHS_Fight) == nullptr; }

GameHeroMgr::HeroPtr GameHeroMgr::GetMonsterHero(std::uint64_t nOnlyID) const {
    // Monster heroes are kept in a list of their own; FindHero does not look there.
    for (const HeroPtr& hero : m_lstMonsterHeroInfo) {
        if (hero && static_cast<std::uint64_t>(hero->OnlyID()) == nOnlyID) return hero;
    }
    return nullptr;
}

// ---- counters

std::int32_t GameHeroMgr::GetItemCount(std::int32_t nItemID) const {
    std::int32_t n = 0;
    ForEachEquip([&](const HeroPtr&, const CCharItem& item) { n += item.m_nItemID == nItemID ? 1 : 0; });
    return n;
}

std::int32_t GameHeroMgr::GetEquipIntensifyCntByLv(std::int32_t nIntensifyLv) const {
    std::int32_t n = 0;
    ForEachEquip([&](const HeroPtr&, const CCharItem& item) { n += item.m_nQiangHuaLevel >= nIntensifyLv ? 1 : 0; });
    return n;
}

std::int32_t GameHeroMgr::GetHeroCntByWuXin(float fValue) const {
    std::int32_t n = 0;
    for (const auto& entry : m_mapHero) n += entry.second && entry.second->GetWuXing() >= fValue ? 1 : 0;
    return n;
}

std::int32_t GameHeroMgr::GetHeroCntByStar(std::int32_t nStar) const {
    std::int32_t n = 0;
    for (const auto& entry : m_mapHero) n += entry.second && entry.second->GetStarLevel() >= nStar ? 1 : 0;
    return n;
}

bool GameHeroMgr::IsActiveHeroSuit(std::int32_t nSuitID, std::int32_t nQualityLimit) const {
    // Id 0 would otherwise match worn items that belong to no suit.
    if (nSuitID < 1) return false;
    for (const auto& entry : m_mapHero) {
        if (!entry.second) continue;
        bool whole = true;
        // One hero must wear the whole suit: a single empty slot, foreign item or item below
        // nQualityLimit ends its check, and pieces spread over two heroes do not add up.
        for (std::int32_t part = 0; part < static_cast<std::int32_t>(HeroInfo::kEquipSlots) && whole; ++part) {
            const CCharItem* item = entry.second->GetEquip(part);
            whole = item != nullptr && item->m_nSuitID == nSuitID && item->m_nQuality >= nQualityLimit;
        }
        if (whole) return true;
    }
    return false;
}

std::vector<CCharItem*> GameHeroMgr::GetHeroSuitList() const {
    std::vector<CCharItem*> out;
    ForEachEquip([&](const HeroPtr&, CCharItem& item) {
        if (item.m_nSuitID > 0) out.push_back(&item);
    });
    return out;
}

GameHeroMgr::HeroList GameHeroMgr::GetHaveWeaponHerolist(bool bSort) const {
    HeroList out;
    for (const std::int32_t state : {eHS_Fight, eHS_Normal}) {
        const HeroList* list = m_mapHeroList.Find(state);
        if (list == nullptr) continue;
        HeroList group = *list;
        if (bSort) HeroLogicCommon::SortHero(group);
        // Each group is sorted by itself, on a copy, and appended in this order, so an idle hero
        // comes after the whole formation however it ranks.
        out.insert(out.end(), group.begin(), group.end());
    }
    const std::int32_t nOpenLevel = CommonXML::Instance().m_nOpenSpeWeaponLevel;
    // Null entries go too, which lets GetSpeWeaponList use the result without a test. With an
    // opening level of 30, a hero of level 29 drops out and one of level 30 stays.
    std::erase_if(out, [nOpenLevel](const HeroPtr& hero) { return !hero || hero->GetLevel() < nOpenLevel; });
    return out;
}

std::vector<CCharItem*> GameHeroMgr::GetSpeWeaponList(bool bConBag) const {
    std::vector<CCharItem*> out;
    for (const HeroPtr& hero : GetHaveWeaponHerolist(false)) {
        if (CCharItem* weapon = hero->GetOwnSpeWeapon()) out.push_back(weapon);
    }
    if (!bConBag) return out;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (bag == nullptr) return out;
    const std::shared_ptr<CEquipTable>& equips = CEquipTable::Instance();
    // No list from the bag counts as an empty one. An item without a row in the equipment table is
    // left out, since only the row says whether it is a special weapon.
    for (const auto& item : ItemLogicCommon::getItemListByPart(*bag, eWeaponItemPart, -1).value_or(CPack::ItemList{})) {
        const auto row = item && equips ? equips->GetEquipPair(item->m_nItemID) : nullptr;
        if (row && row->m_bIsSpeWeapon) out.push_back(item.get());
    }
    return out;
}

GameHeroMgr::CustomSkillLevels GameHeroMgr::GetAllCustomSkillLevel() const {
    CustomSkillLevels out;
    for (const auto& entry : m_mapHero) {
        if (!entry.second) continue;
        for (const HeroInfo::SkillPtr& skill : entry.second->GetHeroInfo().m_lstSkillID) {
            if (!skill || !skill->bCustomSkill) continue;
            SSkillLevel level;
            level.lHeroOnlyID = entry.second->OnlyID();
            level.nSkillLv = skill->GetSkillLv();
            // Keyed by the skill's id alone: should two heroes hold the same id, the later one in
            // map order replaces the earlier.
            out.Set(skill->GetSkillID(), std::move(level));
        }
    }
    return out;
}

// ---- post-fight HP

void GameHeroMgr::SynHeroHP() {
    if (ServerFightMgrEx::Instance().GetFightServerVer() > 1) return;
    m_dicWaitSynHeroHP.Clear();
    const HeroList* fight = m_mapHeroList.Find(eHS_Fight);
    if (fight == nullptr) return;
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    for (const HeroPtr& hero : *fight) {
        if (!hero) continue;
        const GameMonsterMgr::MonsterPtr creature = monsters.Get(static_cast<std::uint64_t>(hero->OnlyID()));
        // A formation hero without a creature in the fight gets no entry, so SynHeroHPEx leaves
        // its HP alone.
        if (!creature) continue;
        const std::int32_t max = stage::FloatToInt32(hero->GetFloatAttr(eFightingLV2_HPMax));
        const std::int32_t restore = hero->GetAttribute(eFightingLV2_RestoreHPAfterBattle);
        // What is left plus the after-battle restore, capped at the maximum: with a maximum of
        // 1000 and a restore of 150, 300 left gives 450 and 900 left gives 1000.
        m_dicWaitSynHeroHP.Set(hero->OnlyID(), std::min(max, creature->GetHp() + restore));
    }
}

void GameHeroMgr::SynHeroHPEx() {
    if (ServerFightMgrEx::Instance().GetFightServerVer() > 1 || m_dicWaitSynHeroHP.Empty()) return;
    // CheckDelHeroLvUpHP can take an entry out before this point; that hero then keeps the HP it
    // has.
    for (const auto& [id, hp] : m_dicWaitSynHeroHP) {
        if (const HeroPtr hero = FindHero(id, true)) hero->SetHP(hp);
    }
    // Emptied so that a second call cannot write an old HP again.
    m_dicWaitSynHeroHP.Clear();
}

void GameHeroMgr::SetFullHP() {
    bool revived = false;
    for (const auto& entry : m_mapHero) {
        const HeroPtr& hero = entry.second;
        if (!hero) continue;
        // Dead heroes go back into the formation. Their state is written before the test below, so
        // a hero just revived is updated as well.
        if (hero->Die()) {
            hero->Die(false);
            // Written directly: the lists are rebuilt once below.
            hero->GetHeroInfo().m_bState = eHS_Fight;
            revived = true;
        }
        if (hero->State() == eHS_Fight) hero->Update();
        hero->CheckHP(true);
    }
    if (revived) ResetHeroList();
    m_bAllDeath = false;
}

// A roster that holds no hero at all (its list has not come, as on a fresh
// character) lost no fight: only dead heroes send the player back to town.
void GameHeroMgr::CheckAllDeath() {
    // The flag only holds the result of the last check, so it is renewed before it is read.
    CheckFightHeroList();
    if (!IsAllDeath() || GetHeroCount() < 1) return;
    // Runs the handler of the failure button itself; without a DoneBattleLogic instance nothing
    // happens.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->Button_DoneBattleFailureOnButtonClick(nullptr);
}
