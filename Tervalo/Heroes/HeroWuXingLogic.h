#pragma once
// The comprehension training screen: the selected hero's (HeroData) current
// grade of csv/Hero_WuXing beside the next one, the progress towards the
// next quality, the training material held and needed, and the training
// button, which sends request 15 (HeroWuXingNet). It closes by playing its
// root's animation backward; while the request lock is held it neither
// sends again nor closes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroWuXingUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;

class HeroWuXingLogic : public Logic, public LogicInstance<HeroWuXingLogic, eUI_HeroWuXing> {
public:
    static constexpr std::size_t kRedrawRow = 14;

    HeroWuXingLogic() : Logic(eUI_HeroWuXing) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    HeroWuXingUI* GetUI() const { return m_HeroWuXingUI.Get(); }

    void Refresh();
    void PlayAnim(bool bForward);
    void OpeHeroWuXing();
    void RefreshBtn(bool bIsLock);

    // The shown comprehension: raw / 100 in single precision.
    static float ShowValue(std::int32_t nRaw);
    // The skill-experience text of a shown comprehension w: P(-x) with
    // x = (w - 1) * 0.125 * 100, taken to 2 decimals (ties to even) when
    // bRound.
    static std::string SkillExpText(float w, bool bRound);

private:
    void RefreshCurHeroWuXing(const CHero& hero);
    void RefreshNextHeroWuXIng(const CHero& hero);

    stage::ComponentRef<HeroWuXingUI> m_HeroWuXingUI;
};
