/*
 * Holds the actors in one class-wide map by uid, with a frame of three steps: update a copy of the
 * list, collect the killed, then destroy and remove them.
 */
#include "Tervalo/Creatures/GameSceneItemMgr.h"

#include <vector>

GameSceneItemMgr::ItemPtr GameSceneItemMgr::CreateItem(std::uint64_t uId, eSceneItemType type) {
    if (const ItemPtr* known = m_dicScene.Find(uId)) return *known;
    auto item = std::make_shared<CSceneItem>(type, uId);
    m_dicScene.Add(uId, item);
    return item;
}

GameSceneItemMgr::ItemPtr GameSceneItemMgr::Get(std::uint64_t uId) {
    const ItemPtr* known = m_dicScene.Find(uId);
    return known ? *known : nullptr;
}

void GameSceneItemMgr::Update(float fTime, float fDeltaTime) {
    // A frame may make or end actors (the scene's script runs in it): the walk
    // goes over the actors there were when it began.
    std::vector<ItemPtr> items;
    items.reserve(static_cast<std::size_t>(m_dicScene.Count()));
    for (const auto& [uId, item] : m_dicScene) items.push_back(item);
    for (const ItemPtr& item : items) item->Update(fTime, fDeltaTime);
    // Reads the map again rather than the copy, so an actor made and killed within this frame is
    // collected as well. Collecting first keeps the map unchanged while it is walked.
    for (const auto& [uId, item] : m_dicScene) {
        if (item->Killed()) bekills.push_back(item);
    }
    for (const ItemPtr& item : bekills) {
        item->Destroy();
        m_dicScene.Remove(item->GetUid());
    }
    bekills.clear();
}

void GameSceneItemMgr::CleanUp(bool /*bNative*/) {
    std::vector<ItemPtr> items;
    for (const auto& [uId, item] : m_dicScene) items.push_back(item);
    // The map is emptied before any Destroy runs, so code reached from there no longer finds these
    // actors; the copy keeps them alive until then.
    m_dicScene.Clear();
    bekills.clear();
    for (const ItemPtr& item : items) item->Destroy();
}
