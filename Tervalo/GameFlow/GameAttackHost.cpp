/*
 * Routes the attack state's questions to the manager of the fight kind: ServerFightMgr for the
 * replayed server fight, ArenaFightMgr for the arena replays, ServerFightMgrEx for the verified
 * fight and FightVerifyMgr for the hit log. It holds no state, so hit results, double hits and end
 * checks all depend on what those managers hold.
 */
#include "Tervalo/GameFlow/GameAttackHost.h"

#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"

#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"

bool GameAttackHost::GetAttackFightData(CMonster& monster, Results& results) {
    // The manager's own answer goes back to the caller, unlike the arena variant below, which
    // returns true whatever the list contains.
    return ServerFightMgr::Instance().GetAttackFightData(monster, results);
}

void GameAttackHost::ServerFightCheckOver() { ServerFightMgr::Instance().CheckOver(); }

bool GameAttackHost::ServerFightNeedDoubleHit(CMonster& monster) {
    return ServerFightMgr::Instance().NeedDoubleHit(monster);
}

// The arena replay's results are always taken: an empty list is its answer.
bool GameAttackHost::GetArenaFightData(CMonster& monster, Results& results) {
    ArenaFightMgr::Instance().GetArenaFightData(monster, results);
    return true;
}

void GameAttackHost::ArenaCheckOver() { ArenaFightMgr::Instance().CheckOver(); }

bool GameAttackHost::ArenaNeedDoubleHit(CMonster& monster) { return ArenaFightMgr::Instance().NeedDoubleHit(monster); }

// Despite the similar name this asks ServerFightMgrEx, while GetAttackFightData asks
// ServerFightMgr; swapping them would read another fight's record.
bool GameAttackHost::GetServerFightData(CMonster& monster, Results& results) {
    return ServerFightMgrEx::Instance().GetServerFightData(monster, results);
}

void GameAttackHost::ServerFightExCheckOver() { ServerFightMgrEx::Instance().CheckOver(); }

bool GameAttackHost::ServerFightExNeedDoubleHit(CMonster& monster) {
    return ServerFightMgrEx::Instance().NeedDoubleHit(monster);
}

std::shared_ptr<SVersifyFightDetail> GameAttackHost::GetFightDetail() {
    return ServerFightMgrEx::Instance().GetFightDetail(false, false);
}

void GameAttackHost::AddFightData(CBiology& monster, bool bMuchAtt, bool bLaterHit, std::int32_t index) {
    FightVerifyMgr::Instance().AddFightData(monster, bMuchAtt, bLaterHit, index);
}
