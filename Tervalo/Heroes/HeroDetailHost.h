#pragma once
// What the hero detail screen asks of the parts of the game beside or above
// it: the hero-screen state every hero screen shares (the selected
// hero and page, the tavern flags, the skill and genius selection, the
// prepared attribute points, the custom-skill material slots, the photo
// model), the hero-development requests, and the page steps of the skills,
// meridian, upgrade and custom-skill pages. The base answers as a game
// without them: no state (no hero selected, page 0), nothing sent, nothing
// drawn. The game installs its answer (HeroDetailHostSlot::Set), tests a
// double.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Utilites/Core/HostSlot.h"

class CCharItem;
class CHero;
class CPetInfo;

namespace stage {
class SceneNode;
}

class HeroDetailHost {
public:
    virtual ~HeroDetailHost() = default;

    // ---- HeroData: whether it exists, the selection and the page
    virtual bool HasState() { return false; }
    virtual std::int64_t SelOnlyID() { return 0; }
    // The setter also sets the selected hero and swaps the photo model.
    virtual void SelOnlyID(std::int64_t /*lOnlyID*/) {}
    // HeroData.m_pHero.
    virtual std::shared_ptr<CHero> SelHero() { return nullptr; }
    virtual std::int32_t CurShowHeroDetalState() { return 0; }
    virtual void CurShowHeroDetalState(std::int32_t /*eState*/) {}
    virtual void CurShowHeroDetalType(std::int32_t /*eType*/) {}
    virtual bool IsWineHouseHero() { return false; }
    virtual void IsWineHouseHero(bool /*b*/) {}
    virtual bool IsFirstRewardHero() { return false; }
    virtual bool IsShowComDetail() { return false; }
    virtual void IsShowComDetail(bool /*b*/) {}
    // Clears the tavern-hero, first-reward-hero and close-detail flags.
    virtual void ClearWineHouse() {}
    // HeroData.IsGrow := false and IsSkill := false.
    virtual void ClearGrowAndSkill() {}

    // ---- skills, geniuses, meridians
    virtual void UpdateSelSkillID() {}
    virtual void CurSelSkillType(std::int32_t /*eType*/) {}
    virtual std::int64_t CurSelSkillID() { return 0; }
    virtual std::int32_t CheckSelSkillID(std::int32_t /*eType*/) { return 0; }
    virtual void CurSelGeniusID(std::int32_t /*nID*/) {}
    // The genius locks of the next re-roll are dropped.
    virtual void ClearLock() {}
    // HeroData.ResetGenius: the re-roll with its checks.
    virtual void ResetGenius() {}
    virtual void UpdateCurJingMaiInfo() {}

    // ---- prepared attribute points, custom materials, pills
    virtual void ResetAddPoint() {}
    // The plan's entry of one attribute is removed.
    virtual void ErasePlan(std::int32_t /*eType*/) {}
    // The plan of a base attribute; 0 without an entry.
    virtual std::int32_t GetCurAddPoint(std::int32_t /*eType*/) { return 0; }
    // HeroData.AddCurPoint: n added to the plan (a missing entry is made
    // for n > 0; an entry below 1 is left alone for n < 0); true means stop
    // (nothing to remove, or spent points plus plan at the maximum).
    virtual bool AddCurPoint(std::int32_t /*eType*/, std::int32_t /*n*/) { return true; }
    // HeroData.IsShowCurAdd: the plan holds an entry (an entry of 0 counts).
    virtual bool IsShowCurAdd() { return false; }
    // HeroData.GetCurCanAddPoint: free points minus the plan, never below 0.
    virtual std::int32_t GetCurCanAddPoint() { return 0; }
    virtual bool IsAddPoint() { return false; }
    virtual void IsAddPoint(bool /*b*/) {}
    virtual bool IsDecPoint() { return false; }
    virtual void IsDecPoint(bool /*b*/) {}
    virtual void ResetCustomSkill() {}
    virtual std::int32_t GetCustomMatCount() { return 0; }
    virtual bool IsHaveDanYaoItem() { return false; }
    // HeroData.UpdateDanYaoProList and GetDanYaoProItem: the bag's first
    // attribute pill of a base attribute, or null.
    virtual void UpdateDanYaoProList() {}
    virtual std::shared_ptr<CCharItem> GetDanYaoProItem(std::int32_t /*eType*/) { return nullptr; }
    // HeroData.m_lstLock.Count: the geniuses locked for the next re-roll.
    virtual std::int32_t LockedGeniusCount() { return 0; }

