/*
 * Holds one hero's state and moves it between three outside forms: another HeroInfo (InitData),
 * the server's record (SetServerData) and the binary block body (WriteBlockData, and ReadData with
 * Read1). Writer and reader walk the same fields in the same order with no tags between them, so a
 * change to one needs the same change in the other and a new version for bodies already stored.
 * Worn items and bag items are blocks inside the body, and both are read by ReadItem. The
 * remaining methods are small edits of the skill lists, meridians, genius entries and server-clock
 * times.
 */
#include "Tervalo/PlayerData/HeroInfo.h"

#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFile.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"
#include "Utilites/Time/CServerTime.h"

#include <algorithm>

namespace {

// The least bytes one entry of each list of the block form takes, so that a
// damaged count is refused before anything is made.
constexpr std::int64_t kSkillBytes = 8 + 8;
constexpr std::int64_t kItemHeaderBytes = 4 + 4;
constexpr std::int64_t kJingMaiBytes = 4 + 4 + 1;
constexpr std::int64_t kExperienceBytes = 4 + 8 + 4 + 4 + 4 + 4 + 4 + 1 + 4;
// One long for the skill and one int for the trick, as WriteBlockData stores them: 10 tricks take
// 120 bytes.
constexpr std::int64_t kTrickBytes = 8 + 4;

// Clear puts quality, level and age at these values rather than at zero.
constexpr std::int32_t kClearedQuality = 1;
constexpr std::int32_t kClearedLevel = 1;
constexpr std::int32_t kClearedAge = 16;

// The factory hands out the base type; the cast is unchecked and relies on
// CreateDataBlock_CharItem making a CCharItem. Ownership passes to the shared pointer.
std::shared_ptr<CCharItem> NewItem() {
    std::unique_ptr<DataBlock> block = CharInfo::CreateDataBlock_CharItem(0, 0);
    return std::shared_ptr<CCharItem>(static_cast<CCharItem*>(block.release()));
}

template <class Set>
std::unique_ptr<Set> NewSet(std::unique_ptr<DataBlock> block) {
    // Unchecked as well: Set must be the very type that the calling factory function makes.
    return std::unique_ptr<Set>(static_cast<Set*>(block.release()));
}

// Every entry zeroed, cached sums included.
template <class Set>
void ZeroSet(Set& set, int count) {
    // Entries are numbered from 1 to count inclusive, which is why callers pass the enum's _Max
    // less 1.
    for (int i = 1; i <= count; ++i) set.Record(i).Clear();
}

// The entries become the layer-wise sums of their own and the source's; the
// block header stays.
template <class Set>
void AddSet(Set& to, const Set& from, int count) {
    const Set sum = to + from;
    for (int i = 1; i <= count; ++i) to.Record(i) = sum.Record(i);
}

template <std::size_t N, class Values>
void CopySlots(std::array<std::int64_t, N>& to, const Values& from) {
    // Only the slots both sides have are copied. Three values for an array of five fill slots 0 to
    // 2 and leave 3 and 4 as they were; values past N are dropped.
    for (std::size_t i = 0; i < from.size() && i < N; ++i) to[i] = from[i];
}

std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

// Always false, so that a reader can log and give up in one return statement.
bool Refuse(std::string_view what) {
    DebugCustom::LogError("HeroInfo: the block form ends before " + std::string(what));
    return false;
}

}  // namespace

// Both fight sets are made here and used elsewhere without a null check, so they must stay set for
// the life of the block.
HeroInfo::HeroInfo(std::string strType, int iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater),
      m_cFightLV1(NewSet<CFightingLV1>(CharInfo::CreateDataBlock_FightLV1(0, 0))),
      m_cFightLV2(NewSet<CFightingLV2>(CharInfo::CreateDataBlock_FightLV2(0, 0))) {
    Init();
}

void HeroInfo::Init() {
    // Each slot gets an empty item of its own, so an unworn slot is normally an item that IsNull,
    // not a null pointer.
    for (auto& slot : m_vecEquip) slot = NewItem();
}

