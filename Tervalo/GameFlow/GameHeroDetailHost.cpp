#include "Tervalo/GameFlow/GameHeroDetailHost.h"

#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailCustomPage.h"
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailUpgradePage.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Pets/CPetInfo.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/Skills/CustomSkillLogic.h"

namespace {

HeroData& DetailState() { return HeroData::GetInstance(); }
HeroDetailLogic* DetailScreen() { return HeroDetailLogic::GetInstance(); }

template <class T>
T& DetailCellOf(stage::SceneNode& node) {
    T* cell = node.GetComponent<T>();
    return cell != nullptr ? *cell : *node.AddComponent<T>();
}

}  // namespace

std::int64_t GameHeroDetailHost::SelOnlyID() { return DetailState().SelOnlyID(); }
void GameHeroDetailHost::SelOnlyID(std::int64_t lOnlyID) { DetailState().SelOnlyID(lOnlyID); }
std::shared_ptr<CHero> GameHeroDetailHost::SelHero() { return DetailState().m_pHero; }
std::int32_t GameHeroDetailHost::CurShowHeroDetalState() { return DetailState().m_eCurShowHeroDetalState; }
void GameHeroDetailHost::CurShowHeroDetalState(std::int32_t eState) { DetailState().m_eCurShowHeroDetalState = eState; }
void GameHeroDetailHost::CurShowHeroDetalType(std::int32_t eType) { DetailState().m_eCurShowHeroDetalType = eType; }
bool GameHeroDetailHost::IsWineHouseHero() { return DetailState().m_bWineHouseHero; }
void GameHeroDetailHost::IsWineHouseHero(bool b) { DetailState().m_bWineHouseHero = b; }
bool GameHeroDetailHost::IsFirstRewardHero() { return DetailState().m_bFirstRewardHero; }
bool GameHeroDetailHost::IsShowComDetail() { return DetailState().m_bIsShowComDetail; }
void GameHeroDetailHost::IsShowComDetail(bool b) { DetailState().m_bIsShowComDetail = b; }
void GameHeroDetailHost::ClearWineHouse() { DetailState().ClearWineHouse(); }
void GameHeroDetailHost::ClearGrowAndSkill() {
    DetailState().m_bIsGrow = false;
    DetailState().m_bIsSkill = false;
}

void GameHeroDetailHost::UpdateSelSkillID() { DetailState().UpdateSelSkillID(); }
void GameHeroDetailHost::CurSelSkillType(std::int32_t eType) { DetailState().m_eCurSelSkillType = eType; }
std::int64_t GameHeroDetailHost::CurSelSkillID() { return DetailState().m_nCurSelSkillID; }
std::int32_t GameHeroDetailHost::CheckSelSkillID(std::int32_t eType) {
    return static_cast<std::int32_t>(DetailState().CheckSelSkillID(eType));
}
void GameHeroDetailHost::CurSelGeniusID(std::int32_t nID) { DetailState().m_nCurSelGeniusID = nID; }
void GameHeroDetailHost::ClearLock() { DetailState().ClearLock(); }
void GameHeroDetailHost::ResetGenius() { DetailState().ResetGenius(); }
void GameHeroDetailHost::UpdateCurJingMaiInfo() { DetailState().UpdateCurJingMaiInfo(); }

