/*
 * Keeps players in a map by uid and lets the other look-ups lead back to it: the master is a
 * remembered uid, and a data-base id resolves to a uid first. Removal is split in two.
 * RemovePlayer sets a mark, and Update collects the killed after their own update and lets
 * RemoveKilled take them out once the walk is over. Walks that call into players go over a copy of
 * the pointers, so a player may change the map meanwhile. UpdateAfter is a second pass over the
 * players that removes nobody.
 */
#include "Tervalo/Creatures/GamePlayerMgr.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "HaldenEngine/Entity/BoneEntity.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Text/StringHelper.h"

namespace {

// Copies the pointers, so each player stays alive and the loop stays valid even if a call on a
// player changes the map.
std::vector<GamePlayerMgr::PlayerPtr> Snapshot(const stage::OrderedMap<std::uint64_t, GamePlayerMgr::PlayerPtr>& map) {
    std::vector<GamePlayerMgr::PlayerPtr> players;
    for (const auto& entry : map) players.push_back(entry.second);
    return players;
}

// The master is a CMainRole itself: the type check spares the cast's walk of
// the class tree on this look-up of every frame.
CMainRole* AsMainRole(CPlayer* player) {
    // The null test must come first, since typeid on a null pointer's target throws. A class
    // derived from CMainRole fails the exact comparison and is still found by the dynamic_cast
    // below.
    if (player && typeid(*player) == typeid(CMainRole)) return static_cast<CMainRole*>(player);
    return dynamic_cast<CMainRole*>(player);
}

}  // namespace

// A dbId of 0 means none and is not recorded. try_emplace keeps the first uid recorded for a dbId,
// so a second Create with the same dbId and another uid leaves GetByDBID answering the first.
GamePlayerMgr::PlayerPtr GamePlayerMgr::Create(tEntity_Class classId, std::uint64_t uId, std::uint32_t dbId) {
    if (!m_dicPlayer.ContainsKey(uId)) m_dicPlayer.Add(uId, std::make_shared<CPlayer>(classId, uId));
    if (dbId != 0) m_dicDBIDPlayer.try_emplace(dbId, uId);
    return Get(uId);
}

std::shared_ptr<CMainRole> GamePlayerMgr::CreateMaster(std::uint64_t uId) {
    m_masterId = uId;
    if (!m_dicPlayer.ContainsKey(uId)) m_dicPlayer.Add(uId, std::make_shared<CMainRole>(uId));
    // Gives null when the uid already belongs to a player that is no CMainRole. The control
    // channel is installed on every successful call, also for a master that was registered before.
    auto master = std::dynamic_pointer_cast<CMainRole>(Get(uId));
    if (master) master->InstallControlChannel();
    return master;
}

void GamePlayerMgr::AdoptMaster(const std::shared_ptr<CMainRole>& role) {
    if (!role) return;
    m_masterId = role->GetUid();
    m_dicPlayer.Set(m_masterId, PlayerPtr(role));
}

void GamePlayerMgr::FillMainRoleRow() {
    // The lambda captures nothing and fetches the instance at each question, so it does not hold
    // on to a manager that may be replaced.
    GameState::Rows().hasMainRole = [] { return GetInstance().GetMaster() != nullptr; };
}

std::shared_ptr<CMainRole> GamePlayerMgr::GetMaster() const {
    const PlayerPtr* player = m_dicPlayer.Find(m_masterId);
    CMainRole* master = player ? AsMainRole(player->get()) : nullptr;
    // Shares the count of the map's own pointer and only changes the type, so the result keeps the
    // player alive after the map has dropped it.
    return master ? std::shared_ptr<CMainRole>(*player, master) : nullptr;
}

CMainRole* GamePlayerMgr::Master() const {
    const PlayerPtr* player = m_dicPlayer.Find(m_masterId);
    return player ? AsMainRole(player->get()) : nullptr;
}

GamePlayerMgr::PlayerPtr GamePlayerMgr::Get(std::uint64_t uId) const {
    const PlayerPtr* player = m_dicPlayer.Find(uId);
    return player ? *player : nullptr;
}

GamePlayerMgr::PlayerPtr GamePlayerMgr::Get(const std::string& strName) const {
    if (strName.empty()) return nullptr;
    for (const auto& entry : m_dicPlayer) {
        // Walks the map in its order, so of several players with a matching name the first one
        // answers.
        if (StringHelper::EngineFunc_Strncmp(entry.second->GetName(), strName) == 0) return entry.second;
    }
    return nullptr;
}

GamePlayerMgr::PlayerPtr GamePlayerMgr::GetByDBID(std::uint32_t dbId) const {
    const auto it = m_dicDBIDPlayer.find(dbId);
    // The row holds a uid, not a player, so an id whose player has left the map ends in Get and
    // gives null.
    return it == m_dicDBIDPlayer.end() ? nullptr : Get(it->second);
}

GamePlayerMgr::PlayerPtr GamePlayerMgr::GetDB(std::int32_t nId) const {
    for (const auto& entry : m_dicPlayer) {
        if (entry.second->GetDBid() == nId) return entry.second;
    }
    return nullptr;
}

void GamePlayerMgr::RemovePlayer(const PlayerPtr& player) {
    // The player stays registered and can still be found until RemoveKilled runs at the end of an
    // Update.
    if (player) player->beKilled = true;
}

void GamePlayerMgr::RemovePlayer(std::uint64_t uId) { RemovePlayer(Get(uId)); }

