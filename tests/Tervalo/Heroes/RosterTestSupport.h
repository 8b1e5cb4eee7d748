#pragma once
// Heroes for tests: server records with the values a test names, and a
// roster filled from them the way the server's hero replies fill it.

#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Records/S_CharSkill.h"
#include "Tervalo/Records/S_Hero.h"

#include <cstdint>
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
