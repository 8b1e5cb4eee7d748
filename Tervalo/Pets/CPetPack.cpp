/*
 * Carries pets between the server's records and the client's pack in both directions through one
 * copy template. The pack functions refill a whole map and hand each entry to the single-pet
 * functions, which do the copying.
 */
#include "Tervalo/Pets/CPetPack.h"

#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_Pet.h"
#include "Tervalo/Records/S_PetPack.h"

namespace {

// Both classes must name these fields alike. A field added to them needs a line here too, or it
// keeps its old value in both directions.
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
    KeyedRefill(m_dicPackItem, info->dicPackItem, [](CPetInfo& pet, const S_Pet& record) { pet.SetServerData(&record); });
}

void S_PetPack::InitLocalData(const CPetPack* obj) {
    if (obj == nullptr) return;
    KeyedRefill(dicPackItem, obj->m_dicPackItem, [](S_Pet& record, const CPetInfo& pet) { record.InitLocalData(&pet); });
}

void CPetPack::AddPet(const CPetInfo& pet) {
    if (pet.IsNull()) return;
    m_dicPackItem.Set(pet.GetOnlyID(), pet);
}