// The skill after the last occurrence of nCurSkill, going round to the front at the end; -1 when
// it is not in the list. With {5, 7, 9}, 7 gives 9 and 9 gives 5.
std::int64_t HeroInfo::GetNextManulSkillID(std::int64_t nCurSkill) const {
    const auto last = std::find(m_lstManulSkillID.rbegin(), m_lstManulSkillID.rend(), nCurSkill);
    if (last == m_lstManulSkillID.rend()) return -1;
    // The distance from a reverse iterator to rend is the forward index plus one, so it is already
    // the next index: for 7 in {5, 7, 9} it is 2, and for 9 it is 3, the size, which wraps.
    const std::size_t next = static_cast<std::size_t>(m_lstManulSkillID.rend() - last);
    return next < m_lstManulSkillID.size() ? m_lstManulSkillID[next] : m_lstManulSkillID.front();
}

std::int32_t HeroInfo::GetEquipPartCount() const {
    return static_cast<std::int32_t>(
        std::count_if(m_vecEquip.begin(), m_vecEquip.end(), [](const auto& item) { return item && !item->IsNull(); }));
}

// The four kinds listed first answer an empty value although they are kinds of the set; a number
// out of range answers the same, so Record is never asked for an entry that does not exist.
DataWeight::SStoreIntData HeroInfo::GetAttr(std::int32_t nType) const {
    switch (nType) {
        case eFightingLV2_MPMax:
        case eFightingLV2_MP:
        case eFightingLV2_CritMut:
        case eFightingLV2_HPPer:
            return {};
        default:
            return CFightingLV2::InRange(nType) ? m_cFightLV2->Record(nType) : SStoreIntData{};
    }
}

// eType_All is served from the full skill list and not from the dictionary. Other types give null
// when nothing was stored under them. The pointer is to the hero's own list, so do not keep it
// across a change of the lists.
const HeroInfo::SkillList* HeroInfo::GetSkillLstByType(eHeroSkillType eType) const {
    if (eType == eType_All) return &m_lstSkillID;
    return m_dicSkillList.Find(eType);
}

// The type's list is copied, grown and put back with Set. Nothing checks for duplicates, and
// m_lstSkillID is not touched, so a new skill has to be added there separately.
void HeroInfo::InsertTypeSkill(eHeroSkillType eType, const SkillPtr& skill) {
    if (!skill) return;
    if (const SkillList* list = m_dicSkillList.Find(eType)) {
        SkillList grown = *list;
        grown.push_back(skill);
        m_dicSkillList.Set(eType, std::move(grown));
        return;
    }
    m_dicSkillList.Set(eType, SkillList{skill});
}

// Matches the pointer, not the skill id: another object with the same sSkillID is not found. Only
// the first match goes, and removing the last skill leaves an empty list under the type, so
// GetSkillLstByType then gives an empty list and not null.
void HeroInfo::DeleteTypeSkill(eHeroSkillType eType, const SkillPtr& skill) {
    const SkillList* list = m_dicSkillList.Find(eType);
    if (!skill || list == nullptr) return;
    const auto at = std::find(list->begin(), list->end(), skill);
    if (at == list->end()) return;
    SkillList shrunk = *list;
    // The position found in the old list is carried to the copy as an offset, since an iterator of
    // one list cannot be used in another.
    shrunk.erase(shrunk.begin() + (at - list->begin()));
    m_dicSkillList.Set(eType, std::move(shrunk));
}

// The first meridian with that id, or null. It points into m_lstJingMai and must not be kept past
// a change of that list.
CCharJingMai* HeroInfo::GetJingMaiByID(std::int32_t nJingMaiID) {
    const auto at = std::find_if(m_lstJingMai.begin(), m_lstJingMai.end(),
                                 [&](const CCharJingMai& m) { return m.m_nJingMaiID == nJingMaiID; });
    return at == m_lstJingMai.end() ? nullptr : &*at;
}

bool HeroInfo::AddJingMaiByID(std::int32_t nJingMaiID) {
    if (GetJingMaiByID(nJingMaiID) != nullptr) return false;
    CCharJingMai& added = m_lstJingMai.emplace_back();
    added.m_nJingMaiID = nJingMaiID;
    return true;
}

// The meridian is added first when it is missing, so the lookup that follows cannot give null. The
// result is the meridian's own answer for the point, not whether a meridian was added.
bool HeroInfo::AddXueWei(std::int32_t nJingMaiID, std::int32_t nXueWeiID) {
    AddJingMaiByID(nJingMaiID);
    return GetJingMaiByID(nJingMaiID)->AddXueWei(nXueWeiID);
}

