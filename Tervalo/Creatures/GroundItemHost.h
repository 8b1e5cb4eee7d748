#pragma once
// What the items on the ground ask of the world and the game logic: the
// map-element delete that takes a picked item out of both
// managers and tells the server, and the boss drop points of the current
// map. The base sends nothing and knows no boss drop point; the game
// installs its own (HostSlot<GroundItemHost>::Set), tests a double.

#include <cstdint>
#include <vector>

#include "Utilites/Core/HostSlot.h"

class GroundItemHost {
public:
    virtual ~GroundItemHost() = default;
    // LogicCommonNet.ReqDelElement: removes the element from the map (the
    // item from both managers) and, with bSend, asks the server to delete it.
    virtual void ReqDelElement(std::uint64_t /*uId*/, std::int64_t /*nElementPoint*/, bool /*bCancel*/,
                               bool /*bSend*/) {}
    // GameLogicManager.IsBossDropPoint.
    virtual bool IsBossDropPoint(std::uint64_t /*uId*/) { return false; }
    // The tile indexes (m_iTileIndex) of GameLogicManager.m_DicBossDropItemPoint.
    virtual std::vector<std::int32_t> BossDropPointTiles() { return {}; }
};

using GroundItemHostSlot = HostSlot<GroundItemHost>;
