/*
 * Forwards skill events and screen requests from the hero replies, the skills page and the secret
 * hub to the screen singletons. A call looks its screen up afresh and is dropped when GetInstance
 * gives null, so callers need not know whether the screen exists. The quality replies go to a data
 * object reached by reference instead. Install puts the hosts into their slots and then installs
 * the forget and custom-skill reply handlers.
 */
#include "Tervalo/GameFlow/GameSkillScreensHosts.h"

#include <memory>

#include "Tervalo/GameFlow/GameHeroSkillScreensHost.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Skills/CustomSkillNet.h"
#include "Tervalo/Skills/DeleteSkillLogic.h"
#include "Tervalo/Skills/DeleteSkillNet.h"
#include "Tervalo/Skills/LevelUpSkillQualityData.h"
#include "Tervalo/Skills/LevelUpSkillStarLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/Skills/TuPoLogic.h"
#include "Utilites/Core/HostSlot.h"

void GameTuPoHooks::SetVisible(bool bShow) {
    if (TuPoLogic* screen = TuPoLogic::GetInstance()) screen->SetVisible(bShow);
}

void GameLevelUpSkillStarHooks::AckSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID) {
    if (LevelUpSkillStarLogic* screen = LevelUpSkillStarLogic::GetInstance())
        screen->AckSkillLvUpSucc(lHeroOnlyID, lSkillID);
}

// GetInstance returns a reference here, so there is no absent case: the id is passed on whether or
// not a screen is open.
void GameLevelUpSkillQualityHooks::AckSkillQualityLvUp(std::int64_t lSkillOnlyID) {
    LevelUpSkillQualityData::GetInstance().AckSkillQualityLvUp(lSkillOnlyID);
}

void GameLevelUpSkillQualityHooks::AckEventSpeItemMake(std::int64_t lAddOnlyID) {
    LevelUpSkillQualityData::GetInstance().AckEventSpeItemMake(lAddOnlyID);
}

void GameHeroSkillScreensHost::ShowTupo() {
    if (TuPoLogic* screen = TuPoLogic::GetInstance()) screen->ShowTupo();
}

void GameHeroSkillScreensHost::ShowDelSkill() {
    if (DeleteSkillLogic* screen = DeleteSkillLogic::GetInstance()) screen->ShowDelSkill();
}

// The star count is reduced to a flag for the screen: nStar 0 passes false, while 1 or 3 both pass
// true, so the number itself does not get through.
void GameHeroSkillScreensHost::ShowLevelUpSkillSucc(bool bShow, std::int64_t lHeroOnlyID, std::int64_t lSkillID,
                                                    std::int32_t nStar, bool bMax) {
    if (LevelUpSkillStarLogic* screen = LevelUpSkillStarLogic::GetInstance())
        screen->ShowLevelUpSkillSucc(bShow, lHeroOnlyID, lSkillID, nStar != 0, bMax);
}

// Only makes the star screen visible. No hero or skill is passed along, unlike
// ShowLevelUpSkillSucc, which hands over both ids.
void GameHeroSkillScreensHost::ShowLevelUpSkillStar() {
    if (LevelUpSkillStarLogic* screen = LevelUpSkillStarLogic::GetInstance()) screen->SetVisible(true);
}

void GameSecretScreensHost::SetTenConShowType(std::int32_t nType) {
    if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->CurShowType(nType);
}

// No reference to the hosts is kept here, so their lifetime rests with the slots they are put
// into.
void gameskillscreens::Install() {
    HostSlot<TuPoHooks>::Set(std::make_shared<GameTuPoHooks>());
    HostSlot<LevelUpSkillStarHooks>::Set(std::make_shared<GameLevelUpSkillStarHooks>());
    HostSlot<LevelUpSkillQualityHooks>::Set(std::make_shared<GameLevelUpSkillQualityHooks>());
    HeroSkillScreensHostSlot::Set(std::make_shared<GameHeroSkillScreensHost>());
    SecretScreensHostSlot::Set(std::make_shared<GameSecretScreensHost>());
    DeleteSkillNet::Install();
    CustomSkillNet::Install();
}
