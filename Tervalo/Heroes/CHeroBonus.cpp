// The hero's remaining bonuses: the elixirs taken and their cap, the life
// skills' fractions and attributes, the worn suits, the damage of star-raised
// external arts, the copy of an arena fighter and the carried pet.

#include "Tervalo/Heroes/CHero.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSuitTable.h"

#include <algorithm>

namespace {

constexpr float kRatePer100 = 100.0f;
// Highest attribute that GetLiveSkillAddPro accepts from a life skill row.
constexpr std::int32_t kLastLiveSkillAttr = 34;
constexpr std::int32_t kSoundEquipPet = 17;
// This and kSuitJiaCheng are suit types passed to GetSuitActiveProInfo, whose values are then read
// as hundredths.
constexpr std::int32_t kSuitSkillJiaCheng = 3;
constexpr std::int32_t kSuitJiaCheng = 4;
constexpr std::int32_t kSkillTypeWaiGong = 1;

using Counts = stage::OrderedMap<std::int64_t, std::int64_t>;

// Picks the count map that belongs to the item's m_nAttrPro, so reading and adding use the same
// one. Null means that uses of this item are not counted. The pointer leads into the hero's own
// data.
Counts* ElixirMap(HeroInfo& h, const CItemPair& item) {
    if (item.m_nAttrPro == 1) return &h.m_dicDanYaoProLv1;
    if (item.m_nAttrPro == 2) return &h.m_dicDanYaoProLv2;
    return nullptr;
}

std::int32_t LiveSkillLevel(const CLiveSkillPair& row) {
    return hero_rows::MainRoleLiveSkillLevel(static_cast<std::int32_t>(CLiveSkillTable::GetType(row.m_strType)));
}

// value / 100 of every listed life skill the player has at its acting level.
template <class Field>
float LiveSkillSum(const std::vector<std::shared_ptr<const CLiveSkillPair>>& rows, Field field) {
    // The member pointer selects which column is summed, so one loop serves the three getters
    // below. Two acting skills with 5 and 10 give 0.05 + 0.10 = 0.15.
    float sum = 0.0f;
    for (const auto& row : rows) {
        if (!row) continue;
        const std::int32_t level = LiveSkillLevel(*row);
        if (level > 0 && level >= row->m_nActLevel) sum += static_cast<float>((*row).*field) / kRatePer100;
    }
    return sum;
}

const std::shared_ptr<CLiveSkillTable>& LiveSkills() { return CLiveSkillTable::Instance(); }

// Looks up one key among the active bonuses of a suit type and turns hundredths into a fraction:
// 25 becomes 0.25. Without an active bonus for the key the result is 0.
float SuitValue(const CHero& hero, std::int32_t nSuitType, std::int32_t nKey) {
    const CHero::AttrMap map = hero.GetSuitActiveProInfo(nSuitType);
    const std::int32_t* v = map.Find(nKey);
    return v ? static_cast<float>(*v) / kRatePer100 : 0.0f;
}

}  // namespace

// Life skills belong to the main role, not to the single hero, so every hero sees the same level.
// Without a main role the level is 0, which callers treat as not learnt.
std::int32_t hero_rows::MainRoleLiveSkillLevel(std::int32_t eType) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetLiveSkillLevel(static_cast<eLiveSkill_Type>(eType)) : 0;
}

// ---- elixirs

std::int64_t CHero::GetDanYaoUseCount(const CItemPair& item) const {
    const Counts* map = ElixirMap(*m_HeroInfo, item);
    const std::int64_t* count = map ? map->Find(item.m_nID) : nullptr;
    return count ? *count : 0;
}

void CHero::AddDanYaoCount(const CItemPair& item, std::int64_t nCount, bool bSet) {
    Counts* map = ElixirMap(*m_HeroInfo, item);
    if (map == nullptr) return;
    const std::shared_ptr<CQualityTable>& qualities = CQualityTable::Instance();
    // The cap depends on the hero's quality. Without the quality table it is 0, so no positive
    // count can be stored.
    const std::int64_t max = qualities ? qualities->GetMaxCount(GetQuality()) : 0;
    // With a cap of 10 and 8 uses so far, adding 5 stores 10, while setting 3 stores 3. For an
    // item not yet in the map both modes come to the same.
    if (std::int64_t* old = map->Find(item.m_nID)) {
        *old = std::min(max, bSet ? nCount : *old + nCount);
    } else {
        map->Add(std::int64_t{item.m_nID}, std::min(max, nCount));
    }
}

