#pragma once
// The map fights: where the player stood, the choice between a fight the
// server runs and one the client simulates, the rival team, and after the
// fight its end, drops and injuries. The start's messages are
// FightStartNet's; entering the fight map and arming the count-down are the
// state machine's (GameTransitions). Whether the player can fight and the
// experience multipliers are the roster's (GameHeroMgr::IsCanFight,
// GetMutExp).

#include <cstdint>
#include <vector>

#include "Fight/FightFlags.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Core/InstanceHolder.h"

class CSceneMapPointPair;
struct CDropItemElement;

class MapFights : public InstanceHolder<MapFights> {
public:
    using MonsterTeam = GameState::MonsterTeam;
    // Sounds of a fight's end.
    static constexpr std::int32_t kWinSound = 19;
    static constexpr std::int32_t kLoseSound = 15;

    // ---- the start
    // The scene row of the last random fight asked for; -1 before one.
    std::int32_t CurRandMonsterID() const { return m_nCurRandMonsterID; }
    // False, with the TP tip, when the row's TP cost is more than the role has.
    bool CheckCanFight(std::int32_t nRowID);
    void SetMapPointID(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nLimitCount, float = 0.0f,
                       float = 0.0f);
    void SetRandMonsterID(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss,
                          std::int32_t nNpcID, std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID);
    void StartChangMap(const CSceneMapPointPair* row, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                       bool bPaTaBoss);
    bool LoadCurRivalInfo(const CSceneMapPointPair* row, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss);
    static MonsterTeam GetCurMonsterTeam(const std::vector<std::int32_t>& lstID, std::int32_t nTypeCount,
                                         std::int32_t nMin, std::int32_t nMax, std::int32_t nBossID,
                                         std::int32_t nLimitCount);

    // ---- the end (the outcome from the player's side)
    void EndTurnBasedFight(eWinOrLosFlag flag);
    // The running fight's end flag decides the result screen and its sound.
    void CallBackByCountDown();

    // ---- the rewards
    void SetInjury();
    void AddItemByDropItem(const std::vector<const CDropItemElement*>& drops, bool bPickUp);

private:
    bool CanLoadFight(std::int32_t nPointID, std::int32_t nRowID, std::int32_t nMonsterID, std::int32_t nNpcID,
                      std::int32_t nNpcType);

    std::int32_t m_nCurRandMonsterID = -1;
};
