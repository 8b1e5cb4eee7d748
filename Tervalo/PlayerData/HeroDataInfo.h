#pragma once
// Block 11 ("hero") of the player's data file: the roster, the hero
// characters of the recruitment shop with their shop positions, and the
// queues of coming experience events by hero only id. Its contents always
// come from the server at login: written as its header alone, read as
// nothing. The block makes its heroes from their records and writes them
// back by asking the heroes (HeroRows, filled by CHero::InstallHeroDataRows
// at start-up), since the heroes stand above the player data.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CHeroFrontExpEvent.h"
#include "Utilites/Core/HubRow.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <memory>
#include <vector>

class CHero;
class S_Hero;
class SHeroDataInfo;

class HeroDataInfo : public DataBlock {
public:
    // What the block asks of the heroes: a hero made from its record (not
    // recomputed), and a hero's record. Empty, a record makes no hero (it
    // is skipped) and a hero writes no record; every program that moves the
    // save's heroes fills it at start-up.
    struct HeroRows {
        HubRow<std::shared_ptr<CHero>(const S_Hero& record)> makeHero{"HeroDataInfo::HeroRows.makeHero"};
        HubRow<void(const CHero& hero, S_Hero& record)> fillRecord{"HeroDataInfo::HeroRows.fillRecord"};
    };
    // Put back empty between test cases.
    static HeroRows& Rows();

    explicit HeroDataInfo(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper&) override { return true; }
    bool WriteBlockData(StreamWrapper&) override { return true; }
    void UpdateVerion() { m_uVersion = 1; }

    // Clear, then the record's heroes and queues; a repeated hero only id
    // among the queues keeps the first.
    void SetServerData(const SHeroDataInfo& info);
    // The heroes' records, in order, appended to `records`; a null hero
    // writes none.
    static void AddRecords(std::vector<S_Hero>& records, const std::vector<std::shared_ptr<CHero>>& heroes);
    // The shop positions stay.
    void Clear();

    std::vector<std::shared_ptr<CHero>> m_lstHero;
    std::vector<std::shared_ptr<CHero>> m_lstShopHero;
    stage::OrderedMap<std::int64_t, CHeroFrontExpEvent> m_dicFrontExpEvent;
    std::vector<std::int32_t> m_lstShopHeroPos;
};
