#pragma once
// The game's answers to the player-state pushes: the main role is the player
// manager's master, seen through MainRoleNetRole, and the position log is the
// shared world request 205, and a pushed visit refreshes the town HUD's visit
// button and model while the HUD is shown. The roster's and the result
// screens' questions keep the base's answers.

#include <memory>

#include "Tervalo/MainRole/MainRoleNetRole.h"
#include "Tervalo/PlayerData/GameMainNetHost.h"

class GameMainNetGameHost : public GameMainNetHost {
public:
    IGameMainNetRole* MainRole() override;
    void ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos) override;
    void RefreshNpcVisit() override;
    // The items' gain tip.
    void ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bRefresh, std::int64_t lOnlyHeroID,
                     std::int32_t nQuality) override;

private:
    // The view of the current master; made again when the master changes.
    std::unique_ptr<MainRoleNetRole> m_view;
    // The roster hero's recompute.
    void UpdateHero(std::int64_t lHeroOnlyID) override;
    // The roster hero's worn piece of that only id.
    CCharItem* FindHeroEquip(std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID) override;
    bool IsWaitServerResult() override;
    // A skill draw waits for its answer (the draw screen's pending flag).
    bool IsReqTenConSkill() override;
};
