#pragma once
// The skills page of the hero detail screen: for the hero of the shared
// hero-screen state (HeroData), the header with the learnt count and the
// three type tabs, the six use slots with the outer-art chain links, the
// learnt skills of the shown type (in-use first, the chain hint on the arts
// that could follow), the detail of the selected skill with its buttons and
// property lines, the level-up and genius effects and the page's widget
// handlers. The page keeps no state: the selection lives in HeroData, the
// list cells in the screen. The secret cell is the secret screens' cell, and
// the buttons open the secret, breakthrough, forget and star screens.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharSkill;
class CHero;
class CSecretActiveInfo;
struct CSkillProInfo;
class CSkillSecretPair;
class HeroDetailLogic;
class HeroDetailSkillInfoCtrl;

namespace stage {
class SceneNode;
class TextLabel;
}  // namespace stage

class HeroDetailSkillPage {
public:
    // Skill types (eSkill_Type) and the use slots (eSelSkillType).
    static constexpr std::int32_t eType_None = 0, eType_WaiGong = 1, eType_ShenFa = 2, eType_XinFa = 3,
                                  eType_JueJi = 4;
    static constexpr std::int32_t eSel_WaiGong = 0, eSel_WaiGong1 = 1, eSel_WaiGong2 = 2, eSel_JueJi = 3,
                                  eSel_XinFa = 4, eSel_ShenFa = 5;
    // String-table texts.
    static constexpr std::int32_t eEnumType_PropertyName = 14;  // 14 + property index
    // The tips of the press-only widgets, and the kind that hides them.
    static constexpr std::int32_t eTips_SkillSpeed = 48, eTips_SkillActStart = 49, eTips_SkillActEnd = 50,
                                  eTips_Max = 52;
    // At most this many property lines have a label.
    static constexpr std::int32_t kProLines = 4;
    // The effect sprites sit in front of the cells.
    static constexpr float kEffectDepth = -10.0f;

    explicit HeroDetailSkillPage(HeroDetailLogic& screen) : m_screen(screen) {}
    // The page of the registered hero detail screen; none without it.
    static std::optional<HeroDetailSkillPage> OfScreen();

    void RefreshSkill(CHero& hero, bool bReset);
    void RefreshSkillInfo(CHero& hero);
    void RefreshSelSkill(CHero& hero, bool bReset);
    void RefreshSkillList(CHero& hero, bool bReset);
    void ClearSelSkillInfo();
    void RefreshSkillPro(const CCharSkill* pSkill, CHero* pHero);
    void RefreshSkillPro_Normal(const CCharSkill& skill, CHero& hero);
    // A custom skill's detail and property lines, from its record; the
    // table rows it needs are those of its model skill (nSkillIcon).
    void RefreshSelSkill_Custom(CHero& hero, bool bReset);
    void RefreshSkillPro_Custom(const CCharSkill& skill, CHero& hero);
    stage::TextLabel* GetCurSkillProByIndex(std::int32_t nIndex) const;
    stage::TextLabel* GetNextSkillProByIndex(std::int32_t /*nIndex*/) const { return nullptr; }
    // Another skill type: its slot's skill (or its first) is selected and
    // the screen redraws.
    void SetCurShowType(std::int32_t eSkillType);
    void RegisterSkillBtnOnClick(HeroDetailSkillInfoCtrl& cell, stage::SceneNode* obj);

    void PlaySkillLvUpEffect(std::int64_t nSkillID);
    void ShowSkillLvUpEff(bool bShow, const stage::Vector3& pos);
    void PlayGeniusSkillEffect(const CHero& hero, const stage::OrderedMap<std::int32_t, std::int32_t>& lstGeniusIndex);
    // The tutorial's lookup: the list cell of a skill, else the first cell.
    stage::SceneNode* GetStudySkill(std::int32_t nSkillID);

    // A widget event of this page by its handler's name (b: the press's
    // down flag); false for a handler of another page.
    bool OnWidget(const std::string& strHandler, stage::SceneNode* obj, bool b);

    void Button_SkillStarLvUpOnButtonClick();
    void Button_AllSkillOnButtonClick();

private:
    // The secret fitted to a learnt skill: its record, row, quality (1
    // without a row) and level (0 unless active); id 0 without one.
    struct FittedSecret {
        std::int32_t nID = 0;
        const CSecretActiveInfo* info = nullptr;
        std::shared_ptr<const CSkillSecretPair> row;
        std::int32_t nQuality = 1;
        std::int32_t nLevel = 0;
        static FittedSecret Of(const CCharSkill* R);
    };
    stage::SceneNode* W(const char* name) const;
    // The use and secret widgets, the property lines and the scroll reset
    // that both detail forms end with.
    void RefreshUseAndSecret(CHero& hero, const CCharSkill* R, const FittedSecret& secret, bool bReset);
    void DrawProLines(const CCharSkill& skill, CHero& hero, std::int64_t nID,
                      const std::vector<CSkillProInfo>& lstAddPro, std::int32_t nQuality, float fChengZhangMod);
    // A use slot's skill selected with its type, then the screen redraws.
    void SelectSlot(std::int32_t eSel, std::int32_t eType);
    void PressTip(stage::SceneNode* obj, bool bDown, std::int32_t eTips);

    HeroDetailLogic& m_screen;
};
