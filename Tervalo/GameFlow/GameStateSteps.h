#pragma once
// The steps of the state screens that other subsystems own (guide, main
// screen, main role, roster, battle result, tower and arena, map plot,
// treasure house, NPC dialogue). The logic hub runs them in each state's
// order; an owner installs its step once, a step without an owner is
// skipped, and tests install recorders.

#include <array>
#include <cstddef>
#include <functional>

class GameStateSteps {
public:
    enum class Step : std::size_t {
        HudRootShow,            // GameMainLogic.SetRootVisible(true)
        HudRootHide,            // GameMainLogic.SetRootVisible(false)
        CheckVisitModel,        // GameMainLogic.CheckVisitModel
        CheckEnterWorld,        // CMainRole.CheckEnterWorld(false)
        CheckAllDeath,          // GameHeroMgr.CheckFightHeroList, the defeat action when all are dead
        SetFightOver,           // MainBattleLogic.SetFightOver (the core reports the fight not over)
        SetFullHP,              // GameHeroMgr.SetFullHP
        CheckTimeScale,         // LogicCommon.CheckTimeScale(false)
        SetBattleTimeScale,     // the time scale of a battle
        ShowDropTips,           // DoneBattleLogic.ShowDropTips
        ShowHeroLevelUpTips,    // GameHeroMgr.ShowHeroLevelUpTips
        ShowFullExploreTips,    // MainProbeLogic.ShowFullExploreTips
        ShowGuideEffect,        // GuideLogic.ShowGuideEffet
        ShowPetAndChampion,     // CMainRole.CheckShowPetModel and CheckShowTournTopOneEffect
        ClearArenaAndTower,     // ArenaFightMgr / PaTaLogic flags, the tower screen
        ShowMapPlot,            // MapPlotMgr.IsNeedShowMapPlot then ShowOutPlot
        InitTHouseData,         // THouseData.InitPlayerData
        ShowLeaveTalk,          // the leave talk of the beaten map point (battle result, NPC dialogue)
        Count
    };
    using Action = std::function<void()>;

    void Install(Step step, Action action) { m_actions[Index(step)] = std::move(action); }
    void Clear() { m_actions = {}; }
    bool Has(Step step) const { return static_cast<bool>(m_actions[Index(step)]); }
    void Run(Step step) const {
        if (const Action& action = m_actions[Index(step)]) action();
    }

private:
    static constexpr std::size_t Index(Step step) { return static_cast<std::size_t>(step); }
    std::array<Action, static_cast<std::size_t>(Step::Count)> m_actions;
};
