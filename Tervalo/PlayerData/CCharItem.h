#pragma once
// One owned item, a data block of number 16 ("charitem") with an empty body:
// holders that write items into their own block store only its header.

#include "Tervalo/PlayerData/CItemProperty.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <string>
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
    // The values of another item; each of its lists replaces this item's
    // only when it has entries. The block header stays.
    void InitData(const CCharItem& info);
    // An empty item: id 65535, item level 1, every other value 0 and no
    // lists. The block header stays.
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

    // ---- base properties (null is ignored; an index outside gives null)
    void AddBasePro(const CItemProperty* pro);
    void ClearBasePro() { lstBasePro.clear(); }
    const std::vector<CItemProperty>& GetBasePro() const { return lstBasePro; }
    std::int32_t GetBaseProCount() const { return static_cast<std::int32_t>(lstBasePro.size()); }
    const CItemProperty* GetBaseProByIndex(std::int32_t nIndex) const;

    // ---- random properties
    void AddRandPro(const CItemProperty* pro);
    void ClearRandPro() { lstRandPro.clear(); }
    // Clears the random properties only.
    void ClearPro() { lstRandPro.clear(); }
    std::int32_t GetRandLength() const { return static_cast<std::int32_t>(lstRandPro.size()); }
    std::int32_t GetRandProCnt(std::int32_t nProType) const;
    const CItemProperty* GetRandPro(std::int32_t nIndex) const;
    // The nIndex-th random property of the type, in list order; null when
    // there is none.
    const CItemProperty* GetRandProByType(std::int32_t nProType, std::int32_t nIndex) const;
    // Rolls new random properties from the equipment row of nWeaponID and
    // the quality row of the item's quality; a missing row changes nothing.
    // A type can come twice, so at most 18 result. Always 0.
    std::int32_t ResetRandPro(std::int32_t nWeaponID);

    // ---- gem holes: a hole holds a gem's item id, 0 when empty; a negative
    // value is no hole. Indexes are positions in lstHole.
    void AddHole(std::int32_t nHole) { lstHole.push_back(nHole); }
    void ClearHole() { lstHole.clear(); }
    // The holes (values of 0 or more), in order.
    std::vector<std::int32_t> GetHoleList() const;
    // The gems (values above 0), in order.
    std::vector<std::int32_t> GetHoleGemList() const;
    bool HaveHoleGem() const;
    std::int32_t GetHoleCount() const { return static_cast<std::int32_t>(GetHoleList().size()); }
    // -1 for an index outside the list.
    std::int32_t GetHoleIDByIndex(std::int32_t nIndex) const;
    // Ignored for an index outside the list.
    void SetHoleGem(std::int32_t nIndex, std::int32_t nGemID);
    void RemoveAllGem();
    // The item-table gold of the gems; holes of 0 or less, gems without a
    // row and a negative gold add nothing. Summed in 64 bits: table golds
    // near the int32 limit would wrap over a few holes.
    std::int64_t GetHoleGemPrice() const;

    // ---- the property texts of the item tips (rich text with colour tags;
    // those with the suit are ItemInfoTipsLogic's)
    std::string GetItemBaseProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const;
    // Empty without random properties; only the title when none is above 0.
    std::string GetItemRandProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const;
    // Gems add no lines of their own: always empty.
    std::string GetGemProInfo(bool, bool, bool) const { return {}; }
    // The value ranges of made equipment; empty without base properties.
    std::string GetEquipmentProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const;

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
