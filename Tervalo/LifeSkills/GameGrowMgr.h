#pragma once
// The registry of the crops standing for the main role's plots: it makes
// them by uid (the plot number plus 100000), runs them each frame, lights a
// crop's head-up flag as the main role comes near, reaps the killed after the
// pass and destroys them all when the map's creatures are cleared. The frame
// pass walks a snapshot, so a crop may be removed while it runs; its two
// working lists live as long as the manager, so a warm pass allocates
// nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CGrow;

class GameGrowMgr : public Singleton, public InstanceHolder<GameGrowMgr> {
public:
    // The name-plate radius around the main role.
    static constexpr float fRadiaus = 6.0f;
    // A crop's uid is its plot number plus this.
    static constexpr std::uint64_t kUidBase = 100000;

    GameGrowMgr() : Singleton(true) {}

    static std::uint64_t UidOfPlot(std::int32_t nGrowMapID) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(nGrowMapID)) + kUidBase;
    }

    // The registered crop of the uid, made when there is none; a crop
    // already registered comes back unchanged. The type is not used.
    std::shared_ptr<CGrow> Create(std::int32_t typeId, std::uint64_t uId);
    // The crop of a plot of the map, in its state and with its name plate
    // off, placed at (x, z) facing the angle and tilted by 180: its uid, 0
    // when nothing was made.
    std::uint64_t CreateGrow(std::int32_t nPlotMapID, std::int32_t nGrowID, std::int32_t nState, float x, float z,
                             float fAngle);
    std::shared_ptr<CGrow> Get(std::uint64_t uId) const;
    // The first crop whose name equals the text without regard to case; an
    // empty text matches nothing.
    std::shared_ptr<CGrow> Get(const std::string& strName) const;
    std::int32_t GetGrowCount() const { return m_dicGrow.Count(); }
    // The crop is destroyed and forgotten before the call returns.
    void RemoveGrow(std::uint64_t uId);
    void RemoveGrow(const std::shared_ptr<CGrow>& grow);
    void Update(float fTime, float fElsp);
    void UpdateHUDVisible(const stage::Vector3& vCheckPos, float fRadius);
    void SetHide(bool bHide);
    bool LastHide() const { return sbHide; }
    // Destroys every crop and empties the registry.
    void CleanUp(bool bNative);

private:
    bool sbHide = false;
    std::vector<std::shared_ptr<CGrow>> beKills;
    std::vector<std::shared_ptr<CGrow>> beUpdates;
    stage::OrderedMap<std::uint64_t, std::shared_ptr<CGrow>> m_dicGrow;
};
