/*
 * Copies pets between the server's records and the live pack, in both directions. Single pets go
 * through one field-by-field copy, which the pack functions run for each entry of a refill. A
 * refill makes new pet objects while AddPet updates a held pet in place, so a handle taken earlier
 * follows AddPet but not a refill.
 */
#include "Tervalo/PlayerData/CPetPack.h"

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_Pet.h"
#include "Tervalo/Records/S_PetPack.h"

namespace {

// Both sides use the same field names, so one body serves both directions; a field left out here
// is lost between pet and record.
template <class To, class From>
void CopyPet(To& to, const From& from) {
    to.ustPetID = from.ustPetID;
    to.dwOnlyID = from.dwOnlyID;
    to.nQuality = from.nQuality;
    to.bySex = from.bySex;
    to.ustLevel = from.ustLevel;
    to.nExp = from.nExp;
    to.ustBasis = from.ustBasis;
    to.ustBlood = from.ustBlood;
    to.bLock = from.bLock;
}

}  // namespace

void CPetInfo::SetServerData(const S_Pet* info) {
    if (info != nullptr) CopyPet(*this, *info);
}

void S_Pet::InitLocalData(const CPetInfo* obj) {
    if (obj != nullptr) CopyPet(*this, *obj);
}

void CPetPack::SetServerData(const S_PetPack* info) {
    if (info == nullptr) return;
    KeyedRefill(m_dicPackItem, info->dicPackItem, [](PetPtr& pet, const S_Pet& record) {
        pet = std::make_shared<CPetInfo>();
        pet->SetServerData(&record);
    });
}

void CPetPack::InitData(const CPetPack* info) {
    if (info == nullptr || info == this) return;
    KeyedRefill(m_dicPackItem, info->m_dicPackItem, [](PetPtr& pet, const PetPtr& from) {
        pet = std::make_shared<CPetInfo>();
        pet->InitData(from.get());
    });
}

void S_PetPack::InitLocalData(const CPetPack* obj) {
    if (obj == nullptr) return;
    KeyedRefill(dicPackItem, obj->m_dicPackItem,
                [](S_Pet& record, const CPetPack::PetPtr& pet) { record.InitLocalData(pet.get()); });
}

void CPetPack::AddPet(PetPtr pet) {
    if (!pet || pet->IsNull()) return;
    if (CPetInfo* held = GetPetByOnlyID(pet->GetOnlyID())) {
        held->InitData(pet.get());
        return;
    }
    // Read before the move: the order of arguments is unspecified, so inside the call pet could
    // already be empty.
    const std::int64_t onlyId = pet->GetOnlyID();
    m_dicPackItem.Set(onlyId, std::move(pet));
}

// At level 1 the growth term is 0. Value 100, quality 1.5, level 3 and fAddPer 0.25 give 2 x 1.5 x
// 100 + 100 = 400, then 1.25 x 400 = 500.
std::int32_t CPetInfo::GetBaseAttr(std::int32_t nValue, float fQuality, std::int32_t nLevel, float fAddPer) {
    const float value = static_cast<float>(nValue);
    float t = static_cast<float>(nLevel - 1) * fQuality;
    t = t * value;
    t = t + value;
    return stage::FloatToInt32((fAddPer + 1.0f) * t);
}

// Here fAddPer is a plain amount, not a share: 10 with 2.5 gives 12.
std::int32_t CPetInfo::GetBuffAttr(std::int32_t nValue, float fAddPer) {
    return stage::FloatToInt32(static_cast<float>(nValue) + fAddPer);
}
