#pragma once
// The exploration burst tip, screen 37: when the main role's walking has
// triggered a burst and stopped the role, the tip plays its start animation
// on the next frame and, once it ends, starts a fight against a random
// monster of the current map's highest level.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/BoomBirthTipsUI.h"

class BoomBirthTipsLogic : public Logic, public LogicInstance<BoomBirthTipsLogic, eUI_BoomBirthTips> {
public:
    // The burst's fight: no monster id, boss or tower boss, NPC 0 of type 3,
    // no task monster, map point 0.
    static constexpr std::int32_t kBurstNpcType = 3;

    BoomBirthTipsLogic() : Logic(eUI_BoomBirthTips) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool b) override;
    void UpdateUI(float fTime, float fDTime) override;
    // The main role stopped for a burst: the next pass shows the tip.
    static void WakeForBurst();
    void SetTweenInfo(bool bStart);
    void DoneBoom();

    BoomBirthTipsUI* GetUI() const { return m_BoomBirthTipsUI.Get(); }

private:
    stage::ComponentRef<BoomBirthTipsUI> m_BoomBirthTipsUI;
};
