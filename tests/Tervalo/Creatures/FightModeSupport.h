#pragma once
// The fight modes and the roster the fighters read, arranged on their real
// owners: a cart or a tournament fight (the main role's switch and a
// target), an arena replay (the player defending or not, with its first
// recorded attack), a replayed server fight's record, a server-seeded fight whose record is taken as checked,
// heroes of the roster with a level and a worn weapon, and the hits the
// fight log keeps for the server's check.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Fight/Fight.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"

namespace fightmodes {

// The main role the switches sit on, made when there is none.
inline std::shared_ptr<CMainRole> Role() {
    GamePlayerMgr& players = GamePlayerMgr::GetInstance();
    if (std::shared_ptr<CMainRole> role = players.GetMaster()) return role;
    return players.CreateMaster(1001);
}

// A cart fight on or off (off makes no main role).
inline void Cart(bool bOn) {
    if (bOn) Role()->IsOpenCart(true);
    CartData::GetInstance().SetCartTargetDBID(bOn ? 1 : 0);
}

// A tournament fight on or off (off makes no main role).
inline void Tourn(bool bOn) {
    if (bOn) Role()->IsOpenTourn(true);
    TournData::Instance().SetTournTargetDBID(bOn ? 1 : 0);
}

// An arena replay in which the player defends or not, with no actions.
inline void Replay(bool bDefends) { ArenaFightMgr::Instance().SetServerFightDataTourn(std::make_shared<SArenaFightDataEx>(), bDefends); }

// An arena replay whose first recorded attack is by the attacker's position
// on the target's.
inline void ReplayNext(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    SArenaFightDetail detail;
    detail.nFightTime = 800;
    detail.nAttackPos = nAttackerPos;
    detail.nDamCount = 1;
    detail.sResult.emplace();
    SArenaFightResult hit;
    hit.nTargetPos = nTargetPos;
    detail.sResult->push_back(hit);
    auto record = std::make_shared<SArenaFightDataEx>();
    record->sFightDetail.emplace();
    record->sFightDetail->push_back(detail);
    ArenaFightMgr::Instance().SetServerFightDataTourn(record, false);
}

// One recorded action of a replayed fight: the attacker's position on the
// target's, for this value.
inline SArenaFightDetail Action(std::int32_t nAttackerPos, std::int32_t nTargetPos, std::int32_t nValue = 0) {
    SArenaFightDetail detail;
    detail.nFightTime = 800;
    detail.nAttackPos = nAttackerPos;
    detail.nDamCount = 1;
    SArenaFightResult hit;
    hit.nTargetPos = nTargetPos;
    hit.nTargetValue = nValue;
    detail.sResult.emplace().push_back(hit);
    return detail;
}

// The record of a replayed server fight on its manager, in place of any
// before: the creatures of these ids stand at these positions, and the
// actions play in order. (The roster is not checked against it.)
inline void ServerReplay(const std::vector<std::pair<std::int32_t, std::uint64_t>>& members,
                         std::vector<SArenaFightDetail> actions) {
    auto record = std::make_shared<SServerFightData>();
    record->lKey = 5;
    record->bCanFight = true;
    record->bMonster = true;
    record->bWin = true;
    auto details = std::make_shared<ServerFightMgr::Details>(actions.begin(), actions.end());
    ServerFightMgr& mgr = ServerFightMgr::Instance();
    mgr.ClearData();
    mgr.SetServerFightData(record, details);
    for (const auto& [pos, uid] : members) mgr.AddTeamMember(pos, uid);
}

// One recorded action of a seeded fight: the attacker's position on the target's.
inline std::shared_ptr<SVersifyFightDetail> SeededAction(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    auto action = std::make_shared<SVersifyFightDetail>();
    action->nFightTime = 1000;
    action->nAttackPos = static_cast<std::uint8_t>(nAttackerPos);
    auto hit = std::make_shared<SVersifyFightResult>();
    hit->nTargetPos = static_cast<std::uint8_t>(nTargetPos);
    action->lstResult.push_back(hit);
    return action;
}

// A server-seeded fight on `fight`, the running one: the creatures of these
// ids stand at these positions, the record is taken as checked and its
// actions are these (the first of them is the next attack); the queue goes
// onto the fight's time line and its ends are kept. The fight manager is
// cleared when this ends.
class Seeded {
public:
    using Members = std::vector<std::pair<std::int32_t, std::uint64_t>>;
    Seeded(Fight& fight, const Members& members, std::vector<std::shared_ptr<SVersifyFightDetail>> actions) {
        GameState::GetInstance().SetRunningFight(&fight);
        ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
        mgr.ClearData();
        mgr.InitServerDataEx("2|0|0|10");
        for (const auto& [pos, uid] : members) mgr.AddTeamMember(pos, uid);
        mgr.GetFightData()->bCanFight = true;
        mgr.GetFightData()->lstFightDetail = std::move(actions);
        installed = mgr.CheckFightAttackQueueEx();
    }
    ~Seeded() {
        ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
        mgr.ClearData();
        mgr.InitServerDataEx("1|0|0|10");
    }
    // The server's own record of the fight arrives: the fight counts as
    // checked, and its end is decided from the record.
    void Check() {
        ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
        auto server = std::make_shared<SServerFightData_v2>();
        server->lKey = 7;
        server->bWin = mgr.GetFightData()->bWin;
        mgr.SetServerFightData_v2(server);
    }
    Seeded(const Seeded&) = delete;
    Seeded& operator=(const Seeded&) = delete;

    // The game's main screen, which the simulation would run on.
    serverfighttest::MainScreen screen;
    serverfighttest::DecidedEnds ends;
    bool installed = false;
};

// A hero of the roster with this only id and level (the main hero when asked).
inline std::shared_ptr<CHero> Hero(std::int64_t lOnlyID, std::int32_t nLevel = 1, bool bMain = false) {
    S_Hero record = rostertest::Record(lOnlyID, bMain ? 1 : 2, eHS_Fight);
    record.ustLevel = static_cast<decltype(record.ustLevel)>(nLevel);
    record.bMainRole = bMain;
    std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
    if (hero) hero->SetLevel(nLevel);
    return hero;
}

// The hero wears the item as its weapon (0: takes it off).
inline void Wield(CHero& hero, std::int32_t nItemID) {
    auto weapon = std::make_shared<CCharItem>();
    weapon->m_nItemID = nItemID;
    hero.GetHeroInfo().m_vecEquip[2] = weapon;
}

// The hits the fight log keeps, read as they come: each entry is whether
// it was a later hit of its command and the hit's number in it.
class LoggedHits {
public:
    using Hit = std::pair<bool, std::int32_t>;
    LoggedHits() : m_seen(Entries().size()) {}
    // The entries kept since the last call (or since this was made).
    std::vector<Hit> Take() {
        const auto& entries = Entries();
        if (m_seen > entries.size()) m_seen = 0;  // the log was cleared
        std::vector<Hit> out;
        for (; m_seen < entries.size(); ++m_seen) {
            const auto& e = entries[m_seen];
            out.emplace_back(e->bNeedDoubleHit, static_cast<std::int32_t>(e->nCurDanIndex));
        }
        return out;
    }

private:
    static const std::vector<std::shared_ptr<SVersifyFightDetail>>& Entries() {
        return FightVerifyMgr::Instance().FightLog()->lstFightDetail;
    }
    std::size_t m_seen;
};

}  // namespace fightmodes