void HeroInfo::SaveXueWeiTime() { m_lLevelUpXueWeiTime = Now(); }
void HeroInfo::SaveTuPoTime() { m_lTuPoTime = Now(); }
void HeroInfo::SaveInjuryTime() { m_lInjuryTime = Now(); }
void HeroInfo::SaveExperienceStartTime() { m_lStartExperienceTime = Now(); }
void HeroInfo::SaveEndExperienceTime() { m_lEndExperienceTime = Now(); }

void HeroInfo::SetLevelUpXueWeiID(std::int32_t nXueWeiID) { SetLevelUpXueWei(nXueWeiID, Now()); }

// Point and time are set together and the alerts are refreshed; SaveXueWeiTime moves the time
// alone and refreshes nothing.
void HeroInfo::SetLevelUpXueWei(std::int32_t nXueWeiID, std::int64_t lTime) {
    m_nCurLevelUpXueWeiID = nXueWeiID;
    m_lLevelUpXueWeiTime = lTime;
    UIUpdate::Instance().NowUpdateAlert(true);
}

void HeroInfo::SetTuPoSkillID(std::int32_t nSkillID) {
    m_nTuPoSkillID = nSkillID;
    m_lTuPoTime = Now();
}

// Keeps one number per entry, with 0 for a null one, so positions match GetGeniusID. Entries {12,
// null, 7} give {12, 0, 7} here and {12, 7} from GetGeniusList.
std::vector<std::int32_t> HeroInfo::GetGeniusIDList() const {
    std::vector<std::int32_t> ids;
    for (const auto& genius : m_lstGeniusID) ids.push_back(genius ? genius->nGeniusID : 0);
    return ids;
}

std::vector<std::int32_t> HeroInfo::GetGeniusList() const {
    std::vector<std::int32_t> ids;
    for (const auto& genius : m_lstGeniusID) {
        if (genius && genius->nGeniusID > 0) ids.push_back(genius->nGeniusID);
    }
    return ids;
}

// Takes the first free entry, one with an id below 1, and never lengthens the list: adding 9 to
// {12, 0, 7} gives {12, 9, 7}, and adding to a full list does nothing. A null entry is free too.
void HeroInfo::AddGeniusID(std::int32_t nGeniusID) {
    for (auto& genius : m_lstGeniusID) {
        if (genius && genius->nGeniusID >= 1) continue;
        genius = std::make_shared<CGeniusInfo>();
        genius->nGeniusID = nGeniusID;
        return;
    }
}

// The entry is replaced by a new object, so whatever else the old one held is not carried over. An
// index outside the list is ignored.
void HeroInfo::SetGeniusID(std::int32_t nIndex, std::int32_t nGeniusID) {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstGeniusID.size()) return;
    auto genius = std::make_shared<CGeniusInfo>();
    genius->nGeniusID = nGeniusID;
    m_lstGeniusID[static_cast<std::size_t>(nIndex)] = std::move(genius);
}

// 0 stands for an index outside the list as well as for an empty entry.
std::int32_t HeroInfo::GetGeniusID(std::int32_t nIndex) const {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstGeniusID.size()) return 0;
    const auto& genius = m_lstGeniusID[static_cast<std::size_t>(nIndex)];
    return genius ? genius->nGeniusID : 0;
}

