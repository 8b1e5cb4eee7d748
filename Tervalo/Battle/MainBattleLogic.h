#pragma once
// The battle screen: the head-up layer of a turn-based fight. Five hero
// cards of the formation with their lock and death marks, the acting
// hero's name and skill, the fight's time limit, the countdowns of the
// experience and training multipliers, the fight-speed button, the two
// restore-item buttons and the give-up button with its random rule. The
// fight runs in the hub's battle core; this screen reads and pauses it but
// does not drive it. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Fight/CTurnBased.h"
#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/MainBattleUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class BattleHeroCtrl;
class CHero;
class Fight;

namespace stage {
class SceneNode;
class ValueSlider;
}  // namespace stage

class MainBattleLogic : public Logic, public LogicInstance<MainBattleLogic, eUI_MainBattle> {
public:
    static constexpr std::int32_t kCards = 5;
    // Colours of the colour table.
    static constexpr std::int32_t CC_NotMeet_Color = 16;
    static constexpr std::int32_t CC_CHATCHN_HYPER_QUALITY_2 = 20;
    // Timer slots of the main role.
    static constexpr std::int32_t eRT_MutExp = 26;
    static constexpr std::int32_t eRT_MutLiLianExp = 33;
    // A give-up draw above this succeeds (70 of the 100 values).
    static constexpr int kGiveUpFailUpTo = 29;

    MainBattleLogic() : Logic(eUI_MainBattle) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    MainBattleUI* CurUI() const { return m_MainBattleUI.Get(); }
    // The hero that acts now; kept between fights.
    std::uint64_t OnlyID() const { return m_nOnlyID; }
    std::int32_t ClickSkillIndex() const { return m_nClickSkillIndex; }

    // The effect's scale factor for a screen: 1.7777778 / (width / height)
    // in single precision.
    static float LastHitRatio(int nWidth, int nHeight);
    // The initialisation's step: the effect's scale becomes (r, r, r) for
    // r > 1 and 1.15 for r < 1; r = 1 leaves it.
    void ScaleLastHitEffect();

    // ---- the cards
    void InitBattleHero();
    void Refresh();
    // The card whose shown slider was mapped last to the hero; null for none.
    BattleHeroCtrl* GetBattleHeroByOnlyID(std::uint64_t nOnlyID) const;
    BattleHeroCtrl* Card(std::int32_t n) const;
    void ShowBattleAnim(std::uint64_t nOnlyID);
    void ResetBattleAnim(std::uint64_t nOnlyID);
    void UpdateHeroState(std::int64_t lOnlyID);
    void ClickHero(const CHero& hero);
    using SliderMap = std::vector<std::pair<stage::ComponentRef<stage::ValueSlider>, std::uint64_t>>;
    const SliderMap& Sliders() const { return m_dicslider; }

    // ---- the acting hero
    void HeroUseSkill(std::uint64_t nOnlyID, std::uint32_t nTrick, const std::string& strStrike);
    void RefeashFightHeroInfo(const std::string& strStrike);

    // ---- the buttons
    void BattleHero1OnButtonClick(stage::SceneNode*) { ClickCard(0); }
    void BattleHero2OnButtonClick(stage::SceneNode*) { ClickCard(1); }
    void BattleHero3OnButtonClick(stage::SceneNode*) { ClickCard(2); }
    void BattleHero4OnButtonClick(stage::SceneNode*) { ClickCard(3); }
    void BattleHero5OnButtonClick(stage::SceneNode*) { ClickCard(4); }
    void TryClickHero(std::int32_t nCard);
    // The main role's avatar acts on the element (GameLogicManager.AutoUseSkill):
    // it stands in front of the target, aims at it and uses the element's
    // skill; without avatar or target the monsters' time line goes on and
    // the miss is logged.
    static void AutoUseSkill(const CTurnBased::CElement& element);
    // The cut scene of the map fight's scene map point row (GameMain.PlayCut),
    // before the fight or after it; true when one plays. After the fight
    // without a cut the last hit's effect shows on the battle screen.
    static bool PlayCut(bool bBeforeFight);
    void Button_SpeedOnButtonClick(stage::SceneNode* obj);

    // ---- giving up
    void Button_GiveUpOnButtonClick(stage::SceneNode* obj);
    void ReqEnter(bool bPressYes);
    // Pauses the monsters' time line and resets the fight.
    void SetFightOver();
    bool IsFightOver() const;
    // The give-up button exists and is not enabled.
    bool IsGiveUp() const;

    // ---- the restore items
    void Button_UseItem1OnButtonClick(stage::SceneNode*) { Button_UseItemOnButtonClick(0); }
    void Button_UseItem2OnButtonClick(stage::SceneNode*) { Button_UseItemOnButtonClick(1); }
    void Button_UseItemOnButtonClick(std::int32_t nSlot);
    bool TryUseFightItem(std::int32_t nItemID);
    // Applies a use the server accepted; false when refused here.
    bool UseFightItem(std::int32_t nItemID);
    void RefeashUseItem();

    void ShowLastHitEffect(bool bShow);

    // Kept for their callers; they do nothing.
    void CheckTweenCallBack() {}
    void ShowFightingPic(std::int32_t /*nID*/) {}
    void TweenCallBack() {}
    void PlayHeroSkill(const CTurnBased::CElement& /*element*/) {}
    void Button_NormalOnButtonClick(stage::SceneNode* /*obj*/) {}

private:
    struct Multiplier;
    static Fight* RunningFight();
    static bool IsArenaKindFight();
    void ClickCard(std::int32_t nCard);
    stage::SceneNode* CardNode(std::int32_t n) const;
    void ShowGiveUp(bool bShow);
    void RefreshSliderValue();
    void UpdateMultiplier(const Multiplier& m, BattleHeroCtrl* ctrl, stage::SceneNode* card);
    void UpdateFightSpeed();
    void UpdateLimitTime();
    void UpdateHeroDie();
    void ResetCardTween(stage::SceneNode* card);
    void DrawUseItem(stage::SceneNode* button, std::int32_t nSlot);

    stage::ComponentRef<MainBattleUI> m_MainBattleUI;
    SliderMap m_dicslider;
    stage::ComponentRef<BattleHeroCtrl> m_ctrl;
    stage::ComponentRef<BattleHeroCtrl> m_ctrlLiLian;
    stage::ComponentRef<BattleHeroCtrl> m_ctrlSpeed;
    std::int32_t m_nClickSkillIndex = 0;
    std::uint64_t m_nOnlyID = 0;
    // The tournament fight's hero copies that the cards show.
    std::vector<std::shared_ptr<CHero>> m_lstTournHero;
    // The count-down last written and its whole seconds.
    std::string m_countDownText;
    std::int32_t m_nCountDownSeconds = -1;
};
