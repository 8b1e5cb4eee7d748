/*
 * Passes the main role's life-skill requests, crop changes and server replies on to their takers.
 * Requests go to LiveSkillNet and crops to GameGrowMgr, while replies go to whichever screen shows
 * them: LiveSkillLogic, CollectLogic or LiveSkillExLogic. The screens are fetched anew on each
 * call and may be absent, in which case the reply is dropped and queries answer false. Nothing is
 * stored here, so a dropped reply is not delivered later.
 */
#include "Tervalo/GameFlow/GameLiveSkillHost.h"

#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"

void GameLiveSkillHost::ReqGrowStart(std::int32_t nItemID, std::int32_t nGrowID, std::int32_t nGrowMapID,
                                     std::int32_t nStationID, float fX, float fY, float fZ) {
    // The item ID is widened to 64 bits for the request, and the three coordinates travel as one
    // value.
    LiveSkillNet::ReqGrowStart(static_cast<std::int64_t>(nItemID), nGrowID, nGrowMapID, nStationID, {fX, fY, fZ});
}

void GameLiveSkillHost::UpdateGrowInfo(const CGrowMapInfo& info) { LiveSkillNet::UpdateGrowInfo(&info); }

void GameLiveSkillHost::RemoveGrow(std::uint64_t uId) { GameGrowMgr::GetInstance().RemoveGrow(uId); }

void GameLiveSkillHost::ShowGrowEventEff(std::uint64_t uId, std::int32_t nEventID) {
    // An ID with no crop behind it is ignored. The shared pointer keeps the crop alive until the
    // effect call returns.
    if (const std::shared_ptr<CGrow> grow = GameGrowMgr::GetInstance().Get(uId)) grow->ShowEventEff(nEventID);
}

void GameLiveSkillHost::ClearAllMakeData() { LiveSkillExData::GetInstance().ClearAllMakeData(); }

// ---- the life-skill screen's growing page

namespace {

// Null while there is no life-skill screen, so callers test the result before using it. The main
// role host's two methods further down share it, which is why they are defined in this file.
LiveSkillLogic* GrowPage() { return LiveSkillLogic::GetInstance(); }

}  // namespace

bool GameLiveSkillHost::IsPlayGrowOpeAnim(std::int32_t nGrowMapID) {
    const LiveSkillLogic* page = GrowPage();
    // Without the screen no animation can be playing, so the answer is false.
    return page != nullptr && page->IsPlayGrowOpeAnim(nGrowMapID);
}

void GameLiveSkillHost::CloseLiveSkill() {
    if (LiveSkillLogic* page = GrowPage()) page->CloseLiveSkill();
}

void GameLiveSkillHost::AckGrowStart(std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID,
                                     float fPosX, float fPosY, std::int64_t lStartTime, std::int32_t nEventID) {
    if (LiveSkillLogic* page = GrowPage()) page->AckGrowStart(nGrowID, nGrowMapID, nStationID, fPosX, fPosY, lStartTime, nEventID);
}

void GameLiveSkillHost::AckRemoveGrow(std::int32_t nGrowMapID) {
    if (LiveSkillLogic* page = GrowPage()) page->AckRemoveGrow(nGrowMapID);
}

void GameLiveSkillHost::AckGrowHarvest(std::int32_t nGrowMapID, std::int32_t nExp, std::int32_t nLevel,
                                       bool bLevelUp) {
    if (LiveSkillLogic* page = GrowPage()) page->AckGrowHarvest(nGrowMapID, nExp, nLevel, bLevelUp);
}

void GameLiveSkillHost::AckGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID, std::int32_t nState,
                                   std::int64_t lTime, std::int32_t nFeiCount) {
    if (LiveSkillLogic* page = GrowPage()) page->AckGrowOpe(nGrowMapID, nEventID, nState, lTime, nFeiCount);
}

void GameLiveSkillHost::AckGrowOpeRefused(std::int32_t nGrowMapID) {
    if (LiveSkillLogic* page = GrowPage()) page->AckGrowOpeRefused(nGrowMapID);
}

