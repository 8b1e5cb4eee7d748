/*
 * Turns the server's record into heroes, and heroes back into records, through the two functions
 * of Rows(), which all blocks share. SetServerData replaces the roster, the shop heroes and the
 * queues as a whole, so a hero fetched from the lists earlier is no longer the listed one.
 */
#include "Tervalo/PlayerData/HeroDataInfo.h"

#include "Tervalo/Records/SHeroDataInfo.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"

namespace {

void AddHeroes(std::vector<std::shared_ptr<CHero>>& heroes, const std::vector<S_Hero>& records) {
    const auto& make = HeroDataInfo::Rows().makeHero;
    if (!make) return;
    for (const S_Hero& record : records) {
        // A record that makes no hero leaves no gap, so positions here can differ from the
        // record's.
        if (std::shared_ptr<CHero> hero = make(record)) heroes.push_back(std::move(hero));
    }
}

}  // namespace

HeroDataInfo::HeroDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_Hero), eDB_Hero, creater) {}

HeroDataInfo::HeroRows& HeroDataInfo::Rows() { return ResetRegistry::StandingValue<HeroRows>(); }

void HeroDataInfo::Clear() {
    m_lstHero.clear();
    m_lstShopHero.clear();
    m_dicFrontExpEvent.Clear();
}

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

void HeroDataInfo::AddRecords(std::vector<S_Hero>& records, const std::vector<std::shared_ptr<CHero>>& heroes) {
    const auto& fill = Rows().fillRecord;
    if (!fill) return;
    for (const std::shared_ptr<CHero>& hero : heroes) {
        // The record is made in place at the end of the list and filled there.
        if (hero) fill(*hero, records.emplace_back());
    }
}