void GameHeroDetailHost::ResetAddPoint() { DetailState().ResetAddPoint(); }
void GameHeroDetailHost::ErasePlan(std::int32_t eType) { DetailState().RemoveCurPoint(eType); }
std::int32_t GameHeroDetailHost::GetCurAddPoint(std::int32_t eType) { return DetailState().GetCurPoint(eType); }
bool GameHeroDetailHost::AddCurPoint(std::int32_t eType, std::int32_t n) { return DetailState().AddCurPoint(eType, n); }
bool GameHeroDetailHost::IsShowCurAdd() { return DetailState().IsShowCurAdd(); }
std::int32_t GameHeroDetailHost::GetCurCanAddPoint() { return DetailState().GetCurCanAddPoint(); }
bool GameHeroDetailHost::IsAddPoint() { return DetailState().m_bIsAddPoint; }
void GameHeroDetailHost::IsAddPoint(bool b) { DetailState().m_bIsAddPoint = b; }
bool GameHeroDetailHost::IsDecPoint() { return DetailState().m_bIsDecPoint; }
void GameHeroDetailHost::IsDecPoint(bool b) { DetailState().m_bIsDecPoint = b; }
void GameHeroDetailHost::ResetCustomSkill() { DetailState().ResetCustomSkill(); }
std::int32_t GameHeroDetailHost::GetCustomMatCount() { return DetailState().GetCustomMatCount(); }
bool GameHeroDetailHost::IsHaveDanYaoItem() { return DetailState().IsHaveDanYaoItem(); }
void GameHeroDetailHost::UpdateDanYaoProList() { DetailState().UpdateDanYaoProList(); }
std::shared_ptr<CCharItem> GameHeroDetailHost::GetDanYaoProItem(std::int32_t eType) {
    return DetailState().GetDanYaoProItem(eType);
}
std::int32_t GameHeroDetailHost::LockedGeniusCount() { return static_cast<std::int32_t>(DetailState().m_lstLock.size()); }

void GameHeroDetailHost::ShowHeroPhotoModel(stage::SceneNode* picBg, stage::SceneNode* eff) {
    DetailState().ShowHeroPhotoModel(picBg, eff);
}
void GameHeroDetailHost::ResetPhotoModelAngle() { DetailState().ResetPhotoModelAngle(); }

void GameHeroDetailHost::GiveTouchMovePhoto(stage::SceneNode* sprite) {
    if (TouchMove* drag = sprite != nullptr ? sprite->GetComponent<TouchMove>() : nullptr)
        drag->SetCurShowHeroPhoto(DetailState().HeroPhoto());
}

void GameHeroDetailHost::UpDateStar(stage::SceneNode* strip, const CHero& hero) {
    if (strip == nullptr) return;
    HeroStarCtrl* stars = strip->GetComponent<HeroStarCtrl>();
    if (stars == nullptr) stars = strip->AddComponent<HeroStarCtrl>();
    stars->UpDateStar(hero);
}

std::vector<std::int64_t> GameHeroDetailHost::SelectList() { return DetailState().m_lstSelectList; }
void GameHeroDetailHost::SelMatHeroOnlyID(std::int64_t lOnlyID) { DetailState().m_lSelMatHeroOnlyID = lOnlyID; }
std::int32_t GameHeroDetailHost::WaitAddValue() { return DetailState().m_nWaitAddValue; }
void GameHeroDetailHost::WaitAddValue(std::int32_t n) { DetailState().m_nWaitAddValue = n; }
bool GameHeroDetailHost::IsHeadSelected(stage::SceneNode& cell) { return DetailCellOf<HeroHeadInfoCtrl>(cell).IsSel(); }
void GameHeroDetailHost::SetHeadSelPic(stage::SceneNode& cell, bool bShow) {
    DetailCellOf<HeroHeadInfoCtrl>(cell).SetSelPicVisable(bShow);
}
void GameHeroDetailHost::HeadClicked(stage::SceneNode& cell) {
    HeroHeadInfoCtrl& head = DetailCellOf<HeroHeadInfoCtrl>(cell);
    head.Button_HeroOnClick(head.GetHeroHeadInfoBtnObj());
}

void GameHeroDetailHost::FillPetHead(stage::SceneNode& button, const CPetInfo* pet) {
    // The cell keeps its own copy: the hero's pet record is a value of the hero.
    DetailCellOf<PetHeadInfoCtrl>(button).InitPetData(pet != nullptr ? std::make_shared<CPetInfo>(*pet) : nullptr);
}
void GameHeroDetailHost::SetFromHeroShow(std::int64_t lHeroOnlyID) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->SetFromHeroShow(lHeroOnlyID);
}

void GameHeroDetailHost::RefeashEquipShow(CHero& hero, std::int32_t ePart) {
    if (HeroEquipLogic* screen = HeroEquipLogic::GetInstance())
        screen->RefeashEquipShow(GameHeroMgr::Instance().FindHero(hero.OnlyID(), false), ePart, true, true);
}

