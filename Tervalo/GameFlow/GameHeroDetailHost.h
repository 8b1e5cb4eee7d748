#pragma once
// The game's answer to what the hero detail screen asks: the shared hero
// state (HeroData), the hero requests (HeroNet), and the material head
// cells and the pet cell. The skills page and the genius page's cells are
// drawn by the skill cell and the skills page; the other pages keep the base
// answers until they are built.

#include "Tervalo/Heroes/HeroDetailHost.h"

class GameHeroDetailHost : public HeroDetailHost {
public:
    bool HasState() override { return true; }
    std::int64_t SelOnlyID() override;
    void SelOnlyID(std::int64_t lOnlyID) override;
    std::shared_ptr<CHero> SelHero() override;
    std::int32_t CurShowHeroDetalState() override;
    void CurShowHeroDetalState(std::int32_t eState) override;
    void CurShowHeroDetalType(std::int32_t eType) override;
    bool IsWineHouseHero() override;
    void IsWineHouseHero(bool b) override;
    bool IsFirstRewardHero() override;
    bool IsShowComDetail() override;
    void IsShowComDetail(bool b) override;
    void ClearWineHouse() override;
    void ClearGrowAndSkill() override;

    void UpdateSelSkillID() override;
    void CurSelSkillType(std::int32_t eType) override;
    std::int64_t CurSelSkillID() override;
    std::int32_t CheckSelSkillID(std::int32_t eType) override;
    void CurSelGeniusID(std::int32_t nID) override;
    void ClearLock() override;
    void ResetGenius() override;
    void UpdateCurJingMaiInfo() override;

    void ResetAddPoint() override;
    void ErasePlan(std::int32_t eType) override;
    std::int32_t GetCurAddPoint(std::int32_t eType) override;
    bool AddCurPoint(std::int32_t eType, std::int32_t n) override;
    bool IsShowCurAdd() override;
    std::int32_t GetCurCanAddPoint() override;
    bool IsAddPoint() override;
    void IsAddPoint(bool b) override;
    bool IsDecPoint() override;
    void IsDecPoint(bool b) override;
    void ResetCustomSkill() override;
    std::int32_t GetCustomMatCount() override;
    bool IsHaveDanYaoItem() override;
    void UpdateDanYaoProList() override;
    std::shared_ptr<CCharItem> GetDanYaoProItem(std::int32_t eType) override;
    std::int32_t LockedGeniusCount() override;

    void ShowHeroPhotoModel(stage::SceneNode* picBg, stage::SceneNode* eff) override;
    void ResetPhotoModelAngle() override;
    void GiveTouchMovePhoto(stage::SceneNode* sprite) override;
    void UpDateStar(stage::SceneNode* strip, const CHero& hero) override;

    std::vector<std::int64_t> SelectList() override;
    void SelMatHeroOnlyID(std::int64_t lOnlyID) override;
    std::int32_t WaitAddValue() override;
    void WaitAddValue(std::int32_t n) override;
    bool IsHeadSelected(stage::SceneNode& cell) override;
    void SetHeadSelPic(stage::SceneNode& cell, bool bShow) override;
    void HeadClicked(stage::SceneNode& cell) override;

    void FillPetHead(stage::SceneNode& button, const CPetInfo* pet) override;
    void SetFromHeroShow(std::int64_t lHeroOnlyID) override;
    void RefeashEquipShow(CHero& hero, std::int32_t ePart) override;

    void ReqHeroLock(std::int64_t lOnlyID) override;
    void ReqDeleteHero(std::int64_t lOnlyID) override;
    void ReqAddHeroPoint(std::int64_t lOnlyID, const std::array<std::int32_t, 9>& vBaseAttr) override;
    void ReqResetHeroPoint(std::int64_t lOnlyID) override;

    // The skills page on another skill type: the type and its selected skill
    // change, and the screen redraws.
    void ShowSkillType(std::int32_t eSkillType) override;

    // The genius cells are skill cells (HeroDetailSkillInfoCtrl).
    void UpdateGeniusCell(stage::SceneNode& cell, std::int32_t nID, std::int32_t nSlot) override;
    stage::SceneNode* GeniusLockButton(stage::SceneNode& cell) override;
    void LockGeniusOnClick(stage::SceneNode& cell) override;
    // The skills (1), meridian (2), star upgrade (4) and custom-skill (6)
    // pages draw themselves; their widgets go to them.
    void ShowJingMaiPage() override;
    void OnUpgradeStar(bool bYes) override;
    void RefreshPage(std::int32_t ePage, CHero& hero, bool bReset) override;
    void OnPageWidget(const std::string& strHandler, stage::SceneNode* obj, bool b) override;
    // The new custom skill that waited for the creation effect is shown.
    void CustomEffectEnded() override;
};
