/*
 * Builds the character's data blocks through registered factories and hands the sections of a
 * server record to them. One table, kFactories, drives registration, unregistration and
 * construction, which keeps the three in step. RegisterDataBlocks has to run before a CharInfo is
 * constructed, because the constructor creates each block by its number. Typed pointers to seven
 * of the eight blocks are then cached, and Clear and SetServerCharData work through them, skipping
 * a null one.
 */
#include "Tervalo/PlayerData/CharInfo.h"

#include "Fight/CFightingLV1.h"
#include "Fight/CFightingLV2.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/SCharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"

namespace {

// A saved position lower than this is no place to stand after a move.
constexpr float kLiftedHeight = 10.0f;

// Fits block types that can be built from the factory manager alone; the two fight blocks also
// need their name and number, so they are made without it.
template <class Block>
std::unique_ptr<DataBlock> Make() {
    return std::make_unique<Block>(&DataBlockFactoryManager::GetInstance());
}

// The cast is unchecked: Block must be the type that kFactories makes for this number. A null
// block stays null.
template <class Block>
Block* Typed(const CharInfo& file, int number) {
    return static_cast<Block*>(file.GetDataBlock(number));
}

// A new block needs a row in the table below. To be cleared or filled from the server as well, it
// needs a cached pointer and a line in both Clear and SetServerCharData.
struct Factory {
    int number;
    std::unique_ptr<DataBlock> (*make)(int, int);
};

// The order the blocks are made and registered in.
constexpr Factory kFactories[] = {
    {eDB_Base, &CharInfo::CreateDataBlock_Base},           {eDB_Master, &CharInfo::CreateDataBlock_Master},
    {eDB_Item, &CharInfo::CreateDataBlock_Item},           {eDB_Hero, &CharInfo::CreateDataBlock_Hero},
    {eDB_Other, &CharInfo::CreateDataBlock_Other},         {eDB_FogOfWar, &CharInfo::CreateDataBlock_WarOfFog},
    {eDB_CharItem, &CharInfo::CreateDataBlock_CharItem},   {eDB_AutoScene, &CharInfo::CreateDataBlock_AutoScene},
};

}  // namespace

CharInfo::CharInfo() : DataBlockFile("", kFileType, eDB_MaxData, &DataBlockFactoryManager::GetInstance()) {
    m_iFileVersion = kFileVersion;
    // The blocks must exist before the lookups that follow. Those only borrow: the cached members
    // are raw pointers and own nothing. The owned-item block gets no member and is reached by its
    // number, eDB_CharItem.
    for (const Factory& factory : kFactories) CreateDataBlock(factory.number, 0, 0);
    m_baseinfo = Typed<BaseDataInfo>(*this, eDB_Base);
    m_masterinfo = Typed<MasterDataInfo>(*this, eDB_Master);
    m_iteminfo = Typed<ItemDataInfo>(*this, eDB_Item);
    m_heroinfo = Typed<HeroDataInfo>(*this, eDB_Hero);
    m_otherinfo = Typed<OtherDataInfo>(*this, eDB_Other);
    m_waroffoginfo = Typed<WarOfFogDataInfo>(*this, eDB_FogOfWar);
    m_autoSceneinfo = Typed<AutoSceneDataInfo>(*this, eDB_AutoScene);
}

void CharInfo::RegisterDataBlocks(DataBlockFactoryManager& factories) {
    for (const Factory& factory : kFactories) {
        factories.RegEntityFactory(strDBType::Name(factory.number), factory.number, factory.make);
    }
}

void CharInfo::UnRegisterDataBlocks(DataBlockFactoryManager& factories) {
    // Name and number must be the same pair that registration used, which sharing the table
    // ensures.
    for (const Factory& factory : kFactories) factories.UnRegEntityFactory(strDBType::Name(factory.number), factory.number);
}

std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_Base(int, int) { return Make<BaseDataInfo>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_Item(int, int) { return Make<ItemDataInfo>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_Hero(int, int) { return Make<HeroDataInfo>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_Other(int, int) { return Make<OtherDataInfo>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_WarOfFog(int, int) { return Make<WarOfFogDataInfo>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_CharItem(int, int) { return Make<CCharItem>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_FightLV1(int, int) {
    return std::make_unique<CFightingLV1>(strDBType::Name(eDB_FightLV1), eDB_FightLV1, &DataBlockFactoryManager::GetInstance());
}
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_FightLV2(int, int) {
    return std::make_unique<CFightingLV2>(strDBType::Name(eDB_FightLV2), eDB_FightLV2, &DataBlockFactoryManager::GetInstance());
}
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_AutoScene(int, int) { return Make<AutoSceneDataInfo>(); }
std::unique_ptr<DataBlock> CharInfo::CreateDataBlock_Master(int, int) { return Make<MasterDataInfo>(); }

void CharInfo::Clear() {
    // Contents are emptied in place, so pointers to the blocks held elsewhere stay valid.
    if (m_baseinfo) m_baseinfo->Clear();
    if (m_masterinfo) m_masterinfo->Clear();
    if (m_iteminfo) m_iteminfo->Clear();
    if (m_heroinfo) m_heroinfo->Clear();
    if (m_otherinfo) m_otherinfo->Clear();
    if (m_waroffoginfo) m_waroffoginfo->Clear();
    if (m_autoSceneinfo) m_autoSceneinfo->Clear();
}

void CharInfo::SetServerCharData(const SCharInfo& pData) {
    // Taken before the master section is applied, since that can replace the entered building and
    // the comparison at the end needs the old number.
    const int32_t building = m_masterinfo ? m_masterinfo->GetEnterBuildID() : 0;
    // A section the record lacks leaves its block unchanged.
    if (m_baseinfo && pData.baseinfo) m_baseinfo->SetServerData(*pData.baseinfo);
    if (m_masterinfo && pData.masterinfo) m_masterinfo->SetServerData(*pData.masterinfo);
    if (m_iteminfo && pData.iteminfo) m_iteminfo->SetServerData(*pData.iteminfo);
    if (m_heroinfo && pData.heroinfo) m_heroinfo->SetServerData(*pData.heroinfo);
    if (m_otherinfo && pData.otherinfo) m_otherinfo->SetServerData(*pData.otherinfo);
    if (m_waroffoginfo && pData.waroffoginfo) m_waroffoginfo->SetServerData(*pData.waroffoginfo);
    if (m_autoSceneinfo && pData.autoSceneinfo) m_autoSceneinfo->SetServerData(*pData.autoSceneinfo);
    // The position is touched only when the building number differs from the one held on entry,
    // for example 0 before and 7 after. Without a base section there is no position to take.
    if (!m_masterinfo || !m_baseinfo || !pData.baseinfo || m_masterinfo->GetEnterBuildID() == building) return;
    const SBaseDataInfo& base = *pData.baseinfo;
    // Runs after the base block took its own section, so this position is the one that remains. A
    // height of 5 is kept, while 0 or -3 becomes 10; x and z pass through unchanged.
    m_baseinfo->SetSavePos(base.fPosX, base.fPosY > 0.0f ? base.fPosY : kLiftedHeight, base.fPosZ);
}