std::int64_t CHero::GetDanYaoUseCountByType(std::int32_t eType) const {
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    if (!items) return 0;
    std::int64_t sum = 0;
    for (const auto& [id, count] : m_HeroInfo->m_dicDanYaoProLv1) {
        // The map's keys are 64 bits wide but the table takes 32-bit ids. Keys outside that range
        // are skipped, since the cast could turn them into the id of another item.
        if (id < 1 || id > INT32_MAX) continue;
        const std::shared_ptr<const CItemPair> row = items->GetItemPair(static_cast<std::int32_t>(id));
        if (row && row->m_nAttrPro == 1 && row->m_nAddProType == eType) sum += count;
    }
    return sum;
}

// ---- life skills

float CHero::GetLiveSkillInjuryPer() const {
    return LiveSkills() ? LiveSkillSum(LiveSkills()->GetActiveLiveInjuryList(), &CLiveSkillPair::m_nInjuryTimePer) : 0.0f;
}

float CHero::GetLiveSkillAddDamPer() const {
    return LiveSkills() ? LiveSkillSum(LiveSkills()->GetActiveLiveAddDamList(), &CLiveSkillPair::m_nAddDamPer) : 0.0f;
}

float CHero::GetLiveSkillDecDamPer() const {
    return LiveSkills() ? LiveSkillSum(LiveSkills()->GetActiveLiveDecDamList(), &CLiveSkillPair::m_nDecDamPer) : 0.0f;
}

// Only returns the sums and writes no layer. It covers the rows without m_bActShow and, like
// ApplyLiveSkillPro, gives nothing outside the fight state.
CHero::AttrMap CHero::GetLiveSkillAddPro() const {
    AttrMap out;
    if (State() != eHS_Fight || !LiveSkills()) return out;
    for (const auto& row : LiveSkills()->GetActiveLiveSkill(false)) {
        if (!row || row->m_bActShow || row->m_lstActProInfo.empty()) continue;
        const std::int32_t level = LiveSkillLevel(*row);
        if (level <= 0) continue;
        const CliveSkillActPro pro = row->GetLiveSkillActPro(level);
        if (pro.m_nActPro < 1 || pro.m_nActPro > kLastLiveSkillAttr || pro.m_nActValue <= 0) continue;
        if (std::int32_t* sum = out.Find(pro.m_nActPro)) {
            *sum += pro.m_nActValue;
        } else {
            out.Add(std::int32_t{pro.m_nActPro}, std::int32_t{pro.m_nActValue});
        }
    }
    return out;
}

// ---- suits

CHero::SuitPieces CHero::GetSuitItemInfo() const {
    // Groups the worn pieces by suit. The pointers refer to the hero's equipment and must not
    // outlive a change of it.
    SuitPieces out;
    for (std::int32_t part = 0; part < eMaxPart; ++part) {
        const CCharItem* item = GetEquip(part);
        if (item == nullptr || item->m_nItemID <= 0 || item->m_nSuitID <= 0) continue;
        if (std::vector<const CCharItem*>* pieces = out.Find(item->m_nSuitID)) {
            pieces->push_back(item);
        } else {
            out.Add(std::int32_t{item->m_nSuitID}, std::vector<const CCharItem*>{item});
        }
    }
    return out;
}

// Gives one flag for each bonus entry of the suit, in the order of the table row. The list is
// empty if no piece is worn or the suit has no row, so callers must check its size before
// indexing.
std::vector<bool> CHero::GetSuitActiveList(std::int32_t nSuitID) const {
    const SuitPieces worn = GetSuitItemInfo();
    const std::vector<const CCharItem*>* pieces = worn.Find(nSuitID);
    const std::shared_ptr<CSuitTable>& table = CSuitTable::Instance();
    const std::shared_ptr<const CSuitPair> row = table ? table->GetSuitPair(nSuitID) : nullptr;
    std::vector<bool> out;
    if (pieces == nullptr || !row) return out;
    const auto count = static_cast<std::int64_t>(pieces->size());
    for (const CSuitActive& entry : row->lstSuitProperty) {
        // Only pieces that reach the entry's quality and level count. With 4 pieces worn, of which
        // 2 qualify, an entry that asks for 3 stays inactive.
        const auto fit = std::count_if(pieces->begin(), pieces->end(), [&](const CCharItem* p) {
            return !p->IsNull() && p->m_nQuality >= entry.m_nQuality && p->m_nLevel >= entry.m_nLevel;
        });
        out.push_back(count >= entry.m_nCount && fit >= entry.m_nCount);
    }
    return out;
}

float CHero::GetSuitSkillJiaCheng() const {
    // The bonus depends on the child type of the skill in slot 0. A custom skill supplies the type
    // itself and an ordinary one takes it from its row; if neither gives one, key 0 is looked up.
    const std::int64_t id = GetSelSkill(0);
    std::int32_t key = 0;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(id)) {
        if (const CCustomSkill* made = custom.GetCustomSkill(id)) key = hero_rows::CustomChildType(*made);
    } else {
        key = hero_rows::SkillChildType(id).value_or(0);
    }
    return SuitValue(*this, kSuitSkillJiaCheng, key);
}

