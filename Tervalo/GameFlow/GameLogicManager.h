#pragma once
// The logic hub ("LogicMgr" in the registry). So far the current map number,
// which the exit save reads, and the map's show type, which the loading
// step stores; the screens and the rest of the map context come with the
// rest of the hub.

#include <cstdint>

#include "TervaloUtil/Tables/eMapShowType.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameLogicManager : public Singleton, public InstanceHolder<GameLogicManager> {
public:
    GameLogicManager() : Singleton(true) {}

    // The world map the role is on; 0 before the first map.
    std::int32_t CurMapID() const { return m_nCurMapID; }
    void SetCurMapID(std::int32_t mapId) { m_nCurMapID = mapId; }
    eMapShowType MapShowType() const { return m_eMapShowType; }
    void SetMapShowType(eMapShowType type) { m_eMapShowType = type; }

private:
    std::int32_t m_nCurMapID = 0;
    eMapShowType m_eMapShowType = eMapType_MainCity;
};
