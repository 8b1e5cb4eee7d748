#pragma once
// The achievement screen: the claimable and unfinished tiers of
// AchievementData as cells reused by position, each with its count, bar,
// rewards and claim button. Closing releases the shared request lock and
// returns to the main screen. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/AchievementUI.h"

class HeroAnim;

class AchievementLogic : public Logic, public LogicInstance<AchievementLogic, eUI_Achievement> {
public:
    // The row of the dirty-screen refresh.
    static constexpr std::size_t kRedrawRow = 9;

    AchievementLogic() : Logic(eUI_Achievement) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void Refeash(bool bReset);
    void CheckPos() {}
    void ResetShowInfo() {}
    void PlayAchievementAnim(bool bForward);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    AchievementUI* GetAchievementUI() const { return m_AchievementUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstAchieveObj; }

private:
    void InitHeroAnim();

    stage::ComponentRef<AchievementUI> m_AchievementUI;
    std::vector<stage::NodeRef> m_lstAchieveObj;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
};
