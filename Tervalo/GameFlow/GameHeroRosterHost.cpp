#include "Tervalo/GameFlow/GameHeroRosterHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Heroes/GameHeroMgr.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"

std::int32_t GameHeroRosterHost::GetLiveSkillLevel(std::int32_t eType) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetLiveSkillLevel(static_cast<eLiveSkill_Type>(eType)) : 0;
}

std::int32_t GameHeroRosterHost::GetHungryBuff() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetHungryBuff() : 0;
}

std::int32_t GameHeroRosterHost::GetFightServerVer() { return ServerFightMgrEx::Instance().GetFightServerVer(); }

void GameHeroRosterHost::CheckLevelQuest(std::int32_t nLevel) {
    GameQuestMgr::GetInstance().CheckQuest(eRequirement_Type::eType_Level, 0, nLevel, true, false, 0);
}

void GameHeroRosterHost::CheckJoinSectQuest() {
    GameQuestMgr::GetInstance().CheckNextState(eRequirement_Type::eType_AddSect);
}

bool GameHeroRosterHost::IsWorldHudShown() {
    MainProbeLogic* probe = MainProbeLogic::GetInstance();
    GameMainLogic* town = GameMainLogic::GetInstance();
    return (probe != nullptr && probe->IsShow()) || (town != nullptr && town->IsShow());
}

std::optional<std::int32_t> GameHeroRosterHost::CurSelSkillType() { return HeroData::GetInstance().m_eCurSelSkillType; }

void GameHeroRosterHost::UpdateHeroEffect() { HeroData::GetInstance().UpdateHeroEffect(); }

std::vector<std::int32_t> GameHeroRosterHost::LockedGeniuses() { return HeroData::GetInstance().m_lstLock; }

bool GameHeroRosterHost::ReqCoverEnd(std::int64_t lHeroOnlyID, std::int32_t nJingMaiID, bool bTimeOut) {
    return HeroNet::Instance().ReqCoverEnd(lHeroOnlyID, nJingMaiID, bTimeOut);
}

void GameHeroRosterHost::PlaySkillLvUpEffect(std::int64_t nSkillID) {
    if (auto page = HeroDetailSkillPage::OfScreen()) page->PlaySkillLvUpEffect(nSkillID);
}

void GameHeroRosterHost::PlayGeniusSkillEffect(const CHero& hero,
                                               const stage::OrderedMap<std::int32_t, std::int32_t>& slots) {
    if (auto page = HeroDetailSkillPage::OfScreen()) page->PlayGeniusSkillEffect(hero, slots);
}

void GameHeroRosterHost::PlayJingMaiEff(std::int32_t nType) {
    if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->PlayJingMaiEff(nType != 0);
}

// A roster that holds no hero at all (its list has not come, as on a fresh
// character) lost no fight: only dead heroes send the player back to town.
void GameHeroRosterHost::AllDeathAction() {
    if (GameHeroMgr::Instance().GetHeroCount() < 1) return;
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->Button_DoneBattleFailureOnButtonClick(nullptr);
}
