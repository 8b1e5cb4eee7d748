#pragma once
// The rest screen: a short full-screen animation after a paid rest at an
// NPC, which closes the screen by itself when it ends (the roster's
// HeroAnim.CloseSleepCallBack, called by name from the play-animation's
// finish list). Show makes the screen visible too; a root without a
// play-animation closes through the same callback after a set time.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SleepUI.h"

#include "Tervalo/Heroes/HeroAnim.h"

class SleepLogic : public Logic, public LogicInstance<SleepLogic, eUI_Sleep> {
public:
    // The setting of how long a screen without a play-animation stays up.
    static constexpr std::int64_t kDefaultCloseMilliseconds = 2000;
    static constexpr std::string_view kConfigCloseMilliseconds = "Sleep.CloseMilliseconds";

    SleepLogic() : Logic(eUI_Sleep) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    // Counts the timed close down while it runs.
    void UpdateUI(float fTime, float fDTime) override;

    // Shows the screen, enables the root's animation and plays its
    // play-animation forward; without one the timed close starts.
    void Show();

    static std::int64_t CloseMilliseconds();
    // Refuses, logged, a time below 1 ms and keeps the old one.
    static bool SetCloseMilliseconds(std::int64_t nMilliseconds);
    // Takes the value under kConfigCloseMilliseconds when present; false
    // when it is no whole number or is refused.
    static bool SetFromConfig(const std::map<std::string, std::string, std::less<>>& values);
    static void ResetToDefaults();

    SleepUI* GetSleepUI() const { return m_SleepUI.Get(); }
    HeroAnim* GetHeroAnim() const { return m_HeroAnim.Get(); }

private:
    void InitData();

    stage::ComponentRef<SleepUI> m_SleepUI;
    stage::ComponentRef<HeroAnim> m_HeroAnim;
    float m_fCloseLeft = 0.0f;
};
