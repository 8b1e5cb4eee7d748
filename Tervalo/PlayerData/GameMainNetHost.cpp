/*
 * Gives the neutral answers of a game without its other parts (null, false or no effect), so
 * callers must be ready for a null main role and a null worn item.
 */
#include "Tervalo/PlayerData/GameMainNetHost.h"

GameMainNetHost::~GameMainNetHost() = default;

IGameMainNetRole* GameMainNetHost::MainRole() { return nullptr; }
CCharItem* GameMainNetHost::FindHeroEquip(std::int64_t, std::int64_t) { return nullptr; }
void GameMainNetHost::UpdateHero(std::int64_t) {}
void GameMainNetHost::ShowGetItem(std::int32_t, std::int32_t, bool, std::int64_t, std::int32_t) {}
bool GameMainNetHost::IsWaitServerResult() { return false; }
bool GameMainNetHost::IsReqTenConSkill() { return false; }
void GameMainNetHost::RefreshNpcVisit() {}
void GameMainNetHost::ReqChangeMainRolePos(const std::string&, const stage::Vector3&) {}
