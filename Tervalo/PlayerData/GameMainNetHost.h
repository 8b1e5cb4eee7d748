#pragma once
// What GameMainNet asks of other parts of the game: the main role,
// the hero roster, the gain tip of the shared helper, the battle-result and
// ten-draw screens, the town screen's visit list and the world's position
// log. The game installs its answers (GameMainNet::SetHost) as those parts
// are built; tests install a double. This base stands in until then: there
// is no main role and no hero, nothing waits, the gain tip is the shared
// helper's and the other calls do nothing.

#include <cstdint>
#include <string>

#include "Stage/math/Vectors.h"

class CCharItem;
class IGameMainNetRole;

class GameMainNetHost {
public:
    GameMainNetHost() = default;
    virtual ~GameMainNetHost();
    GameMainNetHost(const GameMainNetHost&) = delete;
    GameMainNetHost& operator=(const GameMainNetHost&) = delete;

    // GameMain.m_GameMainPlayer; null without one.
    virtual IGameMainNetRole* MainRole();
    // GameHeroMgr.FindHero(lHeroOnlyID, true), then CHero.GetEquipByOnlyID:
    // null when the roster lacks the hero or the hero does not wear the item.
    virtual CCharItem* FindHeroEquip(std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID);
    // CHero.Update of that hero: its derived attributes recomputed.
    virtual void UpdateHero(std::int64_t lHeroOnlyID);
    // ItemLogicCommon.ShowGetItem: the gain tip of an item (a money kind's
    // number for money) and its value; the base shows none.
    virtual void ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bRefresh, std::int64_t lOnlyHeroID,
                             std::int32_t nQuality);
    // DoneBattleLogic.m_bWaitServerResult: the battle-result screen waits
    // for the server's fight result.
    virtual bool IsWaitServerResult();
    // TenConSkillLogic.IsReqTenConSkill: a ten-draw of skills waits for its answer.
    virtual bool IsReqTenConSkill();
    // GameMainLogic.RefreshNpcVisit, when the town screen is shown.
    virtual void RefreshNpcVisit();
    // LogicCommonNet.ReqChangeMainRolePos: the position log request, sent
    // only while the main role's position log switch is on.
    virtual void ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos);
};
