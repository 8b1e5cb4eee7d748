/*
 * Gathers the player's pets from two places, the records carried by heroes and the role's pet bag,
 * and wraps each in an entry with the only ids of pet and hero. Entries share the records instead
 * of copying them. The selected pet's id steers two parts: the filtered bag lists leave that pet
 * out, and ShowPetPhotoModel keeps, replaces or removes the displayed copy by it.
 */
#include "Tervalo/Pets/PetData.h"

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/Pets/GamePetPhotoMgr.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CExp_PetTable.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<PetData>& Slot() {
    static std::unique_ptr<PetData> slot;
    return slot;
}

// The bag is borrowed from the main role; null without a role, which callers treat as an empty
// bag.
CPetPack* Pack() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetPetBag() : nullptr;
}

PetData::Entry MakeEntry(std::shared_ptr<CPetInfo> pet, std::int64_t lPetOnlyID, std::int64_t lHeroOnlyID) {
    auto entry = std::make_shared<CPetInfoEx>();
    entry->pPet = std::move(pet);
    entry->lPetOnlyID = lPetOnlyID;
    entry->lHeroOnlyID = lHeroOnlyID;
    return entry;
}

const CPetInfo* Record(const PetData::Entry& entry) { return entry ? entry->pPet.get() : nullptr; }

// The hero's carried record, sharing the hero's ownership; null when it
// carries none.
std::shared_ptr<CPetInfo> CarriedPet(const std::shared_ptr<CHero>& hero) {
    if (!hero || !hero->HasPet()) return nullptr;
    // The pointer leads into the hero itself, so later changes to its record show through the
    // entry.
    return std::shared_ptr<CPetInfo>(hero, &hero->GetHeroInfo().m_sPet);
}

}  // namespace

PetData& PetData::Instance() {
    // After ResetInstance the slot is empty, so the next call makes a new object and registers its
    // reset again.
    if (!Slot()) {
        Slot() = std::make_unique<PetData>();
        ResetRegistry::Register(&PetData::ResetInstance);
    }
    return *Slot();
}

void PetData::ResetInstance() { Slot().reset(); }

// Drops the selection only; the displayed copy stays until ShowPetPhotoModel next runs without a
// selected pet.
void PetData::Clear() {
    m_lSelPetOnlyID = 0;
    m_lSelPetMasterOnlyID = 0;
}

PetData::EntryList PetData::GetAllHeroPet() const {
    EntryList list;
    const std::unique_ptr<GameHeroMgr::HeroList> heroes = GameHeroMgr::GetInstance().GetAllHeroList();
    if (!heroes) return list;
    for (const std::shared_ptr<CHero>& hero : *heroes) {
        if (std::shared_ptr<CPetInfo> pet = CarriedPet(hero)) {
            // The id is read before the move, which leaves pet empty.
            const std::int64_t onlyId = pet->GetOnlyID();
            list.push_back(MakeEntry(std::move(pet), onlyId, hero->OnlyID()));
        }
    }
    return list;
}

PetData::Entry PetData::GetHeroPet(std::int64_t lHeroOnlyID) const {
    std::shared_ptr<CPetInfo> pet = CarriedPet(GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, true));
    if (!pet) return nullptr;
    const std::int64_t onlyId = pet->GetOnlyID();
    return MakeEntry(std::move(pet), onlyId, lHeroOnlyID);
}

// A hero that is found decides alone: its carried pet is returned and lPetOnlyID is ignored, even
// when it carries none. The bag is searched only when no such hero exists.
PetData::Entry PetData::GetSelectPet(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID) const {
    std::shared_ptr<CPetInfo> pet;
    if (const std::shared_ptr<CHero> hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false)) {
        pet = CarriedPet(hero);
    } else if (const CPetPack* pack = Pack()) {
        pet = pack->GetPetPtr(lPetOnlyID);
    }
    if (!pet || pet->IsNull()) return nullptr;
    const std::int64_t onlyId = pet->GetOnlyID();
    return MakeEntry(std::move(pet), onlyId, lHeroOnlyID);
}

PetData::EntryList PetData::GetAllBagPet() const {
    EntryList list;
    const CPetPack* pack = Pack();
    if (pack == nullptr) return list;
    // A hero id of 0 marks a pet that lies in the bag.
    for (const auto& [onlyId, pet] : pack->m_dicPackItem) list.push_back(MakeEntry(pet, onlyId, 0));
    LogicCommon::SortPet(list);
    return list;
}

