#pragma once
// What the frame driver and the data registration ask of the other parts of
// the game: the input manager and the screen updater of the
// frame passes, the main role of the exit save, and the start-up tables of
// the creature states and the animator. The game
// installs its own answers (GameFrame::SetHost); tests install a recording
// double. This base stands in until then: the input goes to InputMgr, the
// screens and the exit save to UIUpdate, the main role is the one the state
// machine's host knows (GameMain::Host), the creature states and the
// animator's state table are filled (ObjectState.RegisterAllStateFunc,
// AnimatorHasID.Init), the radius goes to the scene manager's quadtree and
// there is no other table to fill, and the story clips' command target is
// the game's SceneAnimationLogicInterface.

#include "Stage/math/Vectors.h"

class GameFrameHost {
public:
    GameFrameHost();
    virtual ~GameFrameHost();
    GameFrameHost(const GameFrameHost&) = delete;
    GameFrameHost& operator=(const GameFrameHost&) = delete;

    // InputMgr.Init: registers the mouse-state manager as "MouseMgr", the
    // hot-key manager as "KeyMgr" and the map-point manager as
    // "GamePointMgr", in this order.
    virtual void InputInit();
    // InputMgr.Update: the mouse and hot-key managers' before-update.
    virtual void InputUpdate(float fTime, float fDTime);
    // HotKeyManager.Destroy and the mouse-state manager's end, at quit.
    virtual void DestroyInputManagers();

    // UIUpdate.Update: the server clock and the screens' refresh.
    virtual void UIUpdate(float fTime, float fDTime);
    // UIUpdate.ExitSave: the exit save of the role's data.
    virtual void ExitSave();

    // GameMain.m_GameMainPlayer exists; the base asks GameMain::Host.
    virtual bool HasMainRole();
    virtual stage::Vector3 MainRolePosition();
    // CMainRole.ChangeMapIDAndPos: where the role stands at exit.
    virtual void ChangeMapIDAndPos(int nMapID, const stage::Vector3& pos);
    // The static main role becomes empty.
    virtual void ClearMainRole();

    // SceneAnimCmdLogic's interface: a new SceneAnimationLogicInterface.
    virtual void InstallSceneAnimationInterface();
    // ObjectState.RegisterAllStateFunc.
    virtual void RegisterAllStateFunc();
    // AnimatorHasID.Init.
    virtual void InitAnimatorIds();
    // Quadtree.fRadius.
    virtual void SetQuadtreeRadius(float fRadius);
};
