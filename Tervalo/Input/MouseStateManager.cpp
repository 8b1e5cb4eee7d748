/*
 * Turns the state of the two mouse buttons and the wheel into down, hold and up calls. Each
 * registration carries its own m_bDown, which IsMouse advances through CheckState, so
 * registrations for the same button do not disturb each other. While m_bPass is set none of them
 * advances, and m_bDown keeps its value until the pass runs again.
 */
#include "Tervalo/Input/MouseStateManager.h"

#include "Stage/input/InputState.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
}  // namespace

MouseState::MouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState eMS)
    : m_bRight(bRight), m_bLeft(bLeft), m_bZoom(bZoom), m_MS(eMS) {}

bool MouseState::Held() const {
    const stage::InputState& in = stage::InputState::GetInstance();
    return (m_bLeft && in.GetMouseButton(kLeftButton)) || (m_bRight && in.GetMouseButton(kRightButton));
}

bool MouseState::Released() const {
    const stage::InputState& in = stage::InputState::GetInstance();
    return (m_bLeft && in.GetMouseButtonUp(kLeftButton)) || (m_bRight && in.GetMouseButtonUp(kRightButton));
}

// Must run once a frame per registration, as it moves m_bDown. A press in frame 1, held in frame 2
// and released in frame 3, answers true to eMS_Down, eMS_Hold and eMS_Up in turn, one frame each.
bool MouseState::CheckState(eInputMouseState eMS) {
    if (m_bDown) {
        // Asked before Released, so a hold registration that watches both buttons goes on while
        // one is released and the other still held.
        if (eMS == eMS_Hold && Held()) return true;
        if (Released()) {
            m_bDown = false;
            return eMS == eMS_Up;
        }
        return false;
    }
    if (Held()) {
        m_bDown = true;
        return eMS == eMS_Down;
    }
    return false;
}

bool MouseState::IsMouse(bool bWheelMoved) {
    // Called before the wheel is looked at: behind a short-circuit on bWheelMoved, a press or
    // release in a frame without wheel movement would be missed.
    const bool bFires = CheckState(m_MS);
    return bFires && (!m_bZoom || bWheelMoved);
}

void MouseState::Mouse(const stage::Vector3& pos, float fZoom, float fTime, float fDTime) {
    Invoke(pos, -fZoom, fTime, fDTime);
}

bool MouseState::Invoke(const stage::Vector3& pos, float fZoom, float fTime, float fDTime) {
    bool bResult = false;
    // A handler may add one; iterate over a copy.
    const std::vector<OnMouse> handlers = m_MouseEventInvoker;
    for (const OnMouse& handler : handlers) bResult = handler(*this, pos, fZoom, fTime, fDTime);
    return bResult;
}

void MouseState::AddMouseEvent(OnMouse handler) {
    if (handler) m_MouseEventInvoker.push_back(std::move(handler));
}

std::uint32_t MouseStateManager::AutoRegMouseState(bool bLeft, bool bRight, bool bZoom, eInputMouseState eMS,
                                                   MouseState::OnMouse handler, std::string strDebug) {
    if (eMS != eMS_Hold && eMS != eMS_Down && eMS != eMS_Up) {
        DebugCustom::LogError("注册鼠标事件失败");
        return 0;
    }
    auto state = std::make_shared<MouseState>(bLeft, bRight, bZoom, eMS);
    state->AddMouseEvent(std::move(handler));
    state->SetDebug(std::move(strDebug));
    ++ms_nAutoHandle;
    // Lets one handler shared by several registrations tell which of them fired.
    state->m_uData = ms_nAutoHandle;
    m_mapFunMouse[ms_nAutoHandle] = std::move(state);
    return ms_nAutoHandle;
}

const MouseState* MouseStateManager::Find(std::uint32_t handle) const {
    const auto it = m_mapFunMouse.find(handle);
    return it == m_mapFunMouse.end() ? nullptr : it->second.get();
}

void MouseStateManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    if (m_bPass) return;
    const stage::InputState& in = stage::InputState::GetInstance();
    // The "Mouse ScrollWheel" axis.
    const float fWheel = in.MouseScrollDelta().y;
    const stage::Vector3 pos = in.MousePosition();
    // A handler may register or drop one: walk a snapshot, keeping each
    // alive, in the kept buffer (taken out while it is walked, so that a
    // nested walk has its own).
    std::vector<std::shared_ptr<MouseState>> states = std::move(m_walk);
    states.clear();
    for (const auto& entry : m_mapFunMouse) states.push_back(entry.second);
    for (const std::shared_ptr<MouseState>& state : states) {
        // A registration dropped by an earlier handler in this walk is still asked, and one added
        // waits for the next frame. The wheel is negated here, so Invoke is called directly; Mouse
        // would turn the sign back.
        if (state->IsMouse(fWheel != 0.0f)) state->Invoke(pos, -fWheel, fTime, fDTime);
    }
    // Releases the references but keeps the capacity, so a dropped registration is not held alive
    // until the next frame.
    states.clear();
    m_walk = std::move(states);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kMouseStateManagerStandingReset = ResetRegistry::Standing(&MouseStateManager::ResetStatics);
