// The heroes' side of the messages after a map fight: the formation's HP
// (request 50) and the server's HP of the fighting heroes.

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/HeroInfo.h"

namespace {

GameHeroMgr::HeroList FormationHeroes() {
    // GetHeroListByState gives null when no hero has the state, which becomes an empty list here.
    // The result is a copy, so a later rebuild of the state lists does not disturb the caller's
    // walk.
    GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(eHS_Fight);
    return list != nullptr ? *list : GameHeroMgr::HeroList{};
}

}  // namespace

void DoneBattleNet::ReqUpdateHeroHP(std::int32_t nElementPointID) {
    const GameHeroMgr::HeroList heroes = FormationHeroes();
    if (heroes.empty()) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqUpdateHP>();
    if (!msg) return;
    for (const auto& hero : heroes) {
        if (hero != nullptr) msg->dicHeroHP.Set(hero->OnlyID(), hero->HP());
    }
    msg->nElementPointID = nElementPointID;
    worldnet::Send(std::move(msg));
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_SendFightHeroHP& msg) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    bool bChanged = false;
    for (const CUpdateHeroHP& entry : msg.vHeroHP) {
        const auto hero = roster.FindHero(entry.m_lOnlyID, true);
        if (hero == nullptr) continue;
        // A hero already dead stays dead unless the server reports at least 1 HP: an entry of 0
        // changes nothing, while 35 puts it back into the formation with 35 HP and clears its dead
        // flag.
        if (hero->State() == eHS_Dead) {
            if (entry.m_nHP < 1) continue;
            hero->State(eHS_Fight);
            hero->HP(entry.m_nHP);
            hero->Die(false);
            bChanged = true;
            continue;
        }
        if (hero->HP() != entry.m_nHP) hero->HP(entry.m_nHP);
        if (entry.m_nHP <= 0) {
            hero->SetDie();
            bChanged = true;
        }
    }
    // The state lists are rebuilt once, after the loop, and only when a hero died or revived; a
    // plain HP change moves no hero between lists.
    if (bChanged) roster.ResetHeroList();
    return true;
}