void GameHeroDetailHost::ReqHeroLock(std::int64_t lOnlyID) { HeroNet::Instance().ReqHeroLock(lOnlyID); }
void GameHeroDetailHost::ReqDeleteHero(std::int64_t lOnlyID) { HeroNet::Instance().ReqDeleteHero(lOnlyID); }
void GameHeroDetailHost::ReqAddHeroPoint(std::int64_t lOnlyID, const std::array<std::int32_t, 9>& vBaseAttr) {
    HeroNet::Instance().ReqAddHeroPoint(lOnlyID, vBaseAttr);
}
void GameHeroDetailHost::ReqResetHeroPoint(std::int64_t lOnlyID) { HeroNet::Instance().ReqResetHeroPoint(lOnlyID); }

void GameHeroDetailHost::ShowSkillType(std::int32_t eSkillType) { DetailState().ShowSkillType(eSkillType); }

void GameHeroDetailHost::UpdateGeniusCell(stage::SceneNode& cell, std::int32_t nID, std::int32_t nSlot) {
    DetailCellOf<HeroDetailSkillInfoCtrl>(cell).UpdateGeniusData(nID, nSlot);
}
stage::SceneNode* GameHeroDetailHost::GeniusLockButton(stage::SceneNode& cell) {
    return DetailCellOf<HeroDetailSkillInfoCtrl>(cell).GetButton_LockObj();
}
void GameHeroDetailHost::LockGeniusOnClick(stage::SceneNode& cell) {
    DetailCellOf<HeroDetailSkillInfoCtrl>(cell).LockGeniusOnClick(&cell);
}

void GameHeroDetailHost::ShowJingMaiPage() {
    if (HeroDetailJingMaiPage* page = HeroDetailJingMaiPage::Current()) page->SetCurShowPage(0, false);
}
void GameHeroDetailHost::RefreshPage(std::int32_t ePage, CHero& hero, bool bReset) {
    if (ePage == HeroDetailLogic::eShowType_Skill) {
        if (auto page = HeroDetailSkillPage::OfScreen()) page->RefreshSkill(hero, bReset);
    } else if (ePage == HeroDetailLogic::eShowType_JingMai) {
        if (HeroDetailJingMaiPage* meridians = HeroDetailJingMaiPage::Current()) meridians->RefreshJingMai(hero, bReset);
    } else if (ePage == HeroDetailLogic::eShowType_HeroUpgrade) {
        if (HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current()) upgrade->RefreshHeroUpgrade(hero, bReset);
    } else if (ePage == HeroDetailLogic::eShowType_Custom) {
        if (HeroDetailCustomPage* custom = HeroDetailCustomPage::Current()) custom->RefreshCustomSkill(&hero, bReset);
    }
}
void GameHeroDetailHost::OnPageWidget(const std::string& strHandler, stage::SceneNode* obj, bool b) {
    HeroDetailJingMaiPage* meridians = HeroDetailJingMaiPage::Current();
    if (meridians != nullptr && meridians->OnWidget(strHandler, obj)) return;
    HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current();
    if (upgrade != nullptr && upgrade->OnWidget(strHandler, obj)) return;
    HeroDetailCustomPage* custom = HeroDetailCustomPage::Current();
    if (custom != nullptr && custom->OnWidget(strHandler, obj)) return;
    // The skills page ignores the names it does not own.
    if (auto page = HeroDetailSkillPage::OfScreen()) page->OnWidget(strHandler, obj, b);
}
void GameHeroDetailHost::CustomEffectEnded() {
    HeroDetailLogic* detail = DetailScreen();
    if (detail == nullptr || !detail->NeedShowCustom()) return;
    if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance()) screen->ShowCustom();
    else detail->NeedShowCustom(false);
}
void GameHeroDetailHost::OnUpgradeStar(bool bYes) {
    if (HeroDetailUpgradePage* upgrade = HeroDetailUpgradePage::Current()) upgrade->OnUpgradeStar(bYes);
}