// Worn items are cleared in place and the slots keep their objects. The experience bag is not
// among the fields reset here, so InitData clears it itself.
void HeroInfo::Clear() {
    m_dicSkillList.Clear();
    m_lstManulSkillID.clear();
    m_lstPassiveSkillID.clear();
    m_lstSkillID.clear();
    for (auto& item : m_vecEquip) {
        if (item) item->Clear();
    }
    ClearBaseAttr();
    ClearAttr();
    ClearSkillXiuWei();
    ClearSkillWuXing();
    ClearGrowUpAttr();
    ClearGenius();
    m_vSelSkill.fill(0);
    m_cFightLV1->Clear();
    m_cFightLV2->Clear();

    m_dwOnlyID = 0;
    m_nID = 0;
    m_nQuality = kClearedQuality;
    m_nStarLevel = 0;
    m_nStarExp = 0;
    m_ustLevel = kClearedLevel;
    m_nExp = 0;
    m_ustAge = kClearedAge;
    m_ustSects = 0;
    m_ustSectOffer = 0;
    m_ustInjury = 0;
    m_ustHungry = 0;
    m_nGeniusLv = 0;
    m_nGeniusExp = 0;

    m_bState = eHS_Normal;
    m_bLock = false;
    m_bMainRole = false;
    m_eCamp = eCamp_none;
    m_nHP = 0;
    m_nMP = 0;
    m_nLvPoint = 0;
    m_nPosIndex = 0;
    m_nExtraMoney = 0;
    m_nExtraExp = 0;
    m_nFightEndRestoreHP = 0;
    m_nFightEndRestoreMP = 0;
    m_bDie = false;

    m_lstJingMai.clear();
    m_lstHeroExperience.clear();
    m_nCurLevelUpXueWeiID = 0;
    m_lLevelUpXueWeiTime = 0;
    m_lStartExperienceTime = 0;
    m_lEndExperienceTime = 0;
    m_nTuPoSkillID = 0;
    m_lTuPoTime = 0;
    m_lInjuryTime = 0;
    m_nHungryTime = 0;
    m_dicTrick.Clear();
    m_dicDanYaoProLv1.Clear();
    m_dicDanYaoProLv2.Clear();
}

void HeroInfo::InitData(const HeroInfo& info) {
    // Clear would empty the source as well when both are the same hero.
    if (&info == this) return;
    Clear();
    m_pExpBag.Clear();
    // The sets are filled further down by adding the source's entries, so they must be zero first:
    // a layer still holding 20 would come out as 50 for a source of 30.
    ZeroSet(*m_cFightLV1, eFightingLV1_Max - 1);
    ZeroSet(*m_cFightLV2, eFightingLV2_Max - 1);

    // Skills are copied, not shared, so later changes to one hero's skills do not reach the other.
    // Null ones are left out.
    for (const SkillPtr& skill : info.m_lstSkillID) {
        if (!skill) continue;
        auto copy = std::make_shared<CCharSkill>();
        copy->InitData(*skill);
        m_lstSkillID.push_back(std::move(copy));
    }
    m_lstManulSkillID = info.m_lstManulSkillID;
    m_lstPassiveSkillID = info.m_lstPassiveSkillID;
    // The type lists get copies of their own, carrying just the four fields below. They are not
    // the objects in m_lstSkillID, so DeleteTypeSkill does not find a skill taken from there.
    for (const auto& [type, list] : info.m_dicSkillList) {
        SkillList copies;
        for (const SkillPtr& skill : list) {
            if (!skill) continue;
            auto copy = std::make_shared<CCharSkill>();
            copy->sSkillID = skill->sSkillID;
            copy->sSkillLv = skill->sSkillLv;
            copy->sSkillMaxLv = skill->sSkillMaxLv;
            copy->sSkillStar = skill->sSkillStar;
            copies.push_back(std::move(copy));
        }
        m_dicSkillList.Set(type, std::move(copies));
    }

    for (std::size_t i = 0; i < kEquipSlots; ++i) {
        // Copies into this hero's existing item; when either side has no item, the slot stays as
        // Clear left it.
        if (m_vecEquip[i] && info.m_vecEquip[i]) m_vecEquip[i]->InitData(*info.m_vecEquip[i]);
    }

    m_vBaseAttr = info.m_vBaseAttr;
    m_vAttr = info.m_vAttr;
    m_vSkillXiuWei = info.m_vSkillXiuWei;
    m_vSkillWuXing = info.m_vSkillWuXing;
    m_vGrowUpAttr = info.m_vGrowUpAttr;
    m_vInitBaseAttr = info.m_vInitBaseAttr;
    // A null entry still gets an entry in the copy, since the position in this list is what
    // GetGeniusID goes by.
    for (const auto& genius : info.m_lstGeniusID) {
        auto copy = std::make_shared<CGeniusInfo>();
        copy->InitData(genius.get());
        m_lstGeniusID.push_back(std::move(copy));
    }
    m_vSelSkill = info.m_vSelSkill;

    // Adding to the zeroed entries amounts to a copy that leaves this hero's block headers alone.
    AddSet(*m_cFightLV1, *info.m_cFightLV1, eFightingLV1_Max - 1);
    AddSet(*m_cFightLV2, *info.m_cFightLV2, eFightingLV2_Max - 1);

    m_dwOnlyID = info.m_dwOnlyID;
    m_nID = info.m_nID;
    m_nQuality = info.m_nQuality;
    m_nStarLevel = info.m_nStarLevel;
    m_nStarExp = info.m_nStarExp;
    m_ustLevel = info.m_ustLevel;
    m_nExp = info.m_nExp;
    m_ustAge = info.m_ustAge;
    m_ustSects = info.m_ustSects;
    m_ustSectOffer = info.m_ustSectOffer;
    m_ustInjury = info.m_ustInjury;
    m_nGeniusLv = info.m_nGeniusLv;
    m_nGeniusExp = info.m_nGeniusExp;
    m_nAddPoint = info.m_nAddPoint;
    m_nAddPointSum = info.m_nAddPointSum;
    m_ustHungry = info.m_ustHungry;
    m_bState = info.m_bState;
    m_bLock = info.m_bLock;
    m_bMainRole = info.m_bMainRole;
    m_eCamp = info.m_eCamp;
    m_nExtraMoney = info.m_nExtraMoney;
    m_nExtraExp = info.m_nExtraExp;
    m_nFightEndRestoreHP = info.m_nFightEndRestoreHP;
    m_nFightEndRestoreMP = info.m_nFightEndRestoreMP;
    m_bDie = info.m_bDie;
    m_nHP = info.m_nHP;
    m_nMP = info.m_nMP;
    m_nLvPoint = info.m_nLvPoint;
    m_nPosIndex = info.m_nPosIndex;

    for (const CCharJingMai& meridian : info.m_lstJingMai) {
        CCharJingMai& copy = m_lstJingMai.emplace_back();
        copy.m_nJingMaiID = meridian.m_nJingMaiID;
        copy.m_nXueWeiID = meridian.m_nXueWeiID;
        copy.m_bCover = meridian.m_bCover;
    }
    m_nCurLevelUpXueWeiID = info.m_nCurLevelUpXueWeiID;
    m_lLevelUpXueWeiTime = info.m_lLevelUpXueWeiTime;
    m_lStartExperienceTime = info.m_lStartExperienceTime;
    m_lEndExperienceTime = info.m_lEndExperienceTime;
    m_nTuPoSkillID = info.m_nTuPoSkillID;
    m_lTuPoTime = info.m_lTuPoTime;
    m_lInjuryTime = info.m_lInjuryTime;
    m_nHungryTime = info.m_nHungryTime;
    for (const CHeroExperience& trip : info.m_lstHeroExperience) m_lstHeroExperience.emplace_back().InitData(&trip);
    m_pExpBag.InitData(info.m_pExpBag);
    for (const auto& [skill, trick] : info.m_dicTrick) m_dicTrick.Set(skill, trick);
    for (const auto& [pill, count] : info.m_dicDanYaoProLv1) m_dicDanYaoProLv1.Set(pill, count);
    for (const auto& [pill, count] : info.m_dicDanYaoProLv2) m_dicDanYaoProLv2.Set(pill, count);
    m_sPet.InitData(&info.m_sPet);
}

