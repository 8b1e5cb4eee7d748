#include "Tervalo/GameFlow/GameAttackHost.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/MonsterHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Input/GamePointMgr.h"

bool GameAttackHost::IsCartFight() { return CMonster::Host().IsCartFight(); }

bool GameAttackHost::IsTournFight() { return CMonster::Host().IsTournFight(); }

bool GameAttackHost::IsCanServerFight() { return CMonster::Host().IsCanServerFight(); }

bool GameAttackHost::ArenaCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return CMonster::Host().ArenaCheckNextAttack(nAttackerPos, nTargetPos);
}

bool GameAttackHost::ServerFightExCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return CMonster::Host().ServerFightCheckNextAttack(nAttackerPos, nTargetPos);
}

void GameAttackHost::AddHitOutline(float fTime, CBiology& target) {
    GamePointMgr::GetInstance().AddElement_HTHL(fTime, target.shared_from_this());
}

float GameAttackHost::MutDamDec() { return CommonXML::Instance().m_fMutDamDec; }

void GameAttackHost::ShakeCamera(float x, float z, float fDuration) { GameLogicManager::ShakeCamera(x, z, fDuration); }
