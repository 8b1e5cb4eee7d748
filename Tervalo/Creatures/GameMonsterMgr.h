#pragma once
// The registry of every monster of the current scene: map monsters, fighters
// and arena fighters alike. It creates them under their uid, finds them (by
// uid, by name, nearest to a point, by map point), runs their frame update
// and after-update, removes the killed ones at the end of the update that
// finds them, switches their plates and visibility as a whole, keeps the
// ready-fight time that stops two monsters from starting fights at once, and
// asks the server to refresh the map points whose monsters are due back.
//
// A singleton whose three registry passes do nothing: the game flow calls
// Update from its own frame (nothing in the game drives UpdateAfter).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CBiology;
class CMainRole;
class CMonster;

class GameMonsterMgr : public Singleton, public InstanceHolder<GameMonsterMgr> {
public:
    using MonsterPtr = std::shared_ptr<CMonster>;
    // Uid -> monster, in registration order; a transport uid has no creature.
    using Registry = stage::OrderedMap<std::uint64_t, MonsterPtr>;

    // Plates are switched on within this distance of the main role.
    static constexpr float fRadiaus = 8.0f;

    GameMonsterMgr() : Singleton(true) {}
    ~GameMonsterMgr() override;

    // The manager whose frame pass is running, else the one instance: every
    // monster of a pass asks for it, and the pass's own pointer costs one
    // load instead of the holder's look-up.
    static GameMonsterMgr& Current() {
        if (s_passing != nullptr) [[likely]] return *s_passing;
        return GetInstance();
    }

    void SingletonBeforeUpdate(float, float) override {}
    void SingletonUpdate(float, float) override {}
    void SingletonAfterUpdate(float, float) override {}

    // A registered uid answers its entry and nothing is made; sub-kind
    // Mast (6) registers the uid without a creature and answers none.
    MonsterPtr Create(tEntity_Class classId, tEntity_Class childId, std::uint64_t uId, bool bInBattle);
    // The map-point creator: a monster of the monster table under the next
    // map-point number, placed at (x, z) at height 0 with the angle as the
    // up-angle; its number, 0 when nothing was made.
    std::uint64_t CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle, tEntity_Class eChild,
                                bool bShowName, std::int32_t nPointIndex);
    // The local version's spawn (0 elsewhere), facing the angle.
    std::uint64_t CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle);
    // The main role's task monsters of the station on the current map that
    // are not standing yet and lie within its distance; the new map elements
    // go to the server in one save request.
    void CreateTaskMonster(std::int32_t nStationID);
    // Registers a monster made elsewhere (a kind of monster of its own);
    // false, changing nothing, when its uid is registered already.
    bool Register(const MonsterPtr& monster);
    MonsterPtr Get(std::uint64_t uId) const;
    // The first in registry order whose name equals, ignoring case; an
    // empty name matches nothing.
    MonsterPtr Get(const std::string& strName) const;
    MonsterPtr GetNearestBiology(const std::shared_ptr<CBiology>& creature, float fLimit) const;
    // The limit is compared with squared ground distances: 9 finds monsters
    // closer than 3 units. Equal distances keep the one registered first.
    MonsterPtr GetNearestBiology(float x, float z, float fLimit) const;
    const Registry& MonsterMgr() const { return m_dicMonster; }
    std::int32_t Count() const { return m_dicMonster.Count(); }
    // Marks the monster killed; the next Update removes it.
    void RemoveMonster(const MonsterPtr& monster);
    void RemoveMonster(std::uint64_t uId);

    void SetHide(bool bHide);
    bool IsHide() const { return sbHide; }
    // Every plate off; the frame update switches on those near the main role.
    void SetHUDVisible();
    void UpdateHUDVisible(const stage::Vector3& checkPos, float fRadius);
    void SetAllMonsterHideName(bool bHide);
    // Both change nothing: the first only walks the registry.
    void KillAllMonster() {}
    void SetAllMonsterStopThink(bool /*bStop*/) {}
    // Destroys every monster and forgets the registry, the transports and
    // the map points; the counters go back to 0.
    void CleanUp(bool bNative);
    void Update(float fTime, float fDeltaTime);
    void UpdateAfter(float fTime, float fDeltaTime);

    // False when the map point already holds a monster (a killed one stays
    // until CleanUp).
    bool AddMapPointMonster(const MonsterPtr& monster, std::int32_t nMapPointID);
    MonsterPtr FindMapPointMonster(std::int32_t nMapPointID) const;
    // On the refresh tick: the due map points of the current scene go out in
    // one request.
    void UpdateMatRefTime();
    // For each map point of a successful refresh reply.
    void AckUpdateMonster(std::int32_t nMapPointID);

    // Clear forgets the time; otherwise it takes the current milliseconds.
    void SetReadyFight(bool bClear);
    bool IsReadyFight() const { return m_lReadyFightTime > 0; }
    std::int64_t GetReadyFight() const { return m_lReadyFightTime; }
    // The local milliseconds a ready fight's age is taken against. Within a
    // monster pass the clock is read once, on first need, so every monster
    // of the frame sees the same moment; outside a pass it is read afresh.
    std::int64_t ReadyFightNow();
    // The main role's position as a monster's proximity check reads it.
    // Within a monster pass it is read once for the role, as the pass's start
    // reads it for the plates, and again after ForgetMainRolePos (a monster
    // that came close starts what may move the role); outside a pass it is
    // read afresh.
    // Within a pass the kept answers are read in line: every monster of the
    // pass asks all three.
    stage::Vector3 MainRolePos(CBiology& main) {
        return m_bInPass && m_passMainRole == &main ? m_passMainPos : ReadMainRolePos(main);
    }
    // The main role as the proximity check finds it: within a pass looked up
    // once (and again after ForgetMainRolePos), outside a pass afresh.
    CMainRole* PassMainRole() { return m_bInPass && m_bPassMasterKnown ? m_passMaster : FindPassMainRole(); }
    // Also forgets the cameras' views the pass's plates share and the
    // proximity trigger's gate.
    void ForgetMainRolePos();
    // Whether a monster's approach may start anything now, and within what
    // radius (CMonster::TriggerGate): within a pass worked out once (and
    // again after ForgetMainRolePos), outside a pass afresh.
    bool PassTriggerGate(float& fRadius) {
        if (!m_bInPass || !m_bPassGateKnown) return WorkOutTriggerGate(fRadius);
        if (!m_passTriggerRadius) return false;
        fRadius = *m_passTriggerRadius;
        return true;
    }

    std::int32_t CreateRef() const { return m_nCreateRef; }
    void CreateRef(std::int32_t n) { m_nCreateRef = n; }
    std::int32_t DeadRef() const { return m_nDeadRef; }
    void DeadRef(std::int32_t n) { m_nDeadRef = n; }
    std::int32_t MonsterIDByDead() const { return m_nMonsterIDByDead; }
    void MonsterIDByDead(std::int32_t n) { m_nMonsterIDByDead = n; }
    // The dungeon monster bonus of the global configuration.
    static std::int32_t FBMonserAddPro();
    static void FBMonserAddPro(std::int32_t n);
    bool CanLuaCreateMonster() const { return m_nCreateRef == m_nDeadRef && m_nDeadRef != 0; }
    void CreateMonsterToScenes(std::int32_t nMonsterID, float x, float y, float fAngle);
    std::int32_t GetCreateType(std::int32_t /*nIndex*/) const { return 0; }
    // The camp of the dungeon's monsters.
    void SetMonsterCamp(std::int32_t nID) { m_nMonsterCamp = nID; }
    std::int32_t GetMonsterCamp() const { return m_nMonsterCamp; }

    // Raised when the main hero's level changes: the next update recomputes
    // every name colour.
    bool m_bUpdateMonsterName = false;

