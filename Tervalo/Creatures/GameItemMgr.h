#pragma once
// Owns every item on the ground: makes them, finds them by uid, name or map
// point, updates them once a frame and destroys the killed ones after the
// walk. The game flow drives it while the main role exists.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/HubRow.h"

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

    // The boss drop points of the current map are the logic hub's, which
    // fills these at its start: whether an item's uid is one, and their tile
    // indexes. Empty, there are none.
    struct BossDropPoints {
        HubRow<bool(std::uint64_t uId)> isPoint{"GameItemMgr::BossDropPoints.isPoint"};
        HubRow<std::vector<std::int32_t>()> tiles{"GameItemMgr::BossDropPoints.tiles"};
    };
    static BossDropPoints& BossDrops();
    static bool IsBossDropPoint(std::uint64_t uId) { return BossDrops().isPoint && BossDrops().isPoint(uId); }

private:
    std::list<ItemPtr> bekills;
    stage::OrderedMap<std::uint64_t, ItemPtr> m_dicItem;
    stage::OrderedMap<std::int32_t, ItemPtr> m_dicMapPointInfo;
    std::vector<ItemPtr> m_walk;
};