// Lays the record over the hero without calling Clear, so what the record does not carry stays,
// the fight sets among it. The type, manual and passive skill lists are emptied and not refilled
// here; the caller has to build them again.
void HeroInfo::SetServerData(const S_Hero& info) {
    m_dicSkillList.Clear();
    m_lstManulSkillID.clear();
    m_lstPassiveSkillID.clear();
    m_lstSkillID.clear();
    for (const S_CharSkill& record : info.lstSkillID) {
        auto skill = std::make_shared<CCharSkill>();
        skill->SetServerData(record);
        m_lstSkillID.push_back(std::move(skill));
    }

    // Without an equipment list in the record all worn items stay. With one, a slot that has no
    // record keeps its old item, and records past kEquipSlots are ignored.
    if (info.vecEquip) {
        const std::size_t n = std::min(info.vecEquip->size(), kEquipSlots);
        for (std::size_t i = 0; i < n; ++i) {
            if ((*info.vecEquip)[i] && m_vecEquip[i]) m_vecEquip[i]->SetServerData(*(*info.vecEquip)[i]);
        }
    }

    CopySlots(m_vBaseAttr, info.vBaseAttr);
    CopySlots(m_vAttr, info.vAttr);
    CopySlots(m_vSkillXiuWei, info.vSkillXiuWei);
    CopySlots(m_vSkillWuXing, info.vSkillWuXing);
    CopySlots(m_vGrowUpAttr, info.vGrowUpAttr);
    CopySlots(m_vInitBaseAttr, info.vInitBaseAttr);

    m_lstGeniusID.clear();
    if (info.vGenius) {
        for (const auto& record : *info.vGenius) {
            // A missing record adds no entry and the later ones move up: records A, none, B give A
            // at index 0 and B at index 1.
            if (!record) continue;
            auto genius = std::make_shared<CGeniusInfo>();
            genius->SetServerData(&*record);
            m_lstGeniusID.push_back(std::move(genius));
        }
    }

    m_dwOnlyID = info.dwOnlyID;
    m_nID = info.nID;
    m_nQuality = info.nQuality;
    m_nStarLevel = info.nStarLevel;
    m_nStarExp = info.nStarExp;
    m_ustLevel = info.ustLevel;
    m_nExp = info.nExp;
    m_ustAge = info.ustAge;
    m_ustSects = info.ustSects;
    m_ustSectOffer = info.ustSectOffer;
    m_ustInjury = info.ustInjury;
    m_nGeniusLv = info.nGeniusLv;
    m_nGeniusExp = info.nGeniusExp;
    m_nAddPoint = info.nAddPoint;
    m_nAddPointSum = info.nAddPointSum;
    SetHungry(info.ustHungry);
    m_bState = info.bState;
    m_bLock = info.bLock;
    m_bMainRole = info.bMainRole;
    m_eCamp = info.eCamp;
    m_bDie = info.bDie;
    m_nHP = info.nHP;
    m_nMP = info.nMP;
    m_nPosIndex = info.nPosIndex;
    // These five are not taken from the record; they start again from 0 each time.
    m_nFightEndRestoreHP = 0;
    m_nFightEndRestoreMP = 0;
    m_nExtraMoney = 0;
    m_nExtraExp = 0;
    m_nLvPoint = 0;

    m_vSelSkill = info.vSelSkill;
    m_lstJingMai.clear();
    for (const S_CharJingMai& record : info.lstJingMai) m_lstJingMai.emplace_back().SetServerData(record);
    m_nCurLevelUpXueWeiID = info.nCurLevelUpXueWeiID;
    m_lLevelUpXueWeiTime = info.lLevelUpXueWeiTime;
    m_lStartExperienceTime = info.lStartExperienceTime;
    m_lEndExperienceTime = info.lEndExperienceTime;
    m_nTuPoSkillID = info.nTuPoSkillID;
    m_lTuPoTime = info.lTuPoTime;
    m_lInjuryTime = info.lInjuryTime;
    m_nHungryTime = info.nHungryTime;
    m_lstHeroExperience.clear();
    for (const S_HeroExperience& record : info.lstHeroExperience) m_lstHeroExperience.emplace_back().SetServerData(record);
    m_pExpBag.SetServerData(info.pExpBag ? &*info.pExpBag : nullptr);
    m_dicTrick.Clear();
    for (const auto& [skill, trick] : info.dicTrick) m_dicTrick.Set(skill, trick);
    m_dicDanYaoProLv1.Clear();
    for (const auto& [pill, count] : info.dicDanYaoProLv1) m_dicDanYaoProLv1.Set(pill, count);
    m_dicDanYaoProLv2.Clear();
    for (const auto& [pill, count] : info.dicDanYaoProLv2) m_dicDanYaoProLv2.Set(pill, count);
    m_sPet.SetServerData(info.sPet ? &*info.sPet : nullptr);
}

