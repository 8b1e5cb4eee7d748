#pragma once
// The mouse-state manager ("MouseMgr" in the registry): watches the two
// mouse buttons and the scroll wheel once a frame (InputMgr.Update runs its
// before-update step) and calls the handlers registered for a button and a
// transition: down once at the press, hold every later frame while held, up
// once at the release. Handles start at 1 and are never reused.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

// One registration: the buttons it watches, the transition that fires it
// and its handlers.
class MouseState {
public:
    // (the registration, pointer position, zoom, time, frame delta).
    using OnMouse = std::function<bool(MouseState&, const stage::Vector3&, float, float, float)>;

    MouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState eMS);

    void SetDebug(std::string strDebug) { m_strDebug = std::move(strDebug); }
    // The transition of this frame (CheckState), and with m_bZoom only in a
    // frame where the wheel moved.
    bool IsMouse(bool bWheelMoved);
    // Advances m_bDown on this frame's buttons and tells whether the
    // registration's transition happened.
    bool CheckState(eInputMouseState eMS);
    // Calls the handlers with the negated zoom.
    void Mouse(const stage::Vector3& pos, float fZoom, float fTime, float fDTime);
    // Calls the handlers as they are; the last answer, false without one.
    bool Invoke(const stage::Vector3& pos, float fZoom, float fTime, float fDTime);
    // Joins the handlers already there; an empty one is ignored.
    void AddMouseEvent(OnMouse handler);
    void ClearMouseEvents() { m_MouseEventInvoker.clear(); }

    std::uint32_t m_uData = 0;
    std::string m_strDebug;
    bool m_bRight;
    bool m_bLeft;
    bool m_bZoom;
    eInputMouseState m_MS;
    // The watched button is held (set at its press, cleared at its release).
    bool m_bDown = false;

private:
    bool Held() const;
    bool Released() const;

    std::vector<OnMouse> m_MouseEventInvoker;
};

class MouseStateManager : public Singleton, public InstanceHolder<MouseStateManager> {
public:
    MouseStateManager() : Singleton(false) {}

    // The new registration's handle; 0, logged "注册鼠标事件失败", when the
    // state is none of hold, down and up (such a registration never fires).
    std::uint32_t AutoRegMouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState eMS,
                                    MouseState::OnMouse handler, std::string strDebug = {});
    void UnRegMouseState(std::uint32_t handle) { m_mapFunMouse.erase(handle); }
    void PassMouseMessage(bool bPass) { m_bPass = bPass; }
    bool IsPass() const { return m_bPass; }
    // Drops every registration.
    void Destroy() { m_mapFunMouse.clear(); }

    // Every registration in handle order is asked whether it fires this
    // frame; each that does is called with the mouse position and the
    // negated wheel value.
    void SingletonBeforeUpdate(float fTime, float fDTime) override;

    const MouseState* Find(std::uint32_t handle) const;
    std::size_t Count() const { return m_mapFunMouse.size(); }
    // Tests only: the handle counter back to 0.
    static void ResetStatics() { ms_nAutoHandle = 0; }

private:
    static inline std::uint32_t ms_nAutoHandle = 0;
    bool m_bPass = false;
    std::map<std::uint32_t, std::shared_ptr<MouseState>> m_mapFunMouse;
    // The frame's walk over the registrations, kept so that it allocates
    // nothing from frame to frame.
    std::vector<std::shared_ptr<MouseState>> m_walk;
};