void GameLiveSkillHost::RefreshTuDiLvUpInfo() {
    LiveSkillLogic* page = GrowPage();
    // This refresh needs the screen both shown and on its growing page, whereas RefreshGrow below
    // asks just that it is shown. On another page the call does nothing.
    if (page != nullptr && page->IsShow() && page->IsGrow()) page->RefreshTuDiLvUpInfo();
}

void GameLiveSkillHost::RefreshGrow() {
    LiveSkillLogic* page = GrowPage();
    if (page != nullptr && page->IsShow()) page->RefreshGrow();
}

// ---- the fishing and reading pages

void GameLiveSkillHost::ResetBookTotalTime(float fTotalTime) {
    // The reading calls do not test IsShow, so they reach a page that exists but is hidden.
    if (LiveSkillLogic* page = GrowPage()) page->ResetBookTotalTime(fTotalTime);
}

void GameLiveSkillHost::ClearBookTime() {
    if (LiveSkillLogic* page = GrowPage()) page->ClearBookTime();
}

void GameLiveSkillHost::StopBook() {
    if (LiveSkillLogic* page = GrowPage()) page->StopBook();
}

void GameLiveSkillHost::AckLiveSkillStart(std::int32_t nType, std::int32_t nID, std::int32_t nIntervalTime) {
    if (LiveSkillLogic* page = GrowPage()) page->AckLiveSkillStart(nType, nID, nIntervalTime);
}

void GameLiveSkillHost::AckLiveSkillGet() {
    if (LiveSkillLogic* page = GrowPage()) page->AckLiveSkillGet();
}

void GameLiveSkillHost::AckFishResult(std::int32_t nFishState) {
    LiveSkillLogic* page = GrowPage();
    if (page == nullptr) return;
    // AckFishResult takes no argument, so the new state has to be in the page before it is called;
    // in the other order it would run with the state of the previous result.
    page->SetCurFishState(nFishState);
    page->AckFishResult();
}

// ---- the collect screen

void GameLiveSkillHost::AckCollectStart(std::int32_t nType, std::int32_t nID, std::int32_t nIntervalTime) {
    // Collecting has its own screen and its own instance, so these two replies do not depend on
    // the life-skill screen being there.
    if (CollectLogic* screen = CollectLogic::GetInstance()) screen->AckCollectStart(nType, nID, nIntervalTime);
}

void GameLiveSkillHost::AckCollectRefused(std::int32_t nType) {
    if (CollectLogic* screen = CollectLogic::GetInstance()) screen->AckCollectRefused(nType);
}

// ---- fish gained while the life-skill screen is shown

bool GameMainRoleHost::IsLiveSkillShown() {
    LiveSkillLogic* page = GrowPage();
    // An existing but hidden screen answers false, so this differs from a plain null test.
    return page != nullptr && page->IsShow();
}

void GameMainRoleHost::AddDropFish(const CCharItem& item) {
    LiveSkillLogic* page = GrowPage();
    const auto& items = CItemTable::Instance();
    // The item table may not be loaded, and an item may have no pair in it; either way row is null
    // and the fish is not added.
    const auto row = items ? items->GetItemPair(item.m_nItemID) : nullptr;
    // AddDropFish gets a raw pointer while row holds the pair, so the pair is sure to live for the
    // length of this call.
    if (page != nullptr && row) page->AddDropFish(row.get());
}

// ---- the making screen

void GameLiveSkillHost::ShowLianDanSuccEff() {
    // The making screen is a third instance, tested like the others: a result that arrives after
    // it is gone shows no effect.
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->ShowLianDanSuccEff();
}

void GameLiveSkillHost::ShowLianDanFailEff() {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->ShowLianDanFailEff();
}

void GameLiveSkillHost::ShowGetSuccItem(std::int32_t nItemID) {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->ShowGetSuccItem(nItemID);
}

void GameLiveSkillHost::SetStartBtnVisable(bool bVisible) {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->SetStartBtnVisable(bVisible);
}
