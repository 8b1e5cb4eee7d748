#pragma once
// Block 11 ("hero") of the player's data file: the roster, the hero
// characters of the recruitment shop with their shop positions, and the
// queues of coming experience events by hero only id. Its contents always
// come from the server at login: written as its header alone, read as
// nothing. SetServerData and the record's InitLocalData stand with the
// heroes (Heroes/HeroDataInfo.cpp), which make the roster's heroes from
// their records.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CHeroFrontExpEvent.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <memory>
#include <vector>

class CHero;
class SHeroDataInfo;

class HeroDataInfo : public DataBlock {
public:
    explicit HeroDataInfo(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper&) override { return true; }
    bool WriteBlockData(StreamWrapper&) override { return true; }
    void UpdateVerion() { m_uVersion = 1; }

    // Clear, then the record's heroes and queues; a repeated hero only id
    // among the queues keeps the first.
    void SetServerData(const SHeroDataInfo& info);
    // The shop positions stay.
    void Clear();

    std::vector<std::shared_ptr<CHero>> m_lstHero;
    std::vector<std::shared_ptr<CHero>> m_lstShopHero;
    stage::OrderedMap<std::int64_t, CHeroFrontExpEvent> m_dicFrontExpEvent;
    std::vector<std::int32_t> m_lstShopHeroPos;
};
