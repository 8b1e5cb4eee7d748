#pragma once
// The other models of a town station or an exploration map: the map-point
// creatures, the station's task monsters and the growing plots. Loaded when
// the world's map elements are set up, checked each frame for a station
// change (UpdateOtherModel), cleared with the role's world.

#include <cstdint>

#include "Utilites/Core/InstanceHolder.h"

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
    bool m_bEnterGame = false;
};