private:
    // A monster of the monster table under the next map-point number; none
    // when the table lacks it.
    MonsterPtr NewMapMonster(std::int32_t nMonsterID, tEntity_Class eChild);
    std::vector<MonsterPtr>& Snapshot();
    // The out-of-line halves of the pass's kept answers: read (and, within
    // a pass, kept) afresh.
    stage::Vector3 ReadMainRolePos(CBiology& main);
    CMainRole* FindPassMainRole();
    bool WorkOutTriggerGate(float& fRadius);
    // The frame's passes walk the monsters as they stood at the pass's start
    // by plain pointer, which costs no count of owners per monster; what the
    // pass drops from the registry meanwhile (a clean-up from a monster's
    // update) stays alive in m_passKept until the pass ends.
    // With `hudFrom`, each listed monster near it shows its head-top info
    // (UpdateHUDVisible's check at fRadiaus, in the same walk).
    std::vector<CMonster*>& BeginPass(const stage::Vector3* hudFrom = nullptr);
    void EndPass();

    static inline GameMonsterMgr* s_passing = nullptr;

    bool sbHide = false;
    // Every listed monster shows its head-top info already: the pass's
    // head-top check would change nothing, as a shown monster's plate stays
    // shown until SetHUDVisible. A new listing or SetHUDVisible clears it.
    bool m_bHUDAllShown = false;
    std::vector<MonsterPtr> bekills;
    std::vector<MonsterPtr> beUpdates;
    // Kept from frame to frame while the registry stands: every change of
    // m_dicMonster marks it stale, and a stale list is never walked.
    std::vector<CMonster*> m_passList;
    bool m_bPassListStale = true;
    std::vector<MonsterPtr> m_passKept;
    bool m_bWalking = false;
    Registry m_dicMonster;
    Registry m_dicTransport;
    std::int32_t m_nCreateRef = 0;
    std::int32_t m_nDeadRef = 0;
    std::int32_t m_nMonsterIDByDead = 0;
    std::int32_t m_nMonsterCamp = 0;
    stage::OrderedMap<std::int32_t, MonsterPtr> m_dicMapPointInfo;
    std::int64_t m_lReadyFightTime = 0;
    bool m_bInPass = false;
    std::optional<std::int64_t> m_passNow;
    const CBiology* m_passMainRole = nullptr;
    CMainRole* m_passMaster = nullptr;
    bool m_bPassMasterKnown = false;
    std::optional<float> m_passTriggerRadius;  // a pass's open gate; empty: not worked out
    bool m_bPassGateKnown = false;
    stage::Vector3 m_passMainPos{0.0f, 0.0f, 0.0f};
};
