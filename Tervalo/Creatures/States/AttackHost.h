#pragma once
// What the attack state asks of the fight managers above it: the
// server-supplied fight modes' results, double hits and end checks,
// the verified fight's detail, and the fight log. The base answers as a local
// fight without server data; the game installs its own (AttackHost::Set).

#include <cstdint>
#include <memory>
#include <vector>

class CBiology;
class CMonster;
class SVersifyFightDetail;
struct CAttTargetResult;

class AttackHost {
public:
    virtual ~AttackHost() = default;
    // FightVerifyMgr.AddFightData: a fight monster's locally computed hit,
    // for the server to check (index: the hit's number in the command, from 0).
    virtual void AddFightData(CBiology& /*monster*/, bool /*bMuchAtt*/, bool /*bLaterHit*/, std::int32_t /*index*/) {}

    // ---- server-supplied fight modes
    // The fight managers of the modes whose results come from the server.
    // The base has none: no data, no double hits, nothing to check at the
    // end of a hit. Whether a mode is on, and whether an attacker stays for
    // its next attack, is the monsters' host's; the counter flags the attack
    // state reads from the managers themselves.
    using Results = std::vector<std::shared_ptr<CAttTargetResult>>;
    // ServerFightMgr, a replayed server fight: the attacker's results of
    // this hit added to the list (false without data), the end check and
    // the double hit.
    virtual bool GetAttackFightData(CMonster& /*monster*/, Results& /*results*/) { return false; }
    virtual void ServerFightCheckOver() {}
    virtual bool ServerFightNeedDoubleHit(CMonster& /*monster*/) { return false; }
    // ArenaFightMgr, the replay of a cart or tournament fight.
    virtual bool GetArenaFightData(CMonster& /*monster*/, Results& /*results*/) { return false; }
    virtual void ArenaCheckOver() {}
    virtual bool ArenaNeedDoubleHit(CMonster& /*monster*/) { return false; }
    // ServerFightMgrEx, the server-seeded simulation: data for some casts,
    // and the current attack's fight detail (GetFightDetail(false, false);
    // none once the fight is over).
    virtual bool GetServerFightData(CMonster& /*monster*/, Results& /*results*/) { return false; }
    virtual void ServerFightExCheckOver() {}
    virtual bool ServerFightExNeedDoubleHit(CMonster& /*monster*/) { return false; }
    virtual std::shared_ptr<SVersifyFightDetail> GetFightDetail() { return nullptr; }

    static void Set(std::shared_ptr<AttackHost> host);
    static AttackHost& Get(const char* at = __builtin_FUNCTION());
};
