#include "Tervalo/PlayerData/HeroDataInfo.h"

#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"

HeroDataInfo::HeroDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_Hero), eDB_Hero, creater) {}

void HeroDataInfo::Clear() {
    m_lstHero.clear();
    m_lstShopHero.clear();
    m_dicFrontExpEvent.Clear();
}
