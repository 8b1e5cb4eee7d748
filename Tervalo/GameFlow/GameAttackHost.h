#pragma once
// The game's answers to the attack state: the replayed server fight's and
// the cart and tournament replays' hit points, double hits and end checks
// are their managers' (ServerFightMgr, ArenaFightMgr); the verified
// fight's are its manager's (ServerFightMgrEx), the logged hits the fight log's
// (FightVerifyMgr).

#include "Tervalo/Creatures/States/AttackHost.h"

class GameAttackHost : public AttackHost {
public:
    bool GetAttackFightData(CMonster& monster, Results& results) override;
    void ServerFightCheckOver() override;
    bool ServerFightNeedDoubleHit(CMonster& monster) override;
    bool GetArenaFightData(CMonster& monster, Results& results) override;
    void ArenaCheckOver() override;
    bool ArenaNeedDoubleHit(CMonster& monster) override;
    bool GetServerFightData(CMonster& monster, Results& results) override;
    void ServerFightExCheckOver() override;
    bool ServerFightExNeedDoubleHit(CMonster& monster) override;
    std::shared_ptr<SVersifyFightDetail> GetFightDetail() override;
    void AddFightData(CBiology& monster, bool bMuchAtt, bool bLaterHit, std::int32_t index) override;
};
