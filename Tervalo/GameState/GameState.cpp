/*
 * Holds the shared game state, namely the current map, its difficulty and the running fight, and
 * answers questions about them. Map questions are looked up in the configuration tables on each
 * call, so they follow m_nCurMapID without a cache of their own. Changes take a number from
 * NextChange, which also wakes the watchers; a watch is spent by one wake and must be set again.
 */
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameStateWatch.h"
#include "Tervalo/GameState/ShowId.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

GameState& GameState::MakeInstance() {
    static GameState state;
    // Tests write the fields directly, so there is no first use to hook: a
    // standing reset puts them back with the other holders.
    [[maybe_unused]] static const bool kept = (ResetRegistry::Keep(&GameState::ResetInstance), true);
    // The pointer stays good across ResetInstance, which assigns over this object instead of
    // making another.
    s_kept = &state;
    return state;
}

// The watchers run before the number is drawn, so a change made inside a wake gets the lower one:
// with the count at 4, the inner change takes 5 and the outer one 6.
std::uint64_t GameState::NextChange() {
    static std::uint64_t s_changes = 0;
    GameStateWatch::Changed();
    return ++s_changes;
}

namespace {

// The who pointer is both the key of the entry and the argument its wake is called with.
struct StateWatch {
    GameStateWatch::Wake wake;
    void* who;
};

// Never freed: a component let go after the statics still stops watching.
// Made with room at the game state's first change, so a rest in a steady
// frame allocates nothing.
std::vector<StateWatch>& StateWatches() {
    static auto* watches = [] {
        auto* w = new std::vector<StateWatch>();
        w->reserve(8);
        return w;
    }();
    return *watches;
}

}  // namespace

// One entry per who: watching again replaces the wake rather than adding a second call.
void GameStateWatch::Watch(Wake wake, void* who) {
    auto& watches = StateWatches();
    for (StateWatch& w : watches) {
        if (w.who == who) {
            w.wake = wake;
            return;
        }
    }
    watches.push_back({wake, who});
}

// The list holds bare pointers, so a watcher has to stop before it is destroyed. Stopping one that
// is not listed does nothing.
void GameStateWatch::Stop(void* who) {
    std::erase_if(StateWatches(), [who](const StateWatch& w) { return w.who == who; });
}

void GameStateWatch::Changed() {
    auto& watches = StateWatches();
    if (watches.empty()) return;
    // Each forgotten before it is called: a wake may watch again.
    for (std::size_t i = watches.size(); i-- > 0;) {
        // A wake may stop other watchers and shrink the list, so the index is tested anew.
        // Counting down keeps renewed watches out of the way: of A, B and C, C fires at 2 and is
        // appended at 2 again, while the loop goes on to B at 1.
        if (i >= watches.size()) continue;
        // A copy, because the erase below removes the entry and the wake may move the whole list.
        const StateWatch fired = watches[i];
        watches.erase(watches.begin() + static_cast<std::ptrdiff_t>(i));
        fired.wake(fired.who);
    }
}

void GameState::ResetInstance() {
    GetInstance() = GameState{};
    // The rows live outside the instance, so the assignment above does not reach them.
    Rows() = GameStateRows{};
}

GameStateRows& GameState::Rows() { return ResetRegistry::StandingValue<GameStateRows>(); }

bool GameState::HasMainRole() {
    const auto& has = Rows().hasMainRole;
    return has && has();
}

void ShowId::ResetStatics() {
    // The list is kept by hand; an effect number left out of it would survive the reset.
    for (std::uint32_t* id : {&Player_Replace_Effect, &Mouse_Show_Target_Effect, &Mouse_Show_Target_EffectEnemy,
                              &Mouse_Show_Target_Task, &TaskComplete_Effect, &TaskAccept_Effect, &TaskReceive_Effect,
                              &SectsTaskComplete_Effect, &SectsTaskAccept_Effect, &SectsTaskReceive_Effect,
                              &SlideTaskAccept_Effect}) {
        *id = 0;
    }
}

bool GameState::IsFightPaused() const { return m_pRunningFight != nullptr && m_pRunningFight->Pause(false); }

// The flag picks the side: true clears m_curTurnBasedElement, false the monsters' one. Without a
// running fight both stay as they are.
void GameState::ResetTimeManger(bool bHero) {
    if (m_pRunningFight == nullptr) {
        DebugCustom::LogError("NULL指针，请仔细检测相关代码!");
        return;
    }
    m_pRunningFight->ResetTimeManger(bHero);
    m_pRunningFight->ResetTurnBased(bHero);
    (bHero ? m_curTurnBasedElement : m_curTurnBasedElementByMonster).reset();
}

// The phalanx belongs to the fight, so the pointer must not be kept beyond it.
const CPhalanx* GameState::FightPhalanx() const {
    return m_pRunningFight != nullptr ? &m_pRunningFight->Phalanx() : nullptr;
}

namespace {

std::shared_ptr<const CWorldMapCfgPair> MapRow(std::int32_t mapId) {
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(mapId) : nullptr;
}

}  // namespace

void GameState::SetCurMapID(std::int32_t mapId) {
    m_nCurMapID = mapId;
    // Drawn after the map number is written, so a woken watcher already reads the new map.
    m_nChanges = NextChange();
    // Only an explore map sets the level: after one of level 3, a build map still reads 3 until
    // ClearCurMap.
    if (const auto row = MapRow(mapId); row && row->IsExploreMap()) m_nCurDiffLevel = row->m_nDifficultyLevel;
}

bool GameState::IsOnExploreMap() const {
    const auto row = MapRow(m_nCurMapID);
    return row && row->IsExploreMap();
}

bool GameState::IsOnBuildMap() const {
    const auto row = MapRow(m_nCurMapID);
    return row && row->IsBuildMap();
}

// No scene gives 0 and no station table gives -1, so a caller testing for "no station" has to
// allow for both.
std::int32_t GameState::CurStationID() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    if (scene == nullptr) return 0;
    const std::shared_ptr<CStationTable>& table = CStationTable::Instance();
    return table ? table->GetMapStationID(scene->CurSceneBlockName) : -1;
}

void GameState::ClearCurMap() {
    m_nCurMapID = -1;
    m_nCurDiffLevel = 0;
}

bool GameState::IsInManWang() const { return m_nCurMapID >= 1 && CommonXML::Instance().IsManWang(m_nCurMapID); }

// Goes from map number to map row to scene row: a map 12 whose row names scene 5 is judged by
// scene 5. A gap anywhere on the way answers false.
bool GameState::IsAutoGenMap(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    const auto scenes = CsvManager::GetInstance().GetCsv<SceneInfo>(SceneInfo::kTableNumber);
    if (!maps || !scenes) return false;
    const auto row = maps->GetWorldMapCfgPair(nMapID);
    if (!row) return false;
    const std::shared_ptr<SceneData> scene = scenes->GetSceneData(static_cast<std::uint32_t>(row->m_nSceneID));
    return scene && scene->m_bAutoGenerateMap;
}

bool GameState::IsTHouseMap(std::int32_t nMapID) {
    // The lower bound keeps a cleared map number of -1 from matching a house number that is itself
    // not positive.
    return nMapID >= 1 && nMapID == CommonXML::Instance().GetTHouseMapID();
}