// Leaves out locked pets and the selected one before applying the caller's test. Unlike
// GetAllBagPet, the result keeps the pack's order.
template <class Match>
PetData::EntryList PetData::BagPetsWhere(Match match) const {
    EntryList list;
    const CPetPack* pack = Pack();
    if (pack == nullptr) return list;
    for (const auto& [onlyId, pet] : pack->m_dicPackItem) {
        if (pet && !pet->bLock && onlyId != m_lSelPetOnlyID && match(*pet)) list.push_back(MakeEntry(pet, onlyId, 0));
    }
    return list;
}

PetData::EntryList PetData::GetAllBagPetByQuality(std::int32_t nQuality) const {
    return BagPetsWhere([nQuality](const CPetInfo& pet) { return pet.GetQuality() == nQuality; });
}

PetData::EntryList PetData::GetAllBagPetByPetID(std::int32_t nPetID) const {
    return BagPetsWhere([nPetID](const CPetInfo& pet) { return pet.GetPetID() == nPetID; });
}

bool PetData::GetPetBasisIsMax(const Entry& entry) {
    const CPetInfo* pet = Record(entry);
    return pet != nullptr && pet->GetBasis() > kMaxGrade;
}

bool PetData::GetPetBloodIsMax(const Entry& entry) {
    const CPetInfo* pet = Record(entry);
    return pet != nullptr && pet->GetBlood() > kMaxGrade;
}

bool PetData::GetPetLevelIsMax(const Entry& entry) {
    const CPetInfo* pet = Record(entry);
    const std::shared_ptr<CExp_PetTable>& table = CExp_PetTable::Instance();
    // Without the experience table no pet counts as being at its maximum level.
    return pet != nullptr && table && pet->GetLevel() >= table->m_nMaxLevel;
}

bool PetData::GetBaseAttrString(std::int32_t nIndex, std::int32_t nValue, std::string& strName,
                                std::string& strValue) {
    // Both texts are cleared first, so a refused index leaves no old text behind.
    strName.clear();
    strValue.clear();
    if (nIndex < 1 || nIndex > kLastBaseAttr) return false;
    strName = LogicCommon::TableString(nIndex + kLabelTextOffset);
    strValue = std::to_string(nValue);
    return true;
}

std::string PetData::GetBuffAttrString(std::int32_t nIndex, std::int32_t nValue) {
    // This range starts right after the one GetBaseAttrString accepts, so no index belongs to
    // both.
    if (nIndex <= kLastBaseAttr || nIndex > kLastBuffAttr) return {};
    const std::int32_t nText = nIndex + kLabelTextOffset;
    // Values are stored in tenths: 125 is passed on as 12.5.
    return TableText::Format(nText, LogicCommon::TableString(nText),
                             stage::FloatToString(static_cast<float>(nValue) / 10.0f));
}

void PetData::ShowPetPhotoModel(stage::SceneNode* parterObj, stage::SceneNode* parterEffObj, const CPetPair* row) {
    GamePetPhotoMgr& photos = GamePetPhotoMgr::GetInstance();
    // No selection removes the copy. It goes through the manager first, whose list would otherwise
    // keep it alive after the reset.
    if (m_lSelPetOnlyID <= 0) {
        if (m_pPetPhoto) photos.RemovePhoto(m_pPetPhoto);
        m_pPetPhoto.reset();
        return;
    }
    if (row == nullptr) return;
    // Only a different model resource forces a new copy; pets that share one reuse it and merely
    // take the new pet id below.
    if (m_pPetPhoto && row->m_nResID != m_pPetPhoto->PetResID()) {
        photos.RemovePhoto(m_pPetPhoto);
        m_pPetPhoto.reset();
    }
    if (!m_pPetPhoto) {
        m_pPetPhoto = photos.CreatePhoto(row->m_nID, parterObj, parterEffObj, m_lSelPetOnlyID, row->m_fBodyScaleRate);
    }
    if (m_pPetPhoto) m_pPetPhoto->PetID(row->m_nID);
}

void PetData::ResetPhotoModelAngle() {
    if (m_pPetPhoto) m_pPetPhoto->ClearModelAngles();
}