float CHero::GetSuitJiaCheng() const { return SuitValue(*this, kSuitJiaCheng, 1); }

// ---- stars

float CHero::GetSkillLvUpStarAddDamPer() const {
    const std::shared_ptr<CSkillLvUpTable>& stars = CSkillLvUpTable::Instance();
    if (!stars) return 0.0f;
    float sum = 0.0f;
    for (const auto& skill : m_HeroInfo->m_lstSkillID) {
        // All learnt skills are considered, not just the selected ones. Custom skills are
        // excluded, and a skill must have type 1, a quality and at least one star to add its
        // damage factor.
        if (!skill || skill->bCustomSkill || skill->GetSkillID() <= 0) continue;
        const std::int64_t id = skill->GetSkillID();
        const std::optional<std::int32_t> type = hero_rows::SkillType(id);
        const std::int32_t quality = hero_rows::SkillQuality(id).value_or(0);
        if (!type || *type != kSkillTypeWaiGong || quality <= 0 || skill->GetSkillStar() <= 0) continue;
        const auto row = stars->GetSkillLvUpByStar(static_cast<std::int32_t>(id), quality, skill->GetSkillStar());
        if (row) sum += row->m_fDamMod;
    }
    return sum;
}

// ---- arena copies

ArenaHeroFields ArenaHeroFields::Of(const SArenaHeroInfo& record) {
    ArenaHeroFields fields;
    fields.nHeroID = record.nHeroID;
    fields.nQuality = record.nQuality;
    fields.nLevel = record.nLevel;
    fields.nPosition = record.nPosition;
    for (std::int32_t i = 0; i < 6; ++i) fields.vSkillID[i] = record.GetSkillID(i);
    return fields;
}

void CHero::InitArena(const ArenaHeroFields* pRecord, std::uint64_t uOnlyID) {
    // The id is set before the null check, so a hero without a record still has its own identity.
    OnlyID(static_cast<std::int64_t>(uOnlyID));
    if (pRecord == nullptr) return;
    ID(pRecord->nHeroID);
    SetQuality(pRecord->nQuality);
    SetLevel(pRecord->nLevel);
    PosIndex(pRecord->nPosition);
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    // The record's index is kept as the selection slot, so an empty entry leaves a gap and later
    // skills do not move up. The skills are appended to the list, which therefore should be empty
    // beforehand.
    for (std::int32_t i = 0; i < 6; ++i) {
        const std::int64_t id = pRecord->GetSkillID(i);
        if (id <= 0) continue;
        auto skill = std::make_shared<CCharSkill>();
        // A custom skill is identified by its only id and the flag, an ordinary one by its skill
        // id.
        if (custom.IsCustomSkill(id)) {
            skill->bCustomSkill = true;
            skill->n64SkillOnlyID = id;
        } else {
            skill->SetSkillID(id);
        }
        m_HeroInfo->m_lstSkillID.push_back(std::move(skill));
        SetSelSkill(i, id);
    }
}

// ---- the carried pet

bool CHero::AddEquipPet(std::int64_t lPetOnlyID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPetPack* bag = role ? role->GetPetBag() : nullptr;
    const CPetInfo* pet = bag ? bag->GetPetByOnlyID(lPetOnlyID) : nullptr;
    if (pet == nullptr) return false;
    if (HasPet()) {
        // The old pet returns to the bag while the new one is still in it, so a full bag refuses
        // the exchange before anything has changed.
        if (bag->IsPetMax()) return false;
        UnEquipPet();
    }
    // The pet's data is copied to the hero before the bag gives the pet up, because the pointer
    // comes from the bag.
    m_HeroInfo->m_sPet.InitData(pet);
    bag->RemovePet(lPetOnlyID);
    GameSound::PlaySound(kSoundEquipPet, nullptr, false, 1.0f);
    return true;
}

std::int64_t CHero::UnEquipPet() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPetPack* bag = role ? role->GetPetBag() : nullptr;
    // Returns 0 when there is no pet to take off or no bag to receive it, and the hero then keeps
    // what it has.
    if (!HasPet() || bag == nullptr) return 0;
    auto pet = std::make_shared<CPetInfo>();
    // The bag receives a copy of its own, made before the hero's record is cleared. The id is read
    // before the move, after which the local pointer is empty.
    pet->InitData(&m_HeroInfo->m_sPet);
    const std::int64_t id = pet->GetOnlyID();
    bag->AddPet(std::move(pet));
    m_HeroInfo->m_sPet.Clear();
    return id;
}