// The order of the writes is the format, and Read1 must follow it step by step. The type, manual
// and passive skill lists, the genius entries, the fight sets, the pill counts and the pet are not
// written, so they have to come from elsewhere after a read.
bool HeroInfo::WriteBlockData(StreamWrapper& s) {
    s.WriteInt(static_cast<std::int32_t>(m_lstSkillID.size()));
    // A null skill is written as a default one, since the count before the list already includes
    // it.
    for (const SkillPtr& skill : m_lstSkillID) (skill ? *skill : CCharSkill{}).Write(s);
    // No count is written for the slots, so kEquipSlots is part of the format. A null slot is
    // given an empty item, which it then keeps.
    for (auto& item : m_vecEquip) {
        if (!item) item = NewItem();
        item->WriteBlockHeader(s);
        item->WriteBlockData(s);
    }
    for (std::int64_t v : m_vBaseAttr) s.WriteLong(v);
    for (std::int64_t v : m_vAttr) s.WriteLong(v);
    s.WriteLong(m_dwOnlyID);
    s.WriteInt(m_nID);
    for (std::int64_t v : {m_nQuality, m_nStarLevel, m_nStarExp, m_ustLevel, m_nExp}) s.WriteLong(v);
    s.WriteInt(m_bState);
    s.WriteBool(m_bLock);
    s.WriteBool(m_bMainRole);
    for (std::int32_t v : {m_eCamp, m_nExtraMoney, m_nExtraExp, m_nFightEndRestoreHP, m_nFightEndRestoreMP}) {
        s.WriteInt(v);
    }
    s.WriteBool(m_bDie);
    for (std::int32_t v : {m_nHP, m_nMP, m_nPosIndex}) s.WriteInt(v);
    for (std::int64_t v : m_vSelSkill) s.WriteLong(v);
    s.WriteInt(static_cast<std::int32_t>(m_lstJingMai.size()));
    for (const CCharJingMai& meridian : m_lstJingMai) meridian.Write1(s);
    s.WriteInt(m_nCurLevelUpXueWeiID);
    for (std::int64_t v : {m_lLevelUpXueWeiTime, m_lStartExperienceTime, m_lEndExperienceTime}) s.WriteLong(v);
    s.WriteInt(static_cast<std::int32_t>(m_lstHeroExperience.size()));
    for (const CHeroExperience& trip : m_lstHeroExperience) trip.Write1(s);
    WritePackData(s, m_pExpBag);
    s.WriteInt(m_dicTrick.Count());
    for (const auto& [skill, trick] : m_dicTrick) {
        s.WriteLong(skill);
        s.WriteInt(trick);
    }
    return true;
}

