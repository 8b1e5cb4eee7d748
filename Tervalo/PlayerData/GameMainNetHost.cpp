#include "Tervalo/PlayerData/GameMainNetHost.h"

#include "Tervalo/Logic/LogicCommon.h"

GameMainNetHost::~GameMainNetHost() = default;

IGameMainNetRole* GameMainNetHost::MainRole() { return nullptr; }
CCharItem* GameMainNetHost::FindHeroEquip(std::int64_t, std::int64_t) { return nullptr; }
void GameMainNetHost::UpdateHero(std::int64_t) {}
void GameMainNetHost::ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bRefresh, std::int64_t lOnlyHeroID,
                                  std::int32_t nQuality) {
    LogicCommon::ShowGetItem(nItemID, nValue, bRefresh, lOnlyHeroID, nQuality);
}
bool GameMainNetHost::IsWaitServerResult() { return false; }
bool GameMainNetHost::IsReqTenConSkill() { return false; }
void GameMainNetHost::RefreshNpcVisit() {}
void GameMainNetHost::ReqChangeMainRolePos(const std::string&, const stage::Vector3&) {}
