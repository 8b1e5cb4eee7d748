#pragma once
// The index of the items created as drops (every item on the ground comes
// through AddDropItem) and the pick rules: whether the main role stands
// close enough, whether it may take the item, and the map-element delete
// that takes it; the pick state asks PickItem. It makes the map points'
// items too (CreateItem).

#include <cstdint>
#include <memory>
#include <set>

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CItem;

class GameDropItemMgr : public Singleton, public InstanceHolder<GameDropItemMgr> {
public:
    using ItemPtr = std::shared_ptr<CItem>;
    // The item id that picks nothing up (the pick state's).
    static constexpr std::uint16_t kNoItemID = 65535;

    GameDropItemMgr() : Singleton(true) {}

    // An indexed uid logs and answers none; otherwise the item is made,
    // placed at (x, z) facing the zero angles and indexed.
    ItemPtr AddDropItem(std::uint64_t uId, std::uint16_t uItemID, std::uint16_t uCount, float x, float z,
                        std::uint64_t owner, bool bSingleOwner, float fProtectTime, std::int32_t nQuality,
                        std::int32_t nIntensifyLv);
    // A map point's item under a fresh unique number, placed at (x, z) at
    // height 0 with the angle as the up-angle: that number, 0 when nothing
    // was made.
    std::uint64_t CreateItem(std::uint16_t uItemID, std::uint16_t uCount, float x, float z, float fAngle,
                             std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox,
                             bool bTreasureBox);
    void RemoveItem(std::uint64_t uId);
    ItemPtr Get(std::uint64_t uId) const;
    std::int32_t Count() const { return m_dicItem.Count(); }

    // True when the main role stands within the pick distance and the pick
    // was handed on.
    bool CheckPickItem(std::uint64_t uId);
    // 0 handed on; 1 (or the item's refusal) otherwise.
    std::int32_t PickItem(std::uint64_t uId, std::uint64_t owner, bool bWalkPick, std::int32_t nItemID,
                          std::int32_t nCount);
    // Takes the item off the map unless it is a box and the bag is full;
    // item ids 0 and 65535 take nothing. The delete goes out once: until the
    // server answers it the pick waits and a second pick asks nothing.
    void ProcessPickItemResult(std::uint64_t uId, std::uint16_t uItemID, std::int32_t nCount);
    // Whether the pick of the unique id waits for the server's answer; a map
    // point whose pick waits is not placed again meanwhile.
    bool IsPickWaiting(std::uint64_t uId) const { return m_setPickWaiting.count(uId) != 0; }
    // The server answered the delete of the unique id (granted or not).
    void PickAnswered(std::uint64_t uId) { m_setPickWaiting.erase(uId); }
    // Destroys every indexed item, empties the index, forgets the item in use.
    void CleanUp(bool bNative);

    void AutoPickItem() {}
    void AutoPickAllItem() {}
    void PlayBindEffect(std::uint32_t /*uEffectID*/, std::uint64_t /*uTarget*/) {}

    std::uint16_t UseItemID() const { return m_nUseItemID; }
    void UseItemID(std::uint16_t v) { m_nUseItemID = v; }

    std::int32_t nAutoPickDis = 2;
    std::uint32_t uAutoPickEffectFlySpeed = 10;

private:
    stage::OrderedMap<std::uint64_t, ItemPtr> m_dicItem;
    // Kept across the map's clean-up: the answer may come after it.
    std::set<std::uint64_t> m_setPickWaiting;
    std::uint16_t m_nUseItemID = kNoItemID;
};
