/*
 * Adds the block's heroes, shop heroes and queued front experience events to the record's own
 * containers. None of them is emptied first, so entries already held stay.
 */
#include "Tervalo/Records/SHeroDataInfo.h"

#include "Tervalo/PlayerData/HeroDataInfo.h"

// The block's heroes write their records through the block's row.
void SHeroDataInfo::InitLocalData(const HeroDataInfo* obj) {
    if (obj == nullptr) return;
    HeroDataInfo::AddRecords(lstHero, obj->m_lstHero);
    HeroDataInfo::AddRecords(lstShopHero, obj->m_lstShopHero);
    for (const auto& [onlyId, queue] : obj->m_dicFrontExpEvent) {
        S_HeroFrontExpEvent record;
        record.InitLocalData(&queue);
        m_dicFrontExpEvent.TryAdd(onlyId, std::move(record));
    }
}
