#pragma once
// Owns every player creature: makes them (the main role through
// CreateMaster), finds them by uid, name or data-base id, updates them once
// a frame, removes the killed ones and keeps the render budget that draws
// the meshes of the first 31 players set up only. The game flow drives it.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Utilites/Core/InstanceHolder.h"

class CBiology;
class CPlayer;
class CMainRole;

class GamePlayerMgr : public InstanceHolder<GamePlayerMgr> {
public:
    using PlayerPtr = std::shared_ptr<CPlayer>;

    // Tested as "count at most", so the list reaches one more than this.
    static constexpr int m_iPlayerRenderMax = 30;

    // An existing uid answers the registered player unchanged.
    PlayerPtr Create(tEntity_Class classId, std::uint64_t uId, std::uint32_t dbId);
    // Records the uid as the master's even when another kind holds it.
    std::shared_ptr<CMainRole> CreateMaster(std::uint64_t uId);
    // Records a main role made elsewhere (a test's own role) as the master
    // under its uid, in place of any player of that uid.
    void AdoptMaster(const std::shared_ptr<CMainRole>& role);
    std::shared_ptr<CMainRole> GetMaster() const;
    // The master without a count of its own, for the looks of every frame
    // (each monster's distance check): valid while the manager holds it.
    CMainRole* Master() const;
    std::uint64_t GetMasterID() const { return m_masterId; }
    // The shared state's question whether the main role exists (asked by
    // the clock, the reply router and the screens' updater) answered by the
    // master of the manager of the moment.
    static void FillMainRoleRow();

    PlayerPtr Get(std::uint64_t uId) const;
    // Ignores case; an empty name matches nothing.
    PlayerPtr Get(const std::string& strName) const;
    PlayerPtr GetByDBID(std::uint32_t dbId) const;
    PlayerPtr GetDB(std::int32_t nId) const;
    std::size_t Count() const { return m_dicPlayer.Count(); }
    const stage::OrderedMap<std::uint64_t, PlayerPtr>& Players() const { return m_dicPlayer; }
    // Players never answer the nearest-creature search of the fight.
    PlayerPtr GetNearestBiology(const std::shared_ptr<CBiology>& /*creature*/, float /*fRadius*/) const {
        return nullptr;
    }

    // Marks the player killed; Update removes it.
    void RemovePlayer(const PlayerPtr& player);
    void RemovePlayer(std::uint64_t uId);

    void SetHide(bool bHide, bool bNative);
    bool IsShield() const { return m_bShield; }

    void SetPlayerMeshRender(const PlayerPtr& player, bool bAdd);
    void AddRenderPlayer(const PlayerPtr& player);
    void DecreaseRenderPlayer(const PlayerPtr& player);
    const std::list<PlayerPtr>& RenderList() const { return m_listRender; }

    void AddDance(const PlayerPtr& /*player*/) {}
    void RemoveDance(const PlayerPtr& player);
    PlayerPtr GetDanceTeamer(std::int32_t nTeam) const;

    void Update(float fTime, float fDeltaTime);
    void UpdateAfter(float fTime, float fDeltaTime);
    // Native true keeps the native players (the main role) registered.
    void CleanUp(bool bNative);

    std::int64_t SessionKey() const { return m_dwSessionKey; }
    void SessionKey(std::int64_t value) { m_dwSessionKey = value; }
    std::uint32_t AccountID() const { return m_dwAccountID; }
    void AccountID(std::uint32_t value) { m_dwAccountID = value; }

private:
    std::list<PlayerPtr> m_listRender;
    std::list<PlayerPtr> bekills;
    stage::OrderedMap<std::uint64_t, PlayerPtr> m_dicPlayer;
    std::map<std::int32_t, std::list<PlayerPtr>> m_dicDanceTeamPlayer;
    std::uint64_t m_masterId = 0;
    std::int64_t m_dwSessionKey = 0;
    std::uint32_t m_dwAccountID = 0;
    std::map<std::uint32_t, std::uint64_t> m_dicDBIDPlayer;
    bool m_bShield = false;
    // The frame passes' snapshot of the players, kept so that a steady
    // frame allocates nothing (see TakeWalk).
    std::vector<PlayerPtr> m_walk;
    std::vector<PlayerPtr> TakeWalk();
    void ReturnWalk(std::vector<PlayerPtr> walk);
    [[gnu::noinline]] void UpdateWalk(float fTime, float fDeltaTime);
    [[gnu::noinline, gnu::cold]] void RemoveKilled();
};
