/*
 * Finds a screen's root object, shows and hides it, and connects its buttons to click handlers and
 * press sounds. InitLogic has to run first: it fills the root reference the rest works on, and
 * without a root SetVisible does nothing and IsShow answers false. SetVisible keeps the
 * open-screen list, the guide's overlay and the frame pass in step with the root. The frame-work
 * flag changes through SetFrameWork, which passes each real change on to the owning registry.
 */
#include "Tervalo/UI/Logic.h"

#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Rows of the sound table (eSound_DescType) the press slots play.
enum PressSound : std::int32_t {
    eDescType_GuanBiChuangKou = 6,
    eDescType_DianJiAnNiu = 7,
    eDescType_Chushou = 8,
    eDescType_GouMai = 9,
    eDescType_XuanZeYingXiong = 10,
    eDescType_DianJiDiTu = 12,
};

}  // namespace

// A controller that goes takes every cached GetInstance answer with it, so
// none is ever a controller that is gone.
Logic::~Logic() { LogicInstanceCaches::ResetCaches(); }

LogicHubRows& Logic::Hub() {
    return ResetRegistry::StandingValue<LogicHubRows>();
}

Logic* Logic::FindLogicModule(eAllUIs uiType) { return AllUIDefines::Find(uiType); }

bool Logic::IsHubInited() { return AllUIDefines::IsHubInited(); }

void Logic::InitLogic(const std::string& strRootName) {
    if (stage::SceneNode* mainUI = GameData::GetInstance().GetGameMainUI(); mainUI && !mainUI->ActiveSelf()) {
        mainUI->SetActive(true);
    }
    // The name is kept even when the search below fails, so GetRootName still tells which root was
    // asked for.
    m_strRootName = strRootName;
    m_RootObj = stage::NodeRef(stage::World::GetInstance().Find(strRootName));
    if (!m_RootObj) {
        // Always written, whatever the DebugCustom switches say.
        stage::LogSink::Write(stage::LogLevel::Error,
                              "Did not find the root of the UI：" + strRootName + " != " + AllUIsName(m_LogicType));
    }
}

bool Logic::IsShow() {
    const stage::SceneNode* root = m_RootObj.Get();
    return root != nullptr && root->ActiveSelf();
}

// Closes nothing: reaching this base version means a controller with sub-windows lacks its own
// override, and the log line says so.
void Logic::ColseSubWidget() { DebugCustom::LogError("有子窗口必须继承这个方法"); }

void Logic::SetFrameWork(bool bHasWork) {
    // An unchanged value stops here, so the owner hears of real changes only. The flag is written
    // before the call because the owner may read it through HasFrameWork.
    if (m_bFrameWork == bHasWork) return;
    m_bFrameWork = bHasWork;
    if (m_pFrameOwner != nullptr) m_pFrameOwner->FrameWorkChanged(*this);
}

// The screen leaves the pass before the owner is asked to wait. With no owner nothing watches the
// game state, and only SetFrameWork(true) or a show brings the flag back.
void Logic::WaitForGameState() {
    SetFrameWork(false);
    if (m_pFrameOwner != nullptr) m_pFrameOwner->WaitForGameState(*this);
}

bool Logic::StaysInFrame() {
    // IsShow is virtual, so a controller with its own idea of being shown also decides here.
    if (IsShow()) return true;
    SetFrameWork(false);
    return false;
}

void Logic::SetVisible(bool bShow) {
    stage::SceneNode* root = m_RootObj.Get();
    if (root == nullptr) return;
    // A shown screen's UpdateUI runs from this frame's pass on, if it is
    // still to come.
    if (bShow) SetFrameWork(true);
    if (bShow) {
        // A root scaled to exactly 0 on x would be active yet invisible, so it gets scale 1 on all
        // axes. Any other scale, 0.5 for example, is left as it is.
        if (root->GetPlacement().LocalScale().x == 0.0f) root->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
        GameUIManager::GetInstance().OpenUI(this);
    } else {
        GameUIManager::GetInstance().CloseUI(this);
    }
    // The guide's overlay is redrawn for the other screens' changes; the guide's own show or hide
    // is left out by the comparison with this.
    if (Logic* guide = FindLogicModule(eUI_Guide); guide != nullptr && guide != this) {
        if (const LogicHubRows& rows = Hub(); rows.updateGuideShow) rows.updateGuideShow();
    }
    // The opening animation needs a finished set-up and both components on the root. A hide, or a
    // root lacking either component, falls through to the plain SetActive at the end.
    if (bShow && IsHubInited()) {
        auto* animation = root->GetComponent<stage::WidgetAnimation>();
        auto* trigger = root->GetComponent<stage::PlayAnimationTrigger>();
        if (animation != nullptr && trigger != nullptr) {
            root->SetActive(true);
            animation->SetEnabled(true);
            trigger->Play(true);
            // The root is already active on this path, so the plain switch below is skipped.
            return;
        }
    }
    root->SetActive(bShow);
}

void Logic::PlayPressSound(bool bIsPressDown, std::int32_t nSoundID) {
    if (bIsPressDown) GameSound::PlaySound(nSoundID, ResourceLoadedCallBack(), false, 1.0f);
}

void Logic::OnBtnPress(stage::SceneNode*, bool down) { PlayPressSound(down, eDescType_DianJiAnNiu); }
void Logic::OnBtnCloseWindowPress(stage::SceneNode*, bool down) { PlayPressSound(down, eDescType_GuanBiChuangKou); }
void Logic::OnBtnPress_BuyItem(stage::SceneNode*, bool down) { PlayPressSound(down, eDescType_GouMai); }
void Logic::OnBtnPress_SellItem(stage::SceneNode*, bool down) { PlayPressSound(down, eDescType_Chushou); }
void Logic::OnBtnPress_SelectHero(stage::SceneNode*, bool down) { PlayPressSound(down, eDescType_XuanZeYingXiong); }
void Logic::OnBtnPress_ChickMapIcon(stage::SceneNode*, bool down) { PlayPressSound(down, eDescType_DianJiDiTu); }

void Logic::RegisterEventClick(stage::SceneNode* obj, EventNotify* ev) {
    // A non-null ev is taken as the forwarder already being there, and obj is then not searched.
    if (obj == nullptr || ev != nullptr || obj->GetComponent<EventNotify>() != nullptr) return;
    obj->AddComponent<EventNotify>();
}

// The handlers capture this, so the controller has to live as long as the router may call them.
UIMessageManager::UIMsgPress Logic::PressHandler(PressSlot slot) {
    switch (slot) {
        case PressSlot::OnBtnCloseWindowPress:
            return [this](stage::SceneNode* obj, bool down) { OnBtnCloseWindowPress(obj, down); };
        case PressSlot::OnBtnPress_SelectHero:
            return [this](stage::SceneNode* obj, bool down) { OnBtnPress_SelectHero(obj, down); };
        // The plain slot shares the final return, which also catches a value outside the enum.
        case PressSlot::OnBtnPress: break;
    }
    return [this](stage::SceneNode* obj, bool down) { OnBtnPress(obj, down); };
}

void Logic::RegisterButtons(const std::vector<ButtonEvent>& buttons) {
    UIMessageManager& router = UIMessageManager::GetInstance();
    for (const ButtonEvent& b : buttons) {
        if (b.button == nullptr) continue;
        // The lookup lets a button that is registered twice keep its one forwarder.
        RegisterEventClick(b.button, b.button->GetComponent<EventNotify>());
        router.AddClickNotify(b.button, b.click);
        router.AddPressNotify(b.button, PressHandler(b.press));
    }
}
