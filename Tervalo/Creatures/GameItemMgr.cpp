#include "Tervalo/Creatures/GameItemMgr.h"

#include "Tervalo/Creatures/ObjectState.h"

#include <algorithm>
#include <vector>

#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Text/StringHelper.h"

namespace {

// The walk's copy: an item's update may change the map. The frame's walk
// reuses its buffer.
void Snapshot(const stage::OrderedMap<std::uint64_t, GameItemMgr::ItemPtr>& map,
              std::vector<GameItemMgr::ItemPtr>& items) {
    items.clear();
    for (const auto& entry : map) items.push_back(entry.second);
}

std::vector<GameItemMgr::ItemPtr> Snapshot(const stage::OrderedMap<std::uint64_t, GameItemMgr::ItemPtr>& map) {
    std::vector<GameItemMgr::ItemPtr> items;
    Snapshot(map, items);
    return items;
}

}  // namespace

GameItemMgr::ItemPtr GameItemMgr::Create(std::uint64_t uId, std::uint16_t uItemID, std::uint16_t uCount,
                                         std::uint64_t owner, bool bSingleOwner, float fProtectTime,
                                         std::int32_t nQuality, std::int32_t nIntensifyLv) {
    if (!m_dicItem.ContainsKey(uId)) {
        auto item = std::make_shared<CItem>(uId, uItemID, uCount, owner, bSingleOwner, fProtectTime, nQuality,
                                            nIntensifyLv);
        // Its first state is then renewed rather than made in the frame it first runs.
        ObjectState::PrepareFirstState(item);
        m_dicItem.Add(uId, std::move(item));
        RegistryChanged();
    }
    return Get(uId);
}

GameItemMgr::ItemPtr GameItemMgr::Get(std::uint64_t uId) const {
    const ItemPtr* item = m_dicItem.Find(uId);
    return item ? *item : nullptr;
}

GameItemMgr::ItemPtr GameItemMgr::Get(const std::string& strName) const {
    for (const auto& entry : m_dicItem) {
        if (StringHelper::EngineFunc_Strncmp(entry.second->GetName(), strName) == 0) return entry.second;
    }
    return nullptr;
}

GameItemMgr::ItemPtr GameItemMgr::GetByPointIndex(std::int32_t nPointId) const {
    for (const auto& entry : m_dicItem) {
        if (entry.second->PointIndex() == nPointId) return entry.second;
    }
    return nullptr;
}

GameItemMgr::ItemPtr GameItemMgr::FindMapPointItem(std::int32_t nPointId) const {
    const ItemPtr* item = m_dicMapPointInfo.Find(nPointId);
    return item ? *item : nullptr;
}

bool GameItemMgr::AddMapPointItem(const ItemPtr& item, std::int32_t nPointId) {
    return m_dicMapPointInfo.TryAdd(nPointId, item);
}

void GameItemMgr::RemoveItem(const ItemPtr& item) {
    if (item) item->beKilled = true;
}

void GameItemMgr::RemoveItem(std::uint64_t uId) { RemoveItem(Get(uId)); }

void GameItemMgr::RegistryChanged() {
    m_bWalkStale = true;
    // Outside a walk the kept list lets go at once, so an item lives no
    // longer than its entry; within one it holds them to the walk's end.
    if (!m_bWalking) m_walk.clear();
}

void GameItemMgr::Update(float fTime, float fDeltaTime) {
    // The walk holds the items as they stood at its start (an item's update
    // may change the map); it is listed again only after the map changed.
    if (m_bWalkStale) {
        Snapshot(m_dicItem, m_walk);
        m_bWalkStale = false;
    }
    m_bWalking = true;
    {
        // The plates look the cameras up once for the walk; a pick forgets them.
        const CBiology::PlatePass plates;
        for (const ItemPtr& item : m_walk) {
            item->Update(fTime, fDeltaTime);
            if (item->Killed()) bekills.push_back(item);
        }
    }
    m_bWalking = false;
    if (m_bWalkStale) m_walk.clear();
    for (const ItemPtr& item : bekills) {
        item->Destroy();
        m_dicItem.Remove(item->GetUid());
        RegistryChanged();
    }
    bekills.clear();
}

void GameItemMgr::ClearBossDropBox() {
    for (const ItemPtr& item : Snapshot(m_dicItem)) {
        if (!item->IsBossDropBoxItem() || item->GetUid() == 0) continue;
        item->Destroy();
        m_dicItem.Remove(item->GetUid());
        RegistryChanged();
    }
}

std::vector<SceneItemPoint>& GameItemMgr::BossDropItemPoints() {
    static std::vector<SceneItemPoint> points;
    return points;
}

std::optional<SceneItemPoint>& GameItemMgr::BossScenePoint() {
    static std::optional<SceneItemPoint> point;
    return point;
}

// The records outlive a manager made afresh, so their reset stands.
[[maybe_unused]] static const bool kBossDropPointsStandingReset = ResetRegistry::Standing([] {
    GameItemMgr::ClearBossDropItemPoint();
    GameItemMgr::ClearBossScenePoint();
});

bool GameItemMgr::IsBossDropPoint(std::uint64_t uOnlyID) {
    if (uOnlyID == 0) return false;
    const std::vector<SceneItemPoint>& points = BossDropItemPoints();
    return std::any_of(points.begin(), points.end(),
                       [uOnlyID](const SceneItemPoint& p) { return p.m_uOnlyID == uOnlyID; });
}

bool GameItemMgr::RemoveSceneDropPoint(std::uint64_t uOnlyID) {
    std::vector<SceneItemPoint>& points = BossDropItemPoints();
    const auto it = std::find_if(points.begin(), points.end(),
                                 [uOnlyID](const SceneItemPoint& p) { return p.m_uOnlyID == uOnlyID; });
    if (it == points.end()) return false;
    points.erase(it);
    return true;
}

void GameItemMgr::CheckBossDropItem() {
    std::vector<std::int32_t> tiles;
    for (const SceneItemPoint& point : BossDropItemPoints()) tiles.push_back(point.m_iTileIndex);
    if (tiles.empty()) return;
    for (const ItemPtr& item : Snapshot(m_dicItem)) {
        if (!item->IsBossDropBoxItem()) continue;
        bool bListed = false;
        for (const std::int32_t tile : tiles) {
            if (GetByPointIndex(tile) == item) bListed = true;
        }
        if (bListed) continue;
        GameDropItemMgr::GetInstance().RemoveItem(item->GetUid());
        item->beKilled = true;
        item->Destroy();
    }
}

void GameItemMgr::CleanUp(bool) {
    for (const ItemPtr& item : Snapshot(m_dicItem)) item->Destroy();
    m_dicItem.Clear();
    RegistryChanged();
    m_dicMapPointInfo.Clear();
    bekills.clear();
}
