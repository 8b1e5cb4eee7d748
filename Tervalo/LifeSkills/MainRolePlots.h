#pragma once
// The main role's plots, fishing rod, hunting record and book progress over
// the records of its master block: the queries of the growing screens, the
// planting request, the one-second plot timer, the rod's uses, the hunting
// forwards and the book progress. A view made for the call over the role's
// master block; without the master block every query gives its fallback and
// every change does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"

class CBookDataInfo;
class CBookExpInfo;
class CGrowMapInfo;
class CHuntMapInfo;
class MasterDataInfo;

class MainRolePlots {
public:
    explicit MainRolePlots(MasterDataInfo* master) : m_master(master) {}

    // ---- plots (each answers its fallback for an unknown plot)
    CGrowMapInfo* GetGrowMapInfo(std::int32_t nGrowMapID) const;
    std::int32_t GetGrowHealth(std::int32_t nGrowMapID) const;
    // 0 for an event id outside 0 to 5.
    std::int32_t GetGrowEventID(std::int32_t nGrowMapID) const;
    // 0 for a state outside 0 to 7.
    std::int32_t GetGrowState(std::int32_t nGrowMapID) const;
    // The time left until the plot is ripe as "hh:mm:ss" (whole days
    // dropped); insects double what the later states take. Empty for an
    // unknown plot or once that time has come.
    std::string GetGrowTime(std::int32_t index) const;
    bool IsCanShouHuo(std::int32_t nGrowMapID) const;
    bool IsHaveCanShouHuo() const;
    std::int32_t GetAllShouHuoCount() const;
    // The number of distinct crops among the ripe plots.
    std::int32_t GetCanShouHuoGrowCount() const;
    // The planting request for a free plot and a seed item with its crop's
    // row; true when it was sent. The plot itself comes with the reply.
    bool StartGrow(std::int32_t pItem, std::int32_t nGrowMapID, stage::Vector3 vecPos, std::int32_t nStationID);
    // The plot and then its crop in the world go.
    void RemoveGrow(std::int32_t nGrowMapID);
    static void ShowEventEff(std::uint64_t uMapInfoID, std::int32_t nEventID);
    // Once per role (bRebased is the role's flag): every plot's end time
    // becomes now plus the seconds left its event value carries.
    void SetUpdateGrowTime(bool& bRebased);
    // The one-second plot timer: once the server clock is known, asks the
    // server to advance every unripe plot whose state ran out and whose
    // crop has a next state before withering, unless the growing page plays
    // a tending animation on it. Sent again on every tick until the reply.
    void UpdateGrowInfo(bool& bRebased);

    // ---- gathering and fishing
    // The largest time-reduction scale among the configured items of the
    // collect type that the bag holds (`holds`); 0 for none.
    static float GetCollectItemDecTime(std::int32_t nType, const std::function<bool(std::int32_t)>& holds);
    // Uses up rod uses; below 1 a rod goes (`removeRod` with the rod's item
    // id) and the uses refill to the uses per rod. Always true.
    bool DecFishCount(std::int32_t nDecCount, const std::function<void(std::int32_t)>& removeRod);

    // ---- hunting, on the master block's hunting record
    void SetHuntPos(std::int32_t nHuntID, stage::Vector2 vecPos);
    void SetHuntIsBeTrap(std::int32_t nHuntID, bool bIsBeHunt);
    void RemoveTrap(std::uint64_t uid);
    CHuntMapInfo* GetHuntMapInfo(std::int32_t nHuntID) const;
    void SetHuntMapInfo(const CHuntMapInfo& info);

    // ---- reading
    // The progress entry of a book item, made at 0 when missing; null
    // without the master block.
    CBookDataInfo* GetBookDataInfo(std::int32_t nBookID);
    // Every book kind's entry; null without the master block.
    const stage::OrderedMap<std::int32_t, CBookExpInfo>* GetBookExpInfoList() const;
    // Stores a book's progress; true when the book is finished (1000 or
    // more), for the role to stop reading. Nothing, logged, before the
    // player data; false then.
    bool SetBookProgress(std::int32_t nBookID, std::int32_t nExp);
    // Tip 441 with the book item's name, when its row exists.
    static void ShowBookMaxInfo(std::int32_t nBookID);
    // Book progress at which a book is finished.
    static constexpr std::int32_t kBookMaxExp = 1000;

private:
    MasterDataInfo* Master() const { return m_master; }

    MasterDataInfo* m_master;
};
