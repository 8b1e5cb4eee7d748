#pragma once
// Block 10 ("item") of the player's data file: the bags, the custom skills,
// the two restorative slots of battle and the five hero-search slots. Its
// contents always come from the server at login, so the block is written
// as its header alone and reads nothing.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSkillSecretPack.h"
#include "Utilites/Data/DataBlock.h"

#include <array>
#include <cstdint>

class S_CustomSkill;
class SItemDataInfo;

class ItemDataInfo : public DataBlock {
public:
    explicit ItemDataInfo(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper&) override { return true; }
    bool WriteBlockData(StreamWrapper&) override { return true; }
    void UpdateVerion() { m_uVersion = 1; }

    void SetServerData(const SItemDataInfo& info);
    void Clear();

    // Restorative slots 0 and 1 (item numbers; 0 is empty). Adding moves
    // the item out of the other slot; an index outside only empties that.
    int GetRestoreIndex(int nItemID) const;
    void AddRestoreItem(int nItemID, int nIndex);
    void RemoveRestoreItemByID(int nItemID);
    void RemoveRestoreItemByIndex(int nIndex);
    bool IsRestoreItem(int nItemID) const { return GetRestoreIndex(nItemID) >= 0; }
    // The first slot below 1, or -1.
    int GetCanAddRestoreItemIndex() const;
    int GetRestoreItem(int nIndex) const;

    // Search slots 0 to 4 (item only ids), the same pattern.
    bool IsSearchItem(std::int64_t lOnlyID) const { return GetSearchIndex(lOnlyID) >= 0; }
    std::int64_t GetSearchOnlyID(int nIndex) const;
    int GetSearchIndex(std::int64_t lOnlyID) const;
    void AddSearchItem(std::int64_t lOnlyID, int nIndex);
    void RemoveSearchItemByID(std::int64_t lOnlyID);
    void RemoveSearchItemByIndex(int nIndex);

    // False for a null record; true, unchanged, for a held only id.
    bool AddCustomSkill(const S_CustomSkill* info);
    // The same rule over another map of custom skills.
    static bool AddCustomSkill(stage::OrderedMap<std::int64_t, CCustomSkill>& skills, const S_CustomSkill* info);

    // A bag as a stream: int32 count, then per item its block header and
    // (empty) block data. Reading makes each item under its header's name
    // and reads it at the stored version.
    void WritePackData(StreamWrapper& kStream, const CPack& pack) const;
    bool ReadPackData(StreamWrapper& kStream, CPack& pack) const;

    CPack m_cItemBag{eType_Pack};
    CPack m_cShopBag{eType_Shop};
    CPack m_cMarketBag{eType_Market};
    CPack m_cSpoilBag{eType_Spoil};
    std::array<std::int32_t, 2> m_lstTakeRestoreItem{};
    stage::OrderedMap<std::int64_t, CCustomSkill> m_mapCustomSkill;
    std::array<std::int64_t, 5> m_lstSearchItem{};
    CSkillSecretPack m_cSkillSecretBag;
    CPetPack m_cPetBag;
};
