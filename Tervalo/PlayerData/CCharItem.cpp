/*
 * Implements an owned item: filling it from a server record or another item, querying and rolling
 * its properties, handling its gem holes and writing it back to a record. Everything works on
 * three lists, of base properties, random properties and holes, which lookups address by position
 * or by type. Rolling, strengthening and gem prices also need table rows, fetched on each call,
 * and each has a defined result when a table or row is absent. The property's own arithmetic and
 * stream layout are here too.
 */
#include "Tervalo/PlayerData/CCharItem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Records/S_CharItem.h"
#include "TervaloUtil/Tables/CEquipQualityTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"

namespace {

// The entry at an index, or null outside the list.
template <class T>
const T* At(const std::vector<T>& list, std::int32_t nIndex) {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= list.size()) return nullptr;
    // The pointer goes into the vector itself, so it is valid only until that list is next changed
    // in size or replaced.
    return &list[static_cast<std::size_t>(nIndex)];
}

}  // namespace

CCharItem::CCharItem(std::string strType, int iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {}

CCharItem::CCharItem(DataBlockFactoryManager* creater)
    : CCharItem(strDBType::Name(eDB_CharItem), eDB_CharItem, creater) {}

void CCharItem::SetServerData(const S_CharItem& info) {
    m_nItemID = info.ustItemID;
    m_nItemCount = info.ustItemCount;
    m_nQuality = info.nQuality;
    m_nQiangHuaLevel = info.nQiangHuaLevel;
    m_nSuitID = info.ustSuitID;
    m_nPrice = info.nPrice;
    m_bIsMoney = info.bIsMoney;
    m_nDegree = info.nDegree;
    m_nLevel = info.nItemLevel;
    nOnlyInt = info.nOnlyInt;
    // An empty list in the record means "keep what is there"; to drop old entries, call Clear or
    // the matching list's clear method first.
    if (!info.lstBasePro.empty()) {
        lstBasePro.clear();
        for (const S_ItemProperty& p : info.lstBasePro) lstBasePro.emplace_back().SetPro(p.nProType, p.nProValue, p.nProValueMax);
    }
    if (!info.lstRandPro.empty()) {
        lstRandPro.clear();
        for (const S_ItemProperty& p : info.lstRandPro) lstRandPro.emplace_back().SetPro(p.nProType, p.nProValue, 0);
    }
    if (!info.lstHole.empty()) lstHole = info.lstHole;
    m_bIsTempItem = info.bIsTempItem;
    m_bIsLock = info.bLock;
}

void CCharItem::InitData(const CCharItem& info) {
    if (&info == this) return;
    m_nItemID = info.m_nItemID;
    m_nItemCount = info.m_nItemCount;
    m_nQuality = info.m_nQuality;
    m_nQiangHuaLevel = info.m_nQiangHuaLevel;
    m_nSuitID = info.m_nSuitID;
    m_nPrice = info.m_nPrice;
    m_bIsMoney = info.m_bIsMoney;
    m_nDegree = info.m_nDegree;
    m_nLevel = info.m_nLevel;
    nOnlyInt = info.nOnlyInt;
    if (!info.lstBasePro.empty()) lstBasePro = info.lstBasePro;
    if (!info.lstRandPro.empty()) lstRandPro = info.lstRandPro;
    if (!info.lstHole.empty()) lstHole = info.lstHole;
    m_bIsTempItem = info.m_bIsTempItem;
    m_bIsLock = info.m_bIsLock;
}

void CCharItem::Clear() {
    // Copies just the DataBlock part, because the full reset below would otherwise replace the
    // block's type and number with those of a default item. A new field with a default initialiser
    // is reset here without further code.
    const DataBlock header = *this;
    *this = CCharItem{};
    static_cast<DataBlock&>(*this) = header;
    // The default id 0 also counts as null in IsNull, but a cleared slot carries 65535 and level
    // 1, so both are set after the reset.
    m_nItemID = kNullItemID;
    m_nLevel = 1;
}

bool CCharItem::IsMakeEquip() const {
    return std::any_of(lstBasePro.begin(), lstBasePro.end(),
                       [](const CItemProperty& p) { return p.GetProValueMax() > 0; });
}

std::int32_t CCharItem::GetItemBaseProValue(const CItemProperty* pItemPro, std::int32_t nQiangHuaLv) {
    if (pItemPro == nullptr) return 0;
    const auto& table = CIntensifyTable::Instance();
    const auto row = table ? table->GetIntensifyPair(nQiangHuaLv) : nullptr;
    float scale = row ? row->GetIntensifyScale(pItemPro->GetProType()) : 1.0f;
    if (scale <= 1.0f) scale = 1.0f;
    // With a maximum of 15 and a scale of 1.25 the product is 18.75, giving 19; with a scale of
    // 0.8 the line above makes it 1, giving 15.
    return stage::FloatToInt32(std::ceil(static_cast<float>(pItemPro->GetProValueMax()) * scale));
}

void CCharItem::AddBasePro(const CItemProperty* pro) {
    if (pro != nullptr) lstBasePro.push_back(*pro);
}

const CItemProperty* CCharItem::GetBaseProByIndex(std::int32_t nIndex) const { return At(lstBasePro, nIndex); }

void CCharItem::AddRandPro(const CItemProperty* pro) {
    if (pro != nullptr) lstRandPro.push_back(*pro);
}

std::int32_t CCharItem::GetRandProCnt(std::int32_t nProType) const {
    return static_cast<std::int32_t>(std::count_if(lstRandPro.begin(), lstRandPro.end(),
                                                   [nProType](const CItemProperty& p) { return p.GetProType() == nProType; }));
}

const CItemProperty* CCharItem::GetRandPro(std::int32_t nIndex) const { return At(lstRandPro, nIndex); }

const CItemProperty* CCharItem::GetRandProByType(std::int32_t nProType, std::int32_t nIndex) const {
    std::int32_t seen = 0;
    for (const CItemProperty& p : lstRandPro) {
        if (p.GetProType() != nProType) continue;
        // The counter holds how many matches came before this one. For types 3, 5, 3 and a request
        // for type 3 at index 1, the first entry is passed over and the third returned. A negative
        // index never matches.
        if (seen++ == nIndex) return &p;
    }
    return nullptr;
}

std::int32_t CCharItem::ResetRandPro(std::int32_t nWeaponID) {
    const auto& equips = CEquipTable::Instance();
    const auto& qualities = CEquipQualityTable::Instance();
    const auto equip = equips ? equips->GetEquipPair(nWeaponID) : nullptr;
    const auto quality = qualities ? qualities->GetEquipQualityPair(m_nQuality) : nullptr;
    // Both rows are checked before the list is cleared, so a failed lookup keeps the old rolls. A
    // quality that grants no random properties does clear them.
    if (!equip || !quality) return 0;
    // Types 2, 11, 12 and 13 are never rolled.
    std::vector<std::int32_t> candidates{1, 3, 4, 5, 6, 7, 8, 9, 10};
    lstRandPro.clear();
    if (quality->m_nRandProCount <= 0) return 0;
    std::int32_t added = 0;
    while (!candidates.empty()) {
        const int r = UnManagedHelper::rand(static_cast<int>(candidates.size()));
        if (r < 0 || static_cast<std::size_t>(r) >= candidates.size()) break;
        // The type is copied out before the erase below, which shifts the later candidates and
        // would make position r name another type.
        const std::int32_t type = candidates[static_cast<std::size_t>(r)];
        // A type already rolled leaves the candidates, and is rolled once more.
        if (GetRandProCnt(type) > 0) candidates.erase(candidates.begin() + r);
        std::int32_t nMin = 0;
        std::int32_t nMax = 0;
        equip->GetProRange(type, nMin, nMax);
        std::int32_t value = nMax;
        // Equal or reversed bounds take nMax without a roll. Otherwise the upper argument is nMax
        // + 1, except at the int32 maximum, where the addition would overflow.
        if (nMin < nMax) {
            value = nMax < std::numeric_limits<std::int32_t>::max() ? UnManagedHelper::rand(nMin, nMax + 1)
                                                                    : UnManagedHelper::rand(nMin, nMax);
        }
        // Only a scale above 1 has an effect: 8 at 1.5 becomes 12, while 8 at 0.5 stays 8.
        if (quality->m_fAddProScale > 1.0f) value = stage::FloatToInt32(quality->m_fAddProScale * static_cast<float>(value));
        lstRandPro.emplace_back().SetPro(type, value, 0);
        if (++added >= quality->m_nRandProCount) break;
    }
    return 0;
}

std::vector<std::int32_t> CCharItem::GetHoleList() const {
    std::vector<std::int32_t> holes;
    // Dropping negative entries shifts positions: from -1, 0, 1203 the result is 0, 1203, so the
    // gem is at index 1 here but at index 2 for SetHoleGem and GetHoleIDByIndex.
    std::copy_if(lstHole.begin(), lstHole.end(), std::back_inserter(holes), [](std::int32_t h) { return h >= 0; });
    return holes;
}

std::vector<std::int32_t> CCharItem::GetHoleGemList() const {
    std::vector<std::int32_t> gems;
    // Zero is an empty hole and is left out here, unlike in GetHoleList.
    std::copy_if(lstHole.begin(), lstHole.end(), std::back_inserter(gems), [](std::int32_t h) { return h > 0; });
    return gems;
}

bool CCharItem::HaveHoleGem() const {
    return std::any_of(lstHole.begin(), lstHole.end(), [](std::int32_t h) { return h > 0; });
}

std::int32_t CCharItem::GetHoleIDByIndex(std::int32_t nIndex) const {
    const std::int32_t* hole = At(lstHole, nIndex);
    return hole != nullptr ? *hole : -1;
}

void CCharItem::SetHoleGem(std::int32_t nIndex, std::int32_t nGemID) {
    if (nIndex >= 0 && static_cast<std::size_t>(nIndex) < lstHole.size()) lstHole[static_cast<std::size_t>(nIndex)] = nGemID;
}

void CCharItem::RemoveAllGem() { std::fill(lstHole.begin(), lstHole.end(), 0); }

std::int64_t CCharItem::GetHoleGemPrice() const {
    const auto& items = CItemTable::Instance();
    std::int64_t price = 0;
    for (const std::int32_t gem : lstHole) {
        if (gem <= 0 || !items) continue;
        const auto row = items->GetItemPair(gem);
        // The price is added per hole, so the same gem in two holes counts twice.
        if (row && row->m_nUseGold > 0) price += row->m_nUseGold;
    }
    return price;
}

void CItemProperty::OpeProValue(std::int32_t nValue, std::int32_t eOpeType) {
    switch (eOpeType) {
    // Setting and subtracting stop at 0: setting -4 stores 0, and subtracting 8 from 5 leaves 0.
    // An unknown operation leaves the value alone.
    case SKW_SET: m_nProValue = nValue < 0 ? 0 : nValue; break;
    case SKW_SETADD: m_nProValue += nValue; break;
    case SKW_SETSUB: m_nProValue = std::max(0, m_nProValue - nValue); break;
    default: break;
    }
}

void CItemProperty::Write(StreamWrapper& lf) const {
    // The maximum is not stored, so Read leaves the object's present maximum untouched.
    lf.WriteLong(m_nProType);
    lf.WriteLong(m_nProValue);
}

bool CItemProperty::Read(StreamWrapper& lf) {
    std::int64_t type = 0;
    std::int64_t value = 0;
    // Both values are read before either member changes, so a short stream leaves the property as
    // it was.
    if (lf.ReadLong(type) != 8 || lf.ReadLong(value) != 8) return false;
    m_nProType = static_cast<std::int32_t>(type);
    m_nProValue = static_cast<std::int32_t>(value);
    return true;
}

void S_CharItem::InitLocalData(const CCharItem* obj) {
    if (obj == nullptr) return;
    // The record's field has 16 bits, which still holds the null id 65535.
    ustItemID = static_cast<uint16_t>(obj->m_nItemID);
    ustItemCount = obj->m_nItemCount;
    nQuality = static_cast<uint16_t>(obj->m_nQuality);
    nQiangHuaLevel = static_cast<uint16_t>(obj->m_nQiangHuaLevel);
    ustSuitID = static_cast<uint16_t>(obj->m_nSuitID);
    nPrice = obj->m_nPrice;
    bIsMoney = obj->m_bIsMoney;
    nDegree = obj->m_nDegree;
    nItemLevel = obj->m_nLevel;
    nOnlyInt = obj->nOnlyInt;
    // Here the lists are rebuilt even when the item's are empty, unlike in SetServerData, so the
    // record never keeps entries from an earlier use.
    lstBasePro.clear();
    for (const CItemProperty& p : obj->lstBasePro) lstBasePro.emplace_back().SetData(p.GetProType(), p.GetProValue(), p.GetProValueMax());
    lstRandPro.clear();
    for (const CItemProperty& p : obj->lstRandPro) lstRandPro.emplace_back().SetData(p.GetProType(), p.GetProValue(), p.GetProValueMax());
    lstHole = obj->lstHole;
    bIsTempItem = obj->m_bIsTempItem;
    bLock = obj->m_bIsLock;
}