void GamePlayerMgr::SetHide(bool bHide, bool bNative) {
    // The flag is stored for IsShield; the call below reaches just the players registered at this
    // moment.
    m_bShield = bHide;
    for (const PlayerPtr& player : Snapshot(m_dicPlayer)) player->SetHide(bHide, bNative);
}

void GamePlayerMgr::SetPlayerMeshRender(const PlayerPtr& player, bool bAdd) {
    if (bAdd) {
        AddRenderPlayer(player);
    } else {
        DecreaseRenderPlayer(player);
    }
}

void GamePlayerMgr::AddRenderPlayer(const PlayerPtr& player) {
    if (!player) return;
    // With 30 listed, 30 <= 30 still lets one in and makes 31; the next new player finds 31 and
    // has its mesh switched off below. The search keeps a player from taking two places.
    if (static_cast<int>(m_listRender.size()) <= m_iPlayerRenderMax) {
        if (std::find(m_listRender.begin(), m_listRender.end(), player) == m_listRender.end())
            m_listRender.push_back(player);
        return;
    }
    if (auto* bone = dynamic_cast<BoneEntity*>(player->GetEntity().get())) bone->SetRenderMesh(false);
}

void GamePlayerMgr::DecreaseRenderPlayer(const PlayerPtr& player) { m_listRender.remove(player); }

void GamePlayerMgr::RemoveDance(const PlayerPtr& player) {
    const auto team = m_dicDanceTeamPlayer.find(0);
    if (team == m_dicDanceTeamPlayer.end()) return;
    team->second.remove(player);
    // The emptied team is erased, so a look-up finds either no team or one with a member.
    if (team->second.empty()) m_dicDanceTeamPlayer.erase(team);
}

GamePlayerMgr::PlayerPtr GamePlayerMgr::GetDanceTeamer(std::int32_t nTeam) const {
    const auto team = m_dicDanceTeamPlayer.find(nTeam);
    return team == m_dicDanceTeamPlayer.end() || team->second.empty() ? nullptr : team->second.front();
}

// The players in the kept buffer, taken out while it is walked (a nested
// walk gets a buffer of its own): a player's update may add or drop one.
std::vector<GamePlayerMgr::PlayerPtr> GamePlayerMgr::TakeWalk() {
    std::vector<PlayerPtr> walk = std::move(m_walk);
    // Moving the buffer out leaves m_walk without one, which is why a nested walk builds its own
    // and cannot overwrite this one.
    walk.clear();
    for (const auto& entry : m_dicPlayer) walk.push_back(entry.second);
    return walk;
}

void GamePlayerMgr::ReturnWalk(std::vector<PlayerPtr> walk) {
    // Cleared before it is kept: the buffer's room is reused, but its pointers must not hold
    // removed players alive until the next frame.
    walk.clear();
    m_walk = std::move(walk);
}

void GamePlayerMgr::Update(float fTime, float fDeltaTime) {
    if (m_dicPlayer.Count() == 1) {
        // The main role alone, as a player stands most of the time: held by
        // a count of its own for its update, the same as a walk of one.
        const PlayerPtr player = m_dicPlayer.begin()->second;
        player->Update(fTime, fDeltaTime);
        if (player->Killed()) bekills.push_back(player);
    } else {
        UpdateWalk(fTime, fDeltaTime);
    }
    // Runs after the walk, so Destroy is not called on a player while others are still being
    // updated.
    if (!bekills.empty()) RemoveKilled();
}

// Out of line, as the removal: the frame of the role alone keeps its few
// code lines together.
void GamePlayerMgr::UpdateWalk(float fTime, float fDeltaTime) {
    std::vector<PlayerPtr> walk = TakeWalk();
    for (const PlayerPtr& player : walk) {
        player->Update(fTime, fDeltaTime);
        if (player->Killed()) bekills.push_back(player);
    }
    ReturnWalk(std::move(walk));
}

void GamePlayerMgr::RemoveKilled() {
    // The pointers in bekills keep each player alive through all four steps, even once the render
    // list, the dance team and the map have let go of it. Clearing the list afterwards drops this
    // last hold.
    for (const PlayerPtr& player : bekills) {
        DecreaseRenderPlayer(player);
        RemoveDance(player);
        player->Destroy();
        m_dicPlayer.Remove(player->m_uId);
    }
    bekills.clear();
}

// A player marked killed during this pass stays registered, as the removal belongs to Update.
void GamePlayerMgr::UpdateAfter(float fTime, float fDeltaTime) {
    if (m_dicPlayer.Count() == 1) {
        const PlayerPtr player = m_dicPlayer.begin()->second;
        player->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
        return;
    }
    std::vector<PlayerPtr> walk = TakeWalk();
    for (const PlayerPtr& player : walk) player->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
    ReturnWalk(std::move(walk));
}

void GamePlayerMgr::CleanUp(bool bNative) {
    // Native players are set aside only when bNative is true; with false every player is
    // destroyed. The map is emptied whole and the kept ones are put back in their former order.
    std::vector<PlayerPtr> kept;
    for (const PlayerPtr& player : Snapshot(m_dicPlayer)) {
        if (bNative && player->IsNative()) {
            kept.push_back(player);
        } else {
            player->Destroy();
        }
    }
    m_dicPlayer.Clear();
    for (PlayerPtr& player : kept) m_dicPlayer.Add(player->m_uId, std::move(player));
    // Teams and render list are emptied for the kept players too, so a kept player has to be added
    // to the render list again.
    m_dicDanceTeamPlayer.clear();
    m_listRender.clear();
}
