#pragma once
// The player's whole character as one data-block file (type 0, version 2):
// the base, item, hero, other, fog-of-war, owned-item, auto-scene and master
// blocks. The save file carries it as its body and the server's character
// record is poured into it at login. Its blocks are made once, by the
// constructor, and only their contents change afterwards.

#include "Utilites/Data/DataBlockFile.h"

#include <memory>

class AutoSceneDataInfo;
class BaseDataInfo;
class DataBlockFactoryManager;
class HeroDataInfo;
class ItemDataInfo;
class MasterDataInfo;
class OtherDataInfo;
class SCharInfo;
class WarOfFogDataInfo;

class CharInfo : public DataBlockFile {
public:
    static constexpr int kFileType = 0;
    static constexpr int kFileVersion = 2;
    // Every block through its registered factory: a number without one is
    // logged ("<n>miss datablock") and its reference stays empty, so the
    // factories are registered (RegisterDataBlocks) before the first file.
    CharInfo();

    // Registers the factories of the file's blocks under their names, in the
    // order the constructor makes the blocks: 9, 18, 10, 11, 12, 13, 16, 17.
    static void RegisterDataBlocks(DataBlockFactoryManager& factories);
    static void UnRegisterDataBlocks(DataBlockFactoryManager& factories);

    // Each ignores its two arguments; the owned-item block is also made
    // directly wherever a standalone owned item is needed.
    static std::unique_ptr<DataBlock> CreateDataBlock_Base(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_Item(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_Hero(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_Other(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_WarOfFog(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_CharItem(int nExr1, int nExr2);
    // The two fight attribute blocks every hero record owns; never
    // registered, never part of the file.
    static std::unique_ptr<DataBlock> CreateDataBlock_FightLV1(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_FightLV2(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_AutoScene(int nExr1, int nExr2);
    static std::unique_ptr<DataBlock> CreateDataBlock_Master(int nExr1, int nExr2);

    bool CheckType(int iType) override { return iType == kFileType; }

    // Empties every block but the owned item.
    void Clear();

    // Applies base, master, item, hero, other, fog of war and auto scene. A
    // changed entered building moves the saved position to the record's,
    // lifted to a height of 10 when it lies at 0 or below.
    void SetServerCharData(const SCharInfo& pData);

    BaseDataInfo* m_baseinfo = nullptr;
    MasterDataInfo* m_masterinfo = nullptr;
    ItemDataInfo* m_iteminfo = nullptr;
    HeroDataInfo* m_heroinfo = nullptr;
    OtherDataInfo* m_otherinfo = nullptr;
    WarOfFogDataInfo* m_waroffoginfo = nullptr;
    AutoSceneDataInfo* m_autoSceneinfo = nullptr;
};
