// The hero block's server data stands with the heroes: the block makes the
// roster's heroes from their records and writes them back. (The player
// data's transfer and record call both, so they stay the block's own.)

#include "Tervalo/PlayerData/HeroDataInfo.h"

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Records/SHeroDataInfo.h"

namespace {

void AddHeroes(std::vector<std::shared_ptr<CHero>>& heroes, const std::vector<S_Hero>& records) {
    for (const S_Hero& record : records) {
        std::shared_ptr<CHero> hero = CHero::Make();
        hero->SetServerData(record, false);
        heroes.push_back(std::move(hero));
    }
}

void AddRecords(std::vector<S_Hero>& records, const std::vector<std::shared_ptr<CHero>>& heroes) {
    for (const std::shared_ptr<CHero>& hero : heroes) {
        if (hero) hero->FillServerRecord(records.emplace_back());
    }
}

}  // namespace

void HeroDataInfo::SetServerData(const SHeroDataInfo& info) {
    Clear();
    AddHeroes(m_lstHero, info.lstHero);
    AddHeroes(m_lstShopHero, info.lstShopHero);
    for (const auto& [onlyId, record] : info.m_dicFrontExpEvent) {
        CHeroFrontExpEvent queue;
        queue.SetServerData(record);
        m_dicFrontExpEvent.TryAdd(onlyId, std::move(queue));
    }
}

void SHeroDataInfo::InitLocalData(const HeroDataInfo* obj) {
    if (obj == nullptr) return;
    AddRecords(lstHero, obj->m_lstHero);
    AddRecords(lstShopHero, obj->m_lstShopHero);
    for (const auto& [onlyId, queue] : obj->m_dicFrontExpEvent) {
        S_HeroFrontExpEvent record;
        record.InitLocalData(&queue);
        m_dicFrontExpEvent.TryAdd(onlyId, std::move(record));
    }
}
