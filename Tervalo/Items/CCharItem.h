#pragma once
// One owned item, a data block of number 16 ("charitem") with an empty body:
// holders that write items into their own block store only its header.

#include "Tervalo/Items/CItemProperty.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <vector>

class S_CharItem;

class CCharItem : public DataBlock {
public:
    CCharItem(std::string strType, int iType, DataBlockFactoryManager* creater);
    explicit CCharItem(DataBlockFactoryManager* creater = nullptr);

    void UpdateVerion() { m_uVersion = 1; }

    // The property and hole lists are replaced only by non-empty ones; the
    // random properties always get maximum 0.
    void SetServerData(const S_CharItem& info);
    void SetItemCount(int nValue, bool /*bUpdate*/) { m_nItemCount = nValue; }
    // The item's data from another item; the block header stays.
    void InitData(const CCharItem& info);
    // An empty item (its data as made); the block header stays.
    void Clear();
    // The number of an empty slot.
    static constexpr std::int32_t kNullItemID = 0xFFFF;
    bool IsNull() const { return m_nItemID < 1 || m_nItemID == kNullItemID; }
    // Made equipment: some base property has a maximum above 0.
    bool IsMakeEquip() const;
    // The property's maximum times its type's intensify scale at the level
    // (a scale of 1 or less, or no intensify row, counts as 1), rounded up
    // in single precision; 0 for a null property.
    static std::int32_t GetItemBaseProValue(const CItemProperty* pItemPro, std::int32_t nQiangHuaLv);

    std::int32_t m_nItemID = 0;
    std::int32_t m_nItemCount = 0;
    std::int32_t m_nQuality = 0;
    std::int32_t m_nQiangHuaLevel = 0;
    std::int32_t m_nSuitID = 0;
    std::int32_t m_nPrice = 0;
    bool m_bIsMoney = false;
    std::int32_t m_nDegree = 0;
    std::int32_t m_nLevel = 0;
    std::int64_t nOnlyInt = 0;
    std::vector<CItemProperty> lstBasePro;
    std::vector<CItemProperty> lstRandPro;
    std::vector<std::int32_t> lstHole;
    bool m_bIsTempItem = false;
    bool m_bIsLock = false;
};
