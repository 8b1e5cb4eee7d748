#pragma once
// Owns every item on the ground: makes them, finds them by uid, name or map
// point, updates them once a frame and destroys the killed ones after the
// walk. The game flow drives it while the main role exists.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CItem;

class GameItemMgr : public Singleton, public InstanceHolder<GameItemMgr> {
public:
    using ItemPtr = std::shared_ptr<CItem>;

    GameItemMgr() : Singleton(true) {}

    // A registered uid answers the registered item unchanged.
    ItemPtr Create(std::uint64_t uId, std::uint16_t uItemID, std::uint16_t uCount, std::uint64_t owner,
                   bool bSingleOwner, float fProtectTime, std::int32_t nQuality, std::int32_t nIntensifyLv);
    ItemPtr Get(std::uint64_t uId) const;
    // The first whose name equals the text, ignoring case.
    ItemPtr Get(const std::string& strName) const;
    ItemPtr GetByPointIndex(std::int32_t nPointId) const;
    // The map-point map; nothing fills it in the game.
    ItemPtr FindMapPointItem(std::int32_t nPointId) const;
    bool AddMapPointItem(const ItemPtr& item, std::int32_t nPointId);
    std::int32_t Count() const { return m_dicItem.Count(); }
    const stage::OrderedMap<std::uint64_t, ItemPtr>& Items() const { return m_dicItem; }

    // Marks the item killed; the next Update destroys and unregisters it.
    void RemoveItem(const ItemPtr& item);
    void RemoveItem(std::uint64_t uId);

    void Update(float fTime, float fDeltaTime);
    // Destroys and unregisters every boss drop box (uid 0 excepted).
    void ClearBossDropBox();
    // Drops the boss drop boxes whose point is no longer a boss drop point.
    void CheckBossDropItem();
    // Destroys every item and empties both maps.
    void CleanUp(bool bNative);

    // ---- the boss drop points of the current map (the server's box list,
    // reply 1081) and the boss point whose fight may leave boxes; a new logic
    // hub starts with none.
    static std::vector<SceneItemPoint>& BossDropItemPoints();
    static std::optional<SceneItemPoint>& BossScenePoint();
    static void ClearBossScenePoint() { BossScenePoint().reset(); }
    static void ClearBossDropItemPoint() { BossDropItemPoints().clear(); }
    // An item's uid is one of the boss drop points' (never uid 0).
    static bool IsBossDropPoint(std::uint64_t uOnlyID);
    // Drops the first boss drop point of the uid; false when none has it.
    static bool RemoveSceneDropPoint(std::uint64_t uOnlyID);

private:
    // After every change of the map: the next walk lists it again.
    void RegistryChanged();

    std::list<ItemPtr> bekills;
    stage::OrderedMap<std::uint64_t, ItemPtr> m_dicItem;
    stage::OrderedMap<std::int32_t, ItemPtr> m_dicMapPointInfo;
    // The frame's walk, kept from frame to frame while the map stands.
    std::vector<ItemPtr> m_walk;
    bool m_bWalkStale = true;
    bool m_bWalking = false;
};
