#pragma once
// The main role's plot, fishing, hunting and reading operations: the life
// skills' own rules (MainRolePlots) over the role's master block, with what
// they need of the role itself (its station, its bag, its reading fields
// and its plot re-base flag). A view made for the call:
//   MainRoleLiveSkillOps(*role).StartGrow(nItemID, nGrowMapID, pos, false);

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Stage/math/Vectors.h"
#include "Tervalo/LifeSkills/MainRolePlots.h"

class CCharItem;
class CMainRole;
class UIUpdate;

class MainRoleLiveSkillOps {
public:
    explicit MainRoleLiveSkillOps(CMainRole& role);

    // ---- plots
    CGrowMapInfo* GetGrowMapInfo(std::int32_t nGrowMapID) const { return m_plots.GetGrowMapInfo(nGrowMapID); }
    std::int32_t GetGrowHealth(std::int32_t nGrowMapID) const { return m_plots.GetGrowHealth(nGrowMapID); }
    std::int32_t GetGrowEventID(std::int32_t nGrowMapID) const { return m_plots.GetGrowEventID(nGrowMapID); }
    std::int32_t GetGrowState(std::int32_t nGrowMapID) const { return m_plots.GetGrowState(nGrowMapID); }
    std::string GetGrowTime(std::int32_t index) const { return m_plots.GetGrowTime(index); }
    bool IsCanShouHuo(std::int32_t nGrowMapID) const { return m_plots.IsCanShouHuo(nGrowMapID); }
    bool IsHaveCanShouHuo() const { return m_plots.IsHaveCanShouHuo(); }
    std::int32_t GetAllShouHuoCount() const { return m_plots.GetAllShouHuoCount(); }
    std::int32_t GetCanShouHuoGrowCount() const { return m_plots.GetCanShouHuoGrowCount(); }
    // The planting request from the station the role stands in; bShowTips
    // shows nothing.
    void StartGrow(std::int32_t pItem, std::int32_t nGrowMapID, stage::Vector3 vecPos, bool bShowTips);
    void RemoveGrow(std::int32_t nGrowMapID) { m_plots.RemoveGrow(nGrowMapID); }
    void ShowEventEff(std::uint64_t uMapInfoID, std::int32_t nEventID) { MainRolePlots::ShowEventEff(uMapInfoID, nEventID); }
    // Once per role object.
    void SetUpdateGrowTime();
    // The plot timer.
    void UpdateGrowInfo();
    // The screen updater's clock row of the plot timer: each second it runs
    // the timer of the role `role` finds, when there is one.
    static constexpr std::size_t kGrowTimerClockRow = 20;
    static void InstallGrowTimer(UIUpdate& update, std::function<std::shared_ptr<CMainRole>()> role);

    // ---- gathering and fishing
    // The bag's items that shorten a gathering of the type.
    float GetCollectItemDecTime(std::int32_t nType) const;
    // A spent rod goes from the bag, without a tip.
    bool DecFishCount(std::int32_t nDecCount);

    // ---- hunting
    void SetHuntPos(std::int32_t nHuntID, stage::Vector2 vecPos) { m_plots.SetHuntPos(nHuntID, vecPos); }
    void SetHuntIsBeTrap(std::int32_t nHuntID, bool bIsBeHunt) { m_plots.SetHuntIsBeTrap(nHuntID, bIsBeHunt); }
    void RemoveTrap(std::uint64_t uid) { m_plots.RemoveTrap(uid); }
    CHuntMapInfo* GetHuntMapInfo(std::int32_t nHuntID) const { return m_plots.GetHuntMapInfo(nHuntID); }
    void SetHuntMapInfo(const CHuntMapInfo& info) { m_plots.SetHuntMapInfo(info); }
    // The item screen's set-trap button: placing traps is the server's.
    void TryAddTrap(const CCharItem* /*pItem*/, std::int32_t /*nIndex*/) {}

    // ---- reading
    CBookDataInfo* GetBookDataInfo(std::int32_t nBookID) { return m_plots.GetBookDataInfo(nBookID); }
    const stage::OrderedMap<std::int32_t, CBookExpInfo>* GetBookExpInfoList() const {
        return m_plots.GetBookExpInfoList();
    }
    // Reading started by the server for the interval; the reading page's
    // bar starts over it.
    void SetBookStart(std::int32_t nBookID, std::int32_t nIntervalTime);
    // Reading stopped; the reading page's timer goes.
    void ClearBook();
    void BalanceBookTime(std::int32_t /*nBookID*/) { ClearBook(); }
    // A finished book (progress 1000 or more) stops reading, closes the
    // life-skill screen and says so.
    void SetBookProgress(std::int32_t nBookID, std::int32_t nExp);
    void UpdateBookTime() {}
    void AddBookItemExp(std::int32_t /*nBookID*/, std::int32_t /*nExp*/) {}
    void AddZuiJiuDataByID(std::int32_t /*nZuiJiuID*/) {}

private:
    CMainRole& m_role;
    MainRolePlots m_plots;
};
