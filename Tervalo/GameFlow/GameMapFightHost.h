#pragma once
// The game's answers to the hub's map fights that its base leaves neutral:
// the player's side is the running fight's (the hub's battle core, as the
// monsters see it); the verification and the server's monster teams the
// fight log's (FightVerifyMgr); the server-data and start requests and the
// stored start the hub's fight start (FightStartNet).
//
// Everything else keeps the base's answers: the main role, the scene and
// its generated map, the world's creatures and items come from what is
// built; the battle result (drops, reward hero, the result type and the
// beaten element) waits for the result screen (DoneBattleLogic), the cut
// scene's load and the quest counts for the quests.

#include "Tervalo/GameFlow/MapFightHost.h"

class GameMapFightHost : public MapFightHost {
public:
    // The red side in its order, each with its creature's hit points.
    std::vector<RedMember> RedMembers() override;
    // The main town HUD's battle-start animation goes.
    void HideBattleAnim() override;
    // The big minimap's points rebuilt at once.
    void RefreshBigMinimap() override;
    // Request 52 with the boxes of the beaten boss.
    void ReqCreateBossDropBox(std::int32_t nTileIndex, std::int32_t nMapID) override;
    // The fight log: whether a map fight is verified (not a cart or
    // tournament fight) and waits for the server's team of the point (1303,
    // 1304), and the outcome.
    bool NeedFightVersify() override;
    bool CanLoadMonster(std::int32_t nPointID, std::int32_t nNpcID) override;
    void SetVerifyWin(bool bWin) override;
    // Requests 140 and 201, and the start remembered for the server's answer.
    void ReqServerFightData(std::int32_t nPointID, std::int32_t nRowID, std::int32_t nMonsterID, std::int32_t nNpcID,
                            std::int32_t nNpcType) override;
    void ReqStartFight(std::int32_t nPointID, std::int32_t nRowID, std::int32_t nMonsterID, std::int32_t nNpcID,
                       std::int32_t nNpcType, bool bNeedMonster) override;
    void UpdateFightInfo(const CSceneMapPointPair* row, std::int32_t nBossID, bool bCanLoad, bool bBoss,
                         bool bPaTaBoss) override;
};
