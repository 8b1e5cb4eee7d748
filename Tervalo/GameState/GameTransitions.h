#pragma once
// The state machine's transitions that the features ask for: the game state
// switched, the main town or a fight map entered, the land changed, a fight
// ended or counted down, a plot's boss fight started, the login's steps and
// a story clip's end. The hub fills every member at
// start-up in its own file (GameMain::FillTransitions); an empty member does
// nothing, which each asker handles (a game without the hub stays where it
// is).

#include <cstdint>
#include <memory>

#include "Utilites/Core/HubRow.h"

class CMainRole;

struct GameTransitions {
    // ---- the state machine
    // The state machine switched to a game state (a GameStateKind::eGameState):
    // the login after a log-out, the role creation for an account without a
    // named role.
    HubRow<void(std::int32_t state)> switchGameState{"GameTransitions.switchGameState"};
    // The main town entered: bFirstEnterTheWorld on the world's first entry,
    // bDirectEnterWorld without waiting for the world's load.
    HubRow<void(bool bFirstEnterTheWorld, bool bDirectEnterWorld)> enterMainCity{"GameTransitions.enterMainCity"};

    // ---- the land changes to a scene's position on a map
    // As the world's first entry and direct: the explored map is not saved
    // and the world's load is not waited for (a flight, a quest's move).
    HubRow<void(std::uint32_t uSceneID, float x, float z, std::int32_t nMapID)> changeLandAsFirstEntry{
        "GameTransitions.changeLandAsFirstEntry"};
    // As a change from the map itself: its explored part saved, refused while
    // the world still loads (the way back from a fight's result).
    HubRow<void(std::uint32_t uSceneID, float x, float z, std::int32_t nMapID)> changeLandFromSameMap{
        "GameTransitions.changeLandFromSameMap"};

    // ---- the fights
    // The fight map entered (a team of the server's fight arrived).
    HubRow<void(std::int32_t nFightMapID)> enterFightMap{"GameTransitions.enterFightMap"};
    // The running fight ends lost (the give-up).
    HubRow<void()> endFightLost{"GameTransitions.endFightLost"};
    // The running fight's end counted down: its end flag decides the result
    // screen (a fight the server decided, the last fighter's death).
    HubRow<void()> fightCountDown{"GameTransitions.fightCountDown"};
    // A story plot's boss fight: the fight on the plot's map point
    // (nPointIndex) against scene row nSceneID's first boss (nMonsterID, 0
    // for none) for talk row nTaskID.
    HubRow<void(std::int32_t nPointIndex, std::int32_t nSceneID, std::int32_t nMonsterID, std::int32_t nTaskID)>
        plotBossFight{"GameTransitions.plotBossFight"};

    // ---- the login's steps
    // The main role made, not yet in the world.
    HubRow<void()> createLocalPlayer{"GameTransitions.createLocalPlayer"};
    // The role placed before the world is entered.
    HubRow<void(const std::shared_ptr<CMainRole>& role)> enterSceneBefore{"GameTransitions.enterSceneBefore"};
    // The role and the world cleaned (bNative: the game's own clean-up).
    HubRow<void(bool bNative)> clean{"GameTransitions.clean"};

    // ---- a story clip's end (the first game's clip enters the main town)
    // The screens of the current game state shown again.
    HubRow<void()> showGameStateUI{"GameTransitions.showGameStateUI"};

    static GameTransitions& Get();
};