// The dictionary's key is not written; ReadPackData hands the items to AddItem without one. A null
// entry is written as an empty item, so that the count stays true.
void HeroInfo::WritePackData(StreamWrapper& s, const CPack& pack) const {
    s.WriteInt(pack.m_dicPackItem.Count());
    for (const auto& [onlyId, item] : pack.m_dicPackItem) {
        const std::shared_ptr<CCharItem> written = item ? item : NewItem();
        written->WriteBlockHeader(s);
        written->WriteBlockData(s);
    }
}

// A version it does not know, or a body it found damaged, leaves the rest
// of the body unread, which the record reports as a block does.
bool HeroInfo::ReadData(StreamWrapper& s, int nVersion) {
    if (nVersion == 1 && Read1(s)) return true;
    DeclineBody();
    return false;
}

// Appends to the skill, meridian and trip lists and does not empty them first, so it needs a
// cleared hero. On false, everything read up to that point stays in the hero.
bool HeroInfo::Read1(StreamWrapper& s) {
    std::int32_t n = 0;
    if (!StreamCounts::ReadCount(s, n, kSkillBytes, "HeroInfo skills")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        auto skill = std::make_shared<CCharSkill>();
        if (!skill->Read3(s)) return Refuse("a skill");
        m_lstSkillID.push_back(std::move(skill));
    }
    // Read by the fixed number of slots, as they were written, each into the item already in its
    // slot.
    for (auto& item : m_vecEquip) {
        if (!item) item = NewItem();
        if (!ReadItem(s, *item)) return Refuse("an equipment slot");
    }
    for (std::int64_t& v : m_vBaseAttr) s.ReadLong(v);
    for (std::int64_t& v : m_vAttr) s.ReadLong(v);
    s.ReadLong(m_dwOnlyID);
    s.ReadInt(m_nID);
    for (std::int64_t* v : {&m_nQuality, &m_nStarLevel, &m_nStarExp, &m_ustLevel, &m_nExp}) s.ReadLong(*v);
    s.ReadInt(m_bState);
    s.ReadBool(m_bLock);
    s.ReadBool(m_bMainRole);
    for (std::int32_t* v : {&m_eCamp, &m_nExtraMoney, &m_nExtraExp, &m_nFightEndRestoreHP, &m_nFightEndRestoreMP}) {
        s.ReadInt(*v);
    }
    s.ReadBool(m_bDie);
    for (std::int32_t* v : {&m_nHP, &m_nMP, &m_nPosIndex}) s.ReadInt(*v);
    for (std::int64_t& v : m_vSelSkill) s.ReadLong(v);
    // One check stands for all the plain reads above and relies on the stream staying failed. It
    // comes before the next count, which would otherwise be read from a stream that has ended.
    if (s.Failed()) return Refuse("the meridians");

    if (!StreamCounts::ReadCount(s, n, kJingMaiBytes, "HeroInfo meridians")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        CCharJingMai meridian;
        if (!meridian.Read1(s)) return Refuse("a meridian");
        m_lstJingMai.push_back(meridian);
    }
    s.ReadInt(m_nCurLevelUpXueWeiID);
    for (std::int64_t* v : {&m_lLevelUpXueWeiTime, &m_lStartExperienceTime, &m_lEndExperienceTime}) s.ReadLong(*v);

    if (!StreamCounts::ReadCount(s, n, kExperienceBytes, "HeroInfo experience trips")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        CHeroExperience trip;
        if (!trip.Read1(s) || s.Failed()) return Refuse("an experience trip");
        m_lstHeroExperience.push_back(std::move(trip));
    }
    if (!ReadPackData(s, m_pExpBag)) return false;

    if (!StreamCounts::ReadCount(s, n, kTrickBytes, "HeroInfo tricks")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        // Read into two named values because the order matters: as arguments of one call, the
        // trick could be read before the skill.
        const std::int64_t skill = s.ReadLong();
        const std::int32_t trick = s.ReadInt();
        m_dicTrick.Set(skill, trick);
    }
    // Catches a stream that ended inside the last tricks, whose reads are not checked one by one.
    return !s.Failed();
}

