#pragma once
// What the hero-screen state and the hero requests and replies ask of the
// hero screens: one small hook class per screen, each with do-nothing
// answers, installed in HostSlot<…> by the screen when it is built (tests
// install recorders). A hook that answers "shown" says false until then.
//   HostSlot<HeroDetailHooks>::Get().Refresh(true);

#include <array>
#include <cstdint>
#include <memory>

#include "Stage/runtime/OrderedMap.h"

class CHero;

namespace stage {
class SceneNode;
}  // namespace stage

// HeroDetailLogic: the hero detail screen and its pages.
class HeroDetailHooks {
public:
    virtual ~HeroDetailHooks() = default;
    virtual bool IsShow() { return false; }
    // Disables (bLock) or enables the button of a pending operation kind.
    virtual void RefeshBtn(std::int32_t /*eOpeType*/, bool /*bLock*/) {}
    virtual void DeleteHero(const std::shared_ptr<CHero>& /*hero*/, bool /*bReq*/) {}
    virtual void AckAddHeroPoint(std::int64_t /*lHeroOnlyID*/, const std::array<std::int32_t, 9>& /*vBaseAttr*/,
                                 std::int32_t /*nCurPoint*/) {}
    virtual void PlayXueWeiEff(bool /*bPlay*/, std::int32_t /*nXueWeiID*/) {}
    virtual void PlayJingMaiEff(std::int32_t /*nType*/) {}
    virtual void UpdateEarnings() {}
    virtual void HideTuPoSpeed() {}
    virtual void RefreshBtnShow() {}
    virtual void Refresh(bool /*bAll*/) {}
    virtual void ShowHeroInfo(std::int64_t /*lOnlyID*/, bool /*bShow*/, bool /*bRoster*/, bool /*bWineHouse*/) {}
    virtual void PlaySkillLvUpEffect(std::int64_t /*nSkillID*/) {}
    // Slot index to the genius id written there.
    virtual void PlayGeniusSkillEffect(const CHero& /*hero*/,
                                       const stage::OrderedMap<std::int32_t, std::int32_t>& /*slots*/) {}
    virtual void SetCurShowType(std::int32_t /*eState*/) {}
    // The skills page showing one skill type (the skill-type SetCurShowType).
    virtual void ShowSkillType(std::int32_t /*eSkillType*/) {}
};

// HeroLogic: the roster screen.
class HeroLogicHooks {
public:
    virtual ~HeroLogicHooks() = default;
    virtual bool IsShow() { return false; }
    virtual void Refresh() {}
};

// HeroInfoCtrl: the roster cell under a selectable object.
class HeroInfoCtrlHooks {
public:
    virtual ~HeroInfoCtrlHooks() = default;
    // The cell whose object is `obj` (its parent's cell controller) marks
    // itself selected or not; nothing for an object without a cell.
    virtual void SetCurSelect(stage::SceneNode& /*obj*/, bool /*bSelect*/) {}
};

// TuPoLogic: the breakthrough screen.
class TuPoHooks {
public:
    virtual ~TuPoHooks() = default;
    virtual void SetVisible(bool /*bShow*/) {}
};

// LearnJingMaiLogic: the learn-meridian screen.
class LearnJingMaiHooks {
public:
    virtual ~LearnJingMaiHooks() = default;
    virtual void Clear() {}
};

// LevelUpSkillQualityData: the skill quality and special-item making state.
class LevelUpSkillQualityHooks {
public:
    virtual ~LevelUpSkillQualityHooks() = default;
    virtual void AckSkillQualityLvUp(std::int64_t /*lSkillOnlyID*/) {}
    virtual void AckEventSpeItemMake(std::int64_t /*lAddOnlyID*/) {}
};

// LevelUpSkillStarLogic: the skill star-raise screen.
class LevelUpSkillStarHooks {
public:
    virtual ~LevelUpSkillStarHooks() = default;
    virtual void AckSkillLvUpSucc(std::int64_t /*lHeroOnlyID*/, std::int64_t /*lSkillID*/) {}
};

// FirstChLogic: the first-charge screen.
class FirstChHooks {
public:
    virtual ~FirstChHooks() = default;
    virtual bool IsShow() { return false; }
};

// GuideData: the tutorial guide's state.
class GuideHooks {
public:
    virtual ~GuideHooks() = default;
    // GuideData.m_bHeroLvUp.
    virtual void SetHeroLvUp(bool /*bValue*/) {}
};
