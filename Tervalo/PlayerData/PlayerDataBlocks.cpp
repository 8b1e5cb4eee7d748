/*
 * Gives GameMain a creator for each of eight save-block numbers. InstallCreators takes them from
 * one template, so a further block needs only one more line with its number and class. No block is
 * made here; that happens when a creator is called.
 */
#include "Tervalo/PlayerData/PlayerDataBlocks.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"

namespace {

template <class Block>
DataBlockFactoryManager::CreateBlock CreatorOf() {
    // Both arguments are ignored, since the template parameter alone fixes the class. The manager
    // is fetched when a block is made, not when the creator is installed.
    return [](int, int) -> std::unique_ptr<DataBlock> {
        return std::make_unique<Block>(&DataBlockFactoryManager::GetInstance());
    };
}

}  // namespace

void PlayerDataBlocks::InstallCreators() {
    GameMain::SetDataBlockCreator(eDB_Base, CreatorOf<BaseDataInfo>());
    GameMain::SetDataBlockCreator(eDB_Item, CreatorOf<ItemDataInfo>());
    GameMain::SetDataBlockCreator(eDB_Hero, CreatorOf<HeroDataInfo>());
    GameMain::SetDataBlockCreator(eDB_Other, CreatorOf<OtherDataInfo>());
    GameMain::SetDataBlockCreator(eDB_FogOfWar, CreatorOf<WarOfFogDataInfo>());
    GameMain::SetDataBlockCreator(eDB_CharItem, CreatorOf<CCharItem>());
    GameMain::SetDataBlockCreator(eDB_Master, CreatorOf<MasterDataInfo>());
    GameMain::SetDataBlockCreator(eDB_AutoScene, CreatorOf<AutoSceneDataInfo>());
}