// Items are added to what the pack already holds. After a refused item, the ones before it remain
// in the pack.
bool HeroInfo::ReadPackData(StreamWrapper& s, CPack& pack) {
    std::int32_t n = 0;
    if (!StreamCounts::ReadCount(s, n, kItemHeaderBytes, "HeroInfo bag items")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::shared_ptr<CCharItem> item = NewItem();
        if (!ReadItem(s, *item)) return Refuse("a bag item");
        pack.AddItem(std::move(item));
    }
    return true;
}

// The stored header names the item's kind and the version its data was
// written with. The block of that kind that the player's file holds reads
// under the stored version meanwhile, and afterwards the item takes that
// block's header, so it ends with the current version.
bool HeroInfo::ReadItem(StreamWrapper& s, CCharItem& item) {
    // A scratch block that only receives the header. It uses this hero's factory, or the item's
    // own when the hero has none.
    DataBlock header(std::string(), -1, m_pCreate != nullptr ? m_pCreate : item.m_pCreate);
    // A header without a known name is damage: the item is refused rather
    // than taking that name, which its next write would store.
    if (!DataBlock::ReadBlockHeader(s, header) || s.Failed()) {
        DebugCustom::LogError("HeroInfo: an item's header name \"" + header.m_strBlockType + "\" is not known");
        return false;
    }
    DataBlock* registered = m_pPlayerFile != nullptr ? m_pPlayerFile->GetDataBlock(header.m_eBlockType) : nullptr;
    // Remembered so that it can be put back: with 5 registered and 2 stored, the registered block
    // is at 2 while the item reads its data and at 5 again afterwards.
    const std::uint32_t current = registered != nullptr ? registered->m_uVersion : 0;
    if (registered != nullptr && registered->m_uVersion != header.m_uVersion) registered->m_uVersion = header.m_uVersion;
    item.m_strBlockType = header.m_strBlockType;
    // A kind of -1 names no block, so the item keeps the kind it was made with.
    if (header.m_eBlockType != -1) item.m_eBlockType = header.m_eBlockType;
    item.m_uVersion = header.m_uVersion;
    // The result is held back and not returned at once: the registered block must get its version
    // back even when the read fails, or later items of that kind would meet the wrong version.
    const bool read = item.ReadBlockData(s);
    if (registered != nullptr) {
        registered->m_uVersion = current;
        // Comes after the version is put back, since the item would otherwise take over the stored
        // version.
        item.CloneTo(registered);
    } else {
        // With no registered block to take a header from, the item sets its current version
        // itself.
        item.UpdateVerion();
    }
    return read && !s.Failed();
}