    // ---- the genius cells (HeroDetailSkillInfoCtrl)
    // UpdateGeniusData(id, slot) of the cell's controller (added when missing).
    virtual void UpdateGeniusCell(stage::SceneNode& /*cell*/, std::int32_t /*nID*/, std::int32_t /*nSlot*/) {}
    // GetButton_LockObj of the cell's controller; null without one.
    virtual stage::SceneNode* GeniusLockButton(stage::SceneNode& /*cell*/) { return nullptr; }
    // LockGeniusOnClick of the cell's controller.
    virtual void LockGeniusOnClick(stage::SceneNode& /*cell*/) {}

    // ---- the photo model
    virtual void ShowHeroPhotoModel(stage::SceneNode* /*picBg*/, stage::SceneNode* /*eff*/) {}
    virtual void ResetPhotoModelAngle() {}
    // TouchMove.SetCurShowHeroPhoto(HeroData.m_pHeroPhoto) on the drag
    // sprite, when it carries the drag-to-turn component.
    virtual void GiveTouchMovePhoto(stage::SceneNode* /*sprite*/) {}

    // HeroStarCtrl.UpDateStar on the star strip (the widget added when missing).
    virtual void UpDateStar(stage::SceneNode* /*strip*/, const CHero& /*hero*/) {}

    // ---- the upgrade page's material choice
    // HeroData.m_lstSelectList: the chosen materials in order.
    virtual std::vector<std::int64_t> SelectList() { return {}; }
    virtual void SelMatHeroOnlyID(std::int64_t /*lOnlyID*/) {}
    virtual std::int32_t WaitAddValue() { return 0; }
    virtual void WaitAddValue(std::int32_t /*n*/) {}
    // The upgrade page's OnUpgradeStar: the tapped material taken (or not).
    virtual void OnUpgradeStar(bool /*bYes*/) {}
    // The head cell's HeroHeadInfoCtrl: selected, its selection mark, its own click.
    virtual bool IsHeadSelected(stage::SceneNode& /*cell*/) { return false; }
    virtual void SetHeadSelPic(stage::SceneNode& /*cell*/, bool /*bShow*/) {}
    virtual void HeadClicked(stage::SceneNode& /*cell*/) {}

    // ---- the pet slot and the equipment screen
    // The button's PetHeadInfoCtrl (added when missing) shows the pet, or is
    // cleared for null.
    virtual void FillPetHead(stage::SceneNode& /*button*/, const CPetInfo* /*pet*/) {}
    // PetLogic.SetFromHeroShow: the pet screen for this hero.
    virtual void SetFromHeroShow(std::int64_t /*lHeroOnlyID*/) {}
    // HeroEquipLogic.RefeashEquipShow(hero, slot, true, true).
    virtual void RefeashEquipShow(CHero& /*hero*/, std::int32_t /*ePart*/) {}

    // ---- HeroNet requests
    virtual void ReqHeroLock(std::int64_t /*lOnlyID*/) {}
    virtual void ReqDeleteHero(std::int64_t /*lOnlyID*/) {}
    // The plan of base attributes 0 to 8 (entries 0 and 1 are 0).
    virtual void ReqAddHeroPoint(std::int64_t /*lOnlyID*/, const std::array<std::int32_t, 9>& /*vBaseAttr*/) {}
    virtual void ReqResetHeroPoint(std::int64_t /*lOnlyID*/) {}

    // ---- the pages drawn by their own screens' parts
    // The skills page with a skill type (the skill-type SetCurShowType).
    virtual void ShowSkillType(std::int32_t /*eSkillType*/) {}
    // The meridian page's SetCurShowPage.
    virtual void ShowJingMaiPage() {}
    // The refresh of pages 1 (skills), 2 (meridians), 4 (upgrade) and 6
    // (custom skill).
    virtual void RefreshPage(std::int32_t /*ePage*/, CHero& /*hero*/, bool /*bReset*/) {}
    // A widget event of those pages (their buttons, the pills, the
    // equipment slots, the tips), by the handler's name; b is the press's
    // down flag or the hold's begin flag.
    virtual void OnPageWidget(const std::string& /*strHandler*/, stage::SceneNode* /*obj*/, bool /*b*/) {}
    // ShowCustomSkillBox(false) and, when it waits, CustomSkillLogic.ShowCustom.
    virtual void CustomEffectEnded() {}
};

using HeroDetailHostSlot = HostSlot<HeroDetailHost>;
