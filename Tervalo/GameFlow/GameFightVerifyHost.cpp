/*
 * Answers the fight log's questions by looking up live game objects at the moment of each call,
 * keeping no state of its own. Creatures, the roster and the running fight are each asked through
 * their own manager. Lookups that can fail return an empty optional, so the caller can tell a
 * missing hero or creature from a real value of zero.
 */
#include "Tervalo/GameFlow/GameFightVerifyHost.h"

#include "Fight/CFightingLV2.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/FighterHost.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/MonsterHost.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMonsterHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "Utilites/Core/OutsideValue.h"

namespace {

constexpr std::int32_t kWuXingAttr = 1;
constexpr std::int32_t kShenFaSlot = 5;

}  // namespace

bool GameFightVerifyHost::IsCartOrTournamentFight() {
    return CMonster::Host().IsCartFight() || CMonster::Host().IsTournFight();
}

std::optional<FightVerifyHost::Hero> GameFightVerifyHost::FindHero(CMonster& fighter) {
    // The fighter is matched to the roster by its HeroMonsterID; a creature with no roster hero
    // behind it gives an empty result.
    const auto hero = GameHeroMgr::Instance().FindHero(fighter.HeroMonsterID(), false);
    if (hero == nullptr) return std::nullopt;
    Hero out;
    // The id and the attribute sum are narrowed to 16 bits and the skill levels below to 8, so
    // values must stay within 32767 and 255 to arrive unchanged.
    out.nID = static_cast<std::int16_t>(hero->ID());
    out.nWuXing = static_cast<std::int16_t>(hero->GetAttrLv1(kWuXingAttr).Sum());
    // Id and level are written at the same index, so entry s of both arrays describes selected
    // skill s, for s from 0 to 3.
    for (std::int32_t s = 0; s < 4; ++s) {
        out.lstSkillID[static_cast<std::size_t>(s)] = hero->GetSelSkill(s);
        out.lstSkillLv[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(hero->GetSelectSkillLevel(s));
    }
    const auto& table = CHeroTable::Instance();
    const auto row = table != nullptr ? table->GetHeroPair(hero->ID()) : nullptr;
    // Without the table or the hero's row there is no base speed to work from, and fSpeed keeps
    // the value a new Hero starts with.
    if (row != nullptr) {
        CFightingLV2* lv2 = hero->GetHeroInfo().m_cFightLV2.get();
        // A hero without fight attributes counts as having no bonus: the formula still runs, with
        // 0 and 0.0 beside the row's base speed.
        const std::int32_t nSpeed = lv2 != nullptr ? outside::ToInt32(lv2->GetFloatData(eFightingLV2_Speed), "hero speed") : 0;
        const float fSpeedPer = lv2 != nullptr ? lv2->GetFloatData(eFightingLV2_SpeedPer) : 0.0f;
        const FighterHost::SecretInfo secret = FighterHost::Get().GetSelSecretActiveInfo(*hero, kShenFaSlot);
        out.fSpeed = LogicCommon::GetHeroSpeed(row->m_fSpeed, nSpeed, fSpeedPer, secret.nID, secret.nLevel);
    }
    return out;
}

void GameFightVerifyHost::EnterFightMap(std::int32_t nFightMapID) { GameMain::GetInstance().EnterFightMap(nFightMapID); }

std::optional<float> GameFightVerifyHost::MainRoleDistanceToPoint(std::int32_t nPointID) {
    const auto point = GameMonsterMgr::GetInstance().FindMapPointMonster(nPointID);
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    // Either side can be missing, and a distance of 0 would then read as standing on the point.
    if (point == nullptr || role == nullptr) return std::nullopt;
    return stage::vec::Distance(point->GetPos(), role->GetPos());
}

void GameFightVerifyHost::GameError() { LogicCommonNet::GameError(false); }

float GameFightVerifyHost::FightTime() {
    const Fight* fight = GameMonsterHost::Running();
    return fight != nullptr ? fight->FightTime() : 0.0f;
}
