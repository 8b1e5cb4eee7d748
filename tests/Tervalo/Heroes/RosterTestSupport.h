#pragma once
// Heroes for tests: server records with the values a test names, and a
// roster filled from them the way the server's hero replies fill it.

#include "Fight/CFightingLV2.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/S_CharSkill.h"
#include "Tervalo/Records/S_Hero.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rostertest {

inline S_Hero Record(std::int64_t lOnlyID, std::int32_t nID = 2, std::int32_t bState = eHS_Normal) {
    S_Hero r;
    r.dwOnlyID = lOnlyID;
    r.nID = nID;
    r.bState = bState;
    r.nQuality = 1;
    r.ustLevel = 1;
    return r;
}

// The roster's main hero (the one the HUD portraits show), added as the
// server's hero reply adds it.
inline GameHeroMgr::HeroPtr AddMainHero(std::int64_t lOnlyID, std::int32_t nID, std::int32_t nLevel,
                                        std::int32_t nQuality, std::int64_t lExp) {
    S_Hero r = Record(lOnlyID, nID, eHS_Fight);
    r.bMainRole = true;
    r.ustLevel = static_cast<std::uint16_t>(nLevel);
    r.nQuality = static_cast<std::uint16_t>(nQuality);
    r.nExp = lExp;
    return GameHeroMgr::Instance().AddHero(&r, r.bState);
}

// A stale status layer on a hero's attributes, which the hero's update
// (CHero.Update, clearing the layers it works out again) takes away:
// Updated says whether an update ran since the mark.
inline void MarkStale(CHero& hero) {
    hero.GetHeroInfo().m_cFightLV2->UpdateSingleData(eFightingLV2_SpeedPer, DataWeight::SingleUnion::FromInt(7),
                                                     DataWeight::DataFlag_status, true);
}
inline bool Updated(const CHero& hero) {
    return hero.GetHeroInfo().m_cFightLV2->GetData(eFightingLV2_SpeedPer, DataWeight::DataFlag_status) == 0;
}

// A hero the tavern offers in a slot.
struct TavernHero {
    std::int32_t nHeroID = 0;
    std::int64_t lOnlyID = 0;
    std::int32_t nQuality = 0;
};

// The main role's tavern slots (and their seats) as its saved hero block
// holds them, read into the roster; the roster's main hero stays.
inline void SeatTavern(const std::vector<TavernHero>& heroes, std::vector<std::int32_t> seats = {}) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || role->GetCharInfo().m_heroinfo == nullptr) return;
    const GameHeroMgr::HeroPtr main = GameHeroMgr::Instance().GetMainHero();
    HeroDataInfo& block = *role->GetCharInfo().m_heroinfo;
    block.m_lstShopHero.clear();
    for (const TavernHero& h : heroes) {
        auto hero = std::make_shared<CHero>();
        HeroInfo& info = hero->GetHeroInfo();
        info.m_nID = h.nHeroID;
        info.m_dwOnlyID = h.lOnlyID;
        info.m_nQuality = h.nQuality;
        info.m_bState = eHS_WineHouse;
        block.m_lstShopHero.push_back(std::move(hero));
    }
    block.m_lstShopHeroPos = std::move(seats);
    GameHeroMgr::Instance().InitHeroMgr();
    if (main && !GameHeroMgr::Instance().GetMainHero())
        AddMainHero(main->OnlyID(), main->ID(), main->GetLevel(), main->GetQuality(), main->GetExp());
}

inline S_CharSkill CustomSkill(std::int64_t lOnlyID, std::int32_t nLv) {
    S_CharSkill s;
    s.bCustomSkill = true;
    s.n64SkillOnlyID = lOnlyID;
    s.nSkillLv = nLv;
    return s;
}

// The custom skills each hero has learnt, put into a fresh roster through
// its add operation (in the formation, so silently), hero by hero in the
// order of their first skill.
struct LearntSkills {
    void Learnt(std::int64_t lSkill, std::int64_t lHero, std::int32_t nLv) {
        S_Hero* hero = nullptr;
        for (S_Hero& r : heroes) {
            if (r.dwOnlyID == lHero) hero = &r;
        }
        if (hero == nullptr) hero = &heroes.emplace_back(Record(lHero, 2, eHS_Fight));
        hero->lstSkillID.push_back(CustomSkill(lSkill, nLv));
        Refill();
    }
    void Clear() {
        heroes.clear();
        Refill();
    }
    void Refill() {
        GameHeroMgr::ResetInstance();
        for (const S_Hero& r : heroes) GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    std::vector<S_Hero> heroes;
};

}  // namespace rostertest
