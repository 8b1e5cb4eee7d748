#pragma once
// The other models of a town station or an exploration map: the map-point
// creatures, the station's task monsters and the growing plots. Loaded when
// the world's map elements are set up, checked each frame for a station
// change (UpdateOtherModel), cleared with the role's world.

#include <cstdint>
#include <memory>
#include <string>

#include "Utilites/Core/InstanceHolder.h"

class CStationTable;
class CWorldMapCfgPair;
class CWorldMapCfgTable;

class StationModels : public InstanceHolder<StationModels> {
public:
    // The tag of the hand-placed points whose strongholds belong to one
    // difficulty (the name holds "Map{level}").
    static constexpr const char* kMapPointTag = "MapPoint";
    static constexpr const char* kStrongholdName = "Stronghold";

    // The per-frame station check: a new station reloads the models, a
    // view change on an exploration map loads them again.
    void UpdateOtherModel();
    void LoadOtherModel();
    // The NPCs, the growing plots and the monsters, each with the flag.
    void ClearOtherModel(bool bNative);
    void LoadGrowModel(std::int32_t nStationID);
    // The models were loaded once: the frame check runs from then on.
    bool EnterGame() const { return m_bEnterGame; }
    void EnterGame(bool v) { m_bEnterGame = v; }

private:
    void DeactivateOtherStrongholds(std::int32_t nDiffLevel);
    // The frame's two look-ups, each kept while its table, the table's index
    // (its stamp moves with every row added, replaced or cleared) and its key
    // stand: the station of the scene's block, as the shared state gives it,
    // and the world-map row of the current map.
    std::int32_t CurStationID();
    const std::shared_ptr<const CWorldMapCfgPair>& MapRow(std::int32_t nMapID);

    bool m_bEnterGame = false;
    struct StationMemo {
        std::shared_ptr<const CStationTable> table;  // held, so that its address is not another's
        std::uint32_t stamp = 0;
        std::string block;
        std::int32_t station = -1;
        bool valid = false;
    } m_station;
    struct MapRowMemo {
        std::shared_ptr<const CWorldMapCfgTable> table;
        std::uint32_t stamp = 0;
        std::int32_t mapID = 0;
        std::shared_ptr<const CWorldMapCfgPair> row;
        bool valid = false;
    } m_mapRow;
};
