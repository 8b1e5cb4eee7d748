#pragma once
// The state machine's transitions that the features ask for: the game state
// switched, the main town or a fight map entered, the land changed, a fight
// started, ended or counted down, a plot's boss fight started, the login's
// steps and a story clip's end. The hub fills every member at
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
    // A fighter's model is ready on the fight map (the fight starts once
    // every fighter's is).
    HubRow<void(std::uint64_t uId)> fighterReady{"GameTransitions.fighterReady"};
    // A map monster the main role came close to starts its map point's
    // fight: the point (the monster's id), its boss, the count limit and
    // where it stands.
    HubRow<void(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nCountLimit, float x, float z)>
        mapPointFight{"GameTransitions.mapPointFight"};
    // The fight map entered (a team of the server's fight arrived).
    HubRow<void(std::int32_t nFightMapID)> enterFightMap{"GameTransitions.enterFightMap"};
    // A fight map entered from the world (a tournament's, an arena's, a
    // cart's fight): the last flight forgotten at the role's position first.
    HubRow<void(std::int32_t nFightMapID)> enterFight{"GameTransitions.enterFight"};
    // The speedy fight's map fight against the shared helper's monster of
    // its difficulty (the tower's boss while the tower awaits its fight).
    HubRow<void()> startSpeedFight{"GameTransitions.startSpeedFight"};
    // The running fight ends lost (the give-up).
    HubRow<void()> endFightLost{"GameTransitions.endFightLost"};
    // The running fight's end counted down: its end flag decides the result
    // screen (a fight the server decided, the last fighter's death).
    HubRow<void()> fightCountDown{"GameTransitions.fightCountDown"};
    // The running fight's count-down set: its end comes to fightCountDown.
    HubRow<void()> armFightCountDown{"GameTransitions.armFightCountDown"};
    // A story plot's boss fight: the fight on the plot's map point
    // (nPointIndex) against scene row nSceneID's first boss (nMonsterID, 0
    // for none) for talk row nTaskID.
    HubRow<void(std::int32_t nPointIndex, std::int32_t nSceneID, std::int32_t nMonsterID, std::int32_t nTaskID)>
        plotBossFight{"GameTransitions.plotBossFight"};
    // The map fight of scene row nRowID's difficulty against its monster or
    // boss (nMonsterID, 0 for none; bPaTaBoss the tower's), for NPC nNpcID of
    // type nNpcType, a task monster's (its point kept) or on map point
    // nMapPointID (the outbreak's tip, an NPC's fight).
    HubRow<void(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss, std::int32_t nNpcID,
                std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID)>
        setRandMonsterID{"GameTransitions.setRandMonsterID"};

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
