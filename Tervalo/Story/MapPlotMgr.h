#pragma once
// The one map plot in progress: the short event an NPC on a map point starts
// when touched. A story plot plays its talk and ends in a reward (the map
// element removed) or in a fight against its boss; a dice gamble asks its
// yes/no question and stakes bag items; an encounter plays its talk and the
// NPC leaves the map; a trick teacher only talks. The NPC manager starts the
// plots, the dialogue calls back when a talk ends, and the main role, the
// battle and the world read the flags. Registered with the frame passes as
// "MapPlotMgr"; its frame step does nothing. Main thread only.
//
// Every path that ends a plot clears it (Clear), so a plot never stays shown
// with the main role unable to move; an element removal is sent only for a
// plot that runs, never for a quest talk outside any plot.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CMainRole;
class CNpc;
class CQuestPair;
class CTaskPair;

class MapPlotMgr : public Singleton, public InstanceHolder<MapPlotMgr> {
public:
    MapPlotMgr() : Singleton(true) {}

    bool IsShow() const { return m_bIn; }
    bool IsMapPlot() const { return m_bMapPlot; }
    void IsMapPlot(bool b) { m_bMapPlot = b; }
    bool IsNeedShowMapPlot() const { return m_bNeedShowMapPlot; }
    void IsNeedShowMapPlot(bool b) { m_bNeedShowMapPlot = b; }
    bool IsDuBo() const { return m_bDuBo; }
    // The plot's talk number (the element id of a won plot fight).
    std::int64_t GetNpcOnlyID() const { return m_nID; }
    // The talk number of the plot whose fight runs or was just won; none
    // outside plots.
    std::optional<std::uint64_t> FightNpcOnlyID() const {
        if (!m_bMapPlot && !m_bNeedShowMapPlot) return std::nullopt;
        return static_cast<std::uint64_t>(m_nID);
    }
    std::int32_t PointIndex() const { return m_nPointIndex; }
    const std::shared_ptr<CNpc>& Npc() const { return m_pNpc; }
    const std::shared_ptr<const CTaskPair>& TaskPair() const { return m_pTaskPair; }
    std::vector<std::string>& WinStrings() { return m_lstWinString; }

    // ---- starting a plot
    void ShowMapPlot(std::int32_t nPointIndex, std::int32_t nID);
    void ShowDuBoMapPlot(std::int32_t nPointIndex, std::int32_t nID, const std::shared_ptr<CNpc>& pNpc);
    void ShowQiYuMapPlot(std::int32_t nPointIndex, std::int32_t nID, bool bIsQiYu, const std::shared_ptr<CNpc>& pNpc);
    // Left empty: the developer command "/MapPlot" does nothing.
    void ShowInPlot(std::int32_t /*nID*/, std::int32_t /*nMapPointID*/) {}

    // ---- continuing and ending
    void CallTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair, const std::shared_ptr<const CQuestPair>& pQuest);
    void CallQiYuTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                            const std::shared_ptr<const CQuestPair>& pQuest);
    void CallZhaoShiTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                               const std::shared_ptr<const CQuestPair>& pQuest);
    void CallDuBoFailTaskOverEx(const std::shared_ptr<const CTaskPair>& pPair,
                                const std::shared_ptr<const CQuestPair>& pQuest);
    // The gamble question's "yes" and "no".
    void ShowDuBoFinishMapPlotCallBack();
    void ShowDuBoMapPlotCallBack();
    // The question text of the plot NPC; empty without NPC or row.
    std::string GetDuBoNPCShowInfo() const;
    // What the dialogue does when the gamble talk runs out: the question, or,
    // without a question text, the plot's end.
    void AskDuBo(const std::function<void(const std::string&)>& ask);
    void AddReward(bool bWait);
    void FightWin(bool bWin);
    // Every fight's end: a plot's fight takes the result, any other fight
    // leaves the plots as they are.
    void FightEnded(bool bWin) {
        if (m_bMapPlot) FightWin(bWin);
    }
    void ShowOutPlot();
    // An encounter, trick or altar NPC touched while its feature is closed:
    // the touched NPC's element is removed.
    void DoneQiYu(std::int32_t nPointIndex, const std::shared_ptr<CNpc>& pNpc);
    void RemoveDuBoNPC();
    void DoneLearnTrick();
    void Clear();
    void ClearAll();
    // A deleted map element ends the map plot: Clear
    // (LogicCommonNet::World().clearMapPlot; start-up).
    static void InstallWorldAnswer();

private:
    bool TakeMaster();

    std::shared_ptr<CMainRole> m_pMaster;
    std::int32_t m_nPointIndex = 0;
    std::int32_t m_nID = 0;
    bool m_bIn = false;
    bool m_bMapPlot = false;
    bool m_bNeedShowMapPlot = false;
    std::vector<std::string> m_lstWinString;
    std::shared_ptr<const CTaskPair> m_pTaskPair;
    std::shared_ptr<CNpc> m_pNpc;
    bool m_bDuBo = false;
    // A story plot is running (its talk started by ShowMapPlot).
    bool m_bStory = false;
};
