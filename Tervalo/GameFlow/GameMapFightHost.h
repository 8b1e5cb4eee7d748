#pragma once
// The game's answers to the hub's map fights that its base leaves neutral:
// the end flag, the count-down call-back and the player's side are the
// running fight's (the hub's battle core, as the monsters see it); the
// verification and the server's monster teams the fight log's
// (FightVerifyMgr); the element of a won plot fight is the map plots'.
//
// Everything else keeps the base's answers: the main role, the scene and
// its generated map, the world's creatures and items come from what is
// built; the formation and injuries wait for the roster (GameHeroMgr), the
// server-data and start requests for the fight managers (DoneBattleNet), the battle result (drops, reward hero,
// the result type and the beaten element) for the result screen
// (DoneBattleLogic), the cut scene's load and the quest counts for the
// quests.

#include "Tervalo/GameFlow/MapFightHost.h"

class GameMapFightHost : public MapFightHost {
public:
    // The talk number of the map plot whose fight runs or was just won.
    std::optional<std::uint64_t> MapPlotNpcOnlyID() override;
    std::int32_t FightEndFlag() override;
    // The fight's count-down call-back; dropped outside fights.
    void SetCountDownFun(std::function<void()> fun) override;
    // The red side in its order, each with its creature's hit points.
    std::vector<RedMember> RedMembers() override;
    // The shared helper's speedy fight and fight end.
    void FightCallBack(bool bWin) override;
    bool IsSpeedFight() override;
    // The main town HUD's battle-start animation goes.
    void HideBattleAnim() override;
    // The big minimap's points rebuilt at once.
    void RefreshBigMinimap() override;
    // Request 52 with the boxes of the beaten boss.
    void ReqCreateBossDropBox(std::int32_t nTileIndex, std::int32_t nMapID) override;
    // The roster's main hero, formation and injuries.
    std::optional<std::int32_t> MainHeroState() override;
    std::vector<FightHero> FormationHeroes() override;
    std::optional<std::int32_t> GetHeroInjury(std::int64_t lOnlyID) override;
    void SetHeroInjury(std::int64_t lOnlyID, std::int32_t nInjury) override;
    // The fight log: the server's monster team of the point and the outcome.
    // Whether a map fight waits for the team (NeedFightVersify) stays the
    // base's until the fight messages deliver the teams (1303, 1304).
    bool CanLoadMonster(std::int32_t nPointID, std::int32_t nNpcID) override;
    void SetVerifyWin(bool bWin) override;
};
