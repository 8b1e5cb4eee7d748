#pragma once
// The logic hub ("LogicMgr" in the registry). So far the current map number,
// which the exit save reads; the screens and the map context come with the
// rest of the hub.

#include <cstdint>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameLogicManager : public Singleton, public InstanceHolder<GameLogicManager> {
public:
    GameLogicManager() : Singleton(true) {}

    // The world map the role is on; 0 before the first map.
    std::int32_t CurMapID() const { return m_nCurMapID; }
    void SetCurMapID(std::int32_t mapId) { m_nCurMapID = mapId; }

private:
    std::int32_t m_nCurMapID = 0;
};
