/*
 * Moves an item's data between the server record, the live item and another item, and works out
 * intensified base values. The two record directions differ: reading a record keeps the item's old
 * lists where the record's are empty, while writing one replaces its lists in every case. Copying
 * and clearing share one path that preserves the block header.
 */
#include "Tervalo/Items/CCharItem.h"

#include <algorithm>
#include <cmath>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Records/S_CharItem.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"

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
    // The assignment below copies the DataBlock part too, so this item's own header is saved first
    // and put back after it. Clear relies on this, since its source is a temporary with a default
    // header.
    const DataBlock header = *this;
    *this = info;
    static_cast<DataBlock&>(*this) = header;
}

void CCharItem::Clear() { InitData(CCharItem{}); }

bool CCharItem::IsMakeEquip() const {
    return std::any_of(lstBasePro.begin(), lstBasePro.end(),
                       [](const CItemProperty& p) { return p.GetProValueMax() > 0; });
}

std::int32_t CCharItem::GetItemBaseProValue(const CItemProperty* pItemPro, std::int32_t nQiangHuaLv) {
    if (pItemPro == nullptr) return 0;
    const auto& table = CIntensifyTable::Instance();
    const auto row = table ? table->GetIntensifyPair(nQiangHuaLv) : nullptr;
    // Without a table or a row the scale is 1, so the result is the plain maximum. A maximum of
    // 101 at scale 1.2 gives 121.2, rounded up to 122; at scale 0.8 it stays 101.
    float scale = row ? row->GetIntensifyScale(pItemPro->GetProType()) : 1.0f;
    if (scale <= 1.0f) scale = 1.0f;
    return stage::FloatToInt32(std::ceil(static_cast<float>(pItemPro->GetProValueMax()) * scale));
}

void S_CharItem::InitLocalData(const CCharItem* obj) {
    if (obj == nullptr) return;
    // The casts to 16 bits keep only the low bits, so 65541 would be written as 5; the count,
    // price, degree and level are assigned without a cast.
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
    lstBasePro.clear();
    for (const CItemProperty& p : obj->lstBasePro) lstBasePro.emplace_back().SetData(p.GetProType(), p.GetProValue(), p.GetProValueMax());
    lstRandPro.clear();
    for (const CItemProperty& p : obj->lstRandPro) lstRandPro.emplace_back().SetData(p.GetProType(), p.GetProValue(), p.GetProValueMax());
    lstHole = obj->lstHole;
    bIsTempItem = obj->m_bIsTempItem;
    bLock = obj->m_bIsLock;
}
