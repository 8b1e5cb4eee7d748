#pragma once
// The base of every screen controller: the screen's number, its root object
// found by name, the show and hide step (with the opening animation and the
// open-screen list), the widget-event forwarder on buttons, and the press
// handlers that play the standard button sounds. The 18 virtual operations
// keep their slot order.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "Utilites/Core/HubRow.h"

class AllUIDefines;
class EventNotify;
class Logic;

// What the screens ask of the tutorial guide, filled by the guide at
// start-up: its overlay's redraw when another screen shows or hides. An
// empty row redraws nothing. The guide's own controller is the registry's
// eUI_Guide.
struct LogicHubRows {
    HubRow<void()> updateGuideShow{"Logic::LogicHubRows.updateGuideShow"};
};

class Logic {
public:
    // The press handlers a controller hands to the router with its buttons.
    enum class PressSlot { OnBtnPress, OnBtnCloseWindowPress, OnBtnPress_SelectHero };
    // One button of a controller's set-up: its object (may be null: nothing
    // is registered), its click handler and its press slot.
    struct ButtonEvent {
        stage::SceneNode* button = nullptr;
        UIMessageManager::UIMsgClickNotify click;
        PressSlot press = PressSlot::OnBtnPress;
    };

    explicit Logic(eAllUIs uiOp) : m_LogicType(uiOp) {}
    virtual ~Logic();
    Logic(const Logic&) = delete;
    Logic& operator=(const Logic&) = delete;

    // 1: activates the main UI object when it is inactive, then finds the
    // root by name; a missing root goes to the engine's error log.
    virtual void InitLogic(const std::string& strRootName);
    virtual bool LoadedAllGameObject() { return false; }
    virtual bool IsStatic() { return false; }
    virtual bool IsBackGround() { return false; }
    virtual bool IsTweenAlpha() { return true; }
    // 6: the root exists and is active itself.
    virtual bool IsShow();
    virtual bool IsHaveSub() { return false; }
    virtual void ColseSubWidget();
    // 9: the show and hide step; nothing without a root.
    virtual void SetVisible(bool bShow);
    virtual void UnInitLogic() {}
    virtual void UpdateUI(float /*fTime*/, float /*fDTime*/) {}
    // 12 to 18: on press-down the slot's sound; a release plays nothing.
    virtual void OnBtnPress(stage::SceneNode* obj, bool bIsPressDown);
    virtual void OnBtnCloseWindowPress(stage::SceneNode* obj, bool bIsPressDown);
    virtual void OnBtnPress_BuyItem(stage::SceneNode* obj, bool bIsPressDown);
    virtual void OnBtnPress_SellItem(stage::SceneNode* obj, bool bIsPressDown);
    virtual void OnBtnPress_SelectHero(stage::SceneNode* obj, bool bIsPressDown);
    virtual void OnBtnPress_ChickMapIcon(stage::SceneNode* obj, bool bIsPressDown);
    virtual void OnBtnOpenWindowPress(stage::SceneNode* /*obj*/, bool /*bIsPressDown*/) {}

    eAllUIs GetLogicType() const { return m_LogicType; }
    stage::SceneNode* GetRootObj() const { return m_RootObj.Get(); }
    // The root's first cache line asked for ahead of a read (NodeRef::Prefetch).
    void PrefetchRoot() const { m_RootObj.Prefetch(); }
    const std::string& GetRootName() const { return m_strRootName; }

    // Adds an EventNotify to obj when ev is null and obj carries none.
    static void RegisterEventClick(stage::SceneNode* obj, EventNotify* ev);
    // For each button that exists, in order: the forwarder, the click
    // handler, then the press handler bound to its slot (so an override of
    // the slot is what runs).
    void RegisterButtons(const std::vector<ButtonEvent>& buttons);

    // Whether the frame pass calls this screen's UpdateUI (AllUIDefines::Update).
    // A screen is in the pass until it takes itself out; one whose UpdateUI
    // works only while it is shown leaves when it finds itself hidden
    // (StaysInFrame) and comes back in the call that shows it (SetVisible).
    bool HasFrameWork() const { return m_bFrameWork; }

    static LogicHubRows& Hub();
    // The game's registry's controller (AllUIDefines::Find), or null.
    static Logic* FindLogicModule(eAllUIs uiType);
    // The game logic has finished its set-up (AllUIDefines::IsHubInited).
    static bool IsHubInited();

protected:
    stage::NodeRef m_RootObj;
    std::string m_strRootName;
    eAllUIs m_LogicType;
    // For derived controllers: a redraw is pending; the base never reads it.
    bool m_bNeedRef = false;

    // Takes the screen into the frame pass (true) or out of it (false); its
    // registry sees the change at once, a pass under way included.
    void SetFrameWork(bool bHasWork);
    // For an UpdateUI that works only while the screen is shown: true while
    // it is shown; false once hidden, the screen then out of the frame pass
    // until it is shown again.
    bool StaysInFrame();
    // For an UpdateUI that has nothing to do until the game state or the
    // current map changes (GameState::Changes): out of the frame pass until
    // one of them changes, or SetFrameWork(true) or a show brings it back.
    void WaitForGameState();

private:
    friend class AllUIDefines;
    // The registry whose frame pass visits this screen; null for one lent
    // to a registry or made on its own.
    AllUIDefines* m_pFrameOwner = nullptr;
    // The screen's place in its registry's frame pass.
    std::size_t m_nFrameIndex = 0;
    bool m_bFrameWork = true;

    void PlayPressSound(bool bIsPressDown, std::int32_t nSoundID);
    UIMessageManager::UIMsgPress PressHandler(PressSlot slot);
};
