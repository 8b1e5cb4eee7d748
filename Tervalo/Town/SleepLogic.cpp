/*
 * Runs a rest screen that closes itself. InitLogic attaches a HeroAnim to the root and enters its
 * close callback in the finish list of the root's play-animation. Show then either plays that
 * animation or, when it is absent or does not start, sets m_fCloseLeft and lets UpdateUI count it
 * down to the same callback. Hiding the screen also ends a running countdown.
 */
#include "Tervalo/Town/SleepLogic.h"

#include "Stage/scene/NodeRef.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/UiMethodCall.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/UI/LogicView.h"
#include "Utilites/Config/WholeNumberSetting.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

WholeNumberSetting& CloseSetting() {
    // Made on first use, so static initialisation elsewhere can already reach it.
    static WholeNumberSetting close("SleepLogic", SleepLogic::kConfigCloseMilliseconds, "a rest screen close time",
                                    SleepLogic::kDefaultCloseMilliseconds);
    return close;
}

}  // namespace

void SleepLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void SleepLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_SleepUI = LogicView::Attach<SleepUI>(*this);
    m_HeroAnim = stage::ComponentRef<HeroAnim>(root->AddComponent<HeroAnim>());
    if (auto* play = root->GetComponent<stage::PlayAnimationTrigger>()) {
        // The finish call targets the root by node and method name, so HeroAnim has to sit on that
        // same node.
        play->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kCloseSleepCallBack);
    }
}

void SleepLogic::SetVisible(bool bVisable) {
    // Zeroing the time here makes the next UpdateUI stop the frame pass instead of closing a
    // screen shown later.
    if (!bVisable) m_fCloseLeft = 0.0f;
    Logic::SetVisible(bVisable);
}

void SleepLogic::Show() {
    SetVisible(true);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    if (auto* anim = root->GetComponent<stage::WidgetAnimation>()) anim->SetEnabled(true);
    auto* play = root->GetComponent<stage::PlayAnimationTrigger>();
    if (play == nullptr || !play->PlayForward()) {
        // The cast comes before the division to keep fractions: 1500 ms gives 1.5 s, not 1.
        m_fCloseLeft = static_cast<float>(CloseMilliseconds()) / 1000.0f;
        // The close counts down in the frame pass.
        SetFrameWork(true);
    }
}

void SleepLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (m_fCloseLeft <= 0.0f) {
        SetFrameWork(false);
        return;
    }
    m_fCloseLeft -= fDTime;
    if (m_fCloseLeft > 0.0f) return;
    // Set before the callback runs, so a Show called from inside it keeps its own new time.
    m_fCloseLeft = 0.0f;
    if (HeroAnim* anim = GetHeroAnim()) {
        anim->CloseSleepCallBack();
    } else {
        SetVisible(false);
    }
}

std::int64_t SleepLogic::CloseMilliseconds() { return CloseSetting().Get(); }

bool SleepLogic::SetCloseMilliseconds(std::int64_t nMilliseconds) { return CloseSetting().Set(nMilliseconds); }

bool SleepLogic::SetFromConfig(const std::map<std::string, std::string, std::less<>>& values) {
    return CloseSetting().SetFromConfig(values);
}

void SleepLogic::ResetToDefaults() { CloseSetting().ResetToDefault(); }

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kSleepLogicStandingReset = ResetRegistry::Standing(&SleepLogic::ResetToDefaults);
