#pragma once
// The game-state machine ("GameMain" in the registry). So far what the
// start-up needs of it: the game state, the start record with the four run
// modes it passes on to the global configuration, and the hooks the frame
// driver and the data registration call. State switching, land changes and
// the world come with the rest of the machine.

#include <cstdint>

#include "Tervalo/GameFlow/stChangeLandInfo.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameMain : public Singleton, public InstanceHolder<GameMain> {
public:
    enum eGameState : std::int32_t {
        eLoadGameFirstData = 0,
        eLogin = 1,
        eSelect = 2,
        eCreate = 3,
        eLoading = 4,
        eGame = 5,
        eArena = 6,
        eProbe = 7,
        eFight = 8,
        eEditor = 9,
        eTreasureHouse = 10,
        ePetProbe = 11,
        eGameStateMax = 12,
    };

    // It registers under its class name.
    static constexpr const char* kRegistryName = "GameMain";

    GameMain() : Singleton(true) {}

    eGameState GetGameState() const { return m_eGameState; }
    // The state as stored; switching the screens with it is the machine's.
    void SetGameState(eGameState state) { m_eGameState = state; }

    // Keeps the record and copies its raw-resource, local-bundle, load-path
    // and debug-money values into GlobleConfig.
    void SetChangeLandInfo(const stChangeLandInfo& info);
    const stChangeLandInfo& GetChangeLandInfo() const { return m_stChangeLandInfo; }

    // The world scene has loaded; never before the world exists.
    bool IsWorldLoadComplete() const { return false; }
    // Leaves the world and the role; nothing is held yet.
    void Clean(bool bReLogin) { (void)bReLogin; }
    // The input bindings of the world; none exist yet.
    void RegisterAllInput() {}

private:
    eGameState m_eGameState = eLoadGameFirstData;
    stChangeLandInfo m_stChangeLandInfo;
};
