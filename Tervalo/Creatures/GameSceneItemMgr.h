#pragma once
// The registry of the story scenes' actors: it makes them by uid, updates
// them each frame and destroys those the scene marked killed. Class-wide,
// as the scene-animation interface reaches it without an instance.

#include <cstdint>
#include <list>
#include <memory>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/CSceneItem.h"

class GameSceneItemMgr {
public:
    using ItemPtr = std::shared_ptr<CSceneItem>;

    // The actor of the uid; a new one of the type when the uid has none (a
    // known uid keeps its actor, whatever the type).
    static ItemPtr CreateItem(std::uint64_t uId, eSceneItemType type);
    // Players are not made here.
    static ItemPtr CreatePlayer(std::uint64_t /*uId*/) { return nullptr; }
    static ItemPtr Get(std::uint64_t uId);
    // Every actor's frame, in the order they were made; then the killed ones
    // are destroyed and forgotten.
    static void Update(float fTime, float fDeltaTime);
    // Destroys every actor.
    static void CleanUp(bool bNative);
    static std::int32_t Count() { return m_dicScene.Count(); }

    // Tests only: an empty registry (its actors destroyed).
    static void ResetStatics() { CleanUp(true); }

private:
    static inline std::list<ItemPtr> bekills;
    static inline stage::OrderedMap<std::uint64_t, ItemPtr> m_dicScene;
};
