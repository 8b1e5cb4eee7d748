#pragma once
// The world's mouse, keyboard and joystick input: the mouse-state
// manager's transitions become pointer events at this frame's pick, and
// W, A, S, D move the main role relative to the game's camera. Registered
// once at start-up (RegisterAllInput); without a main role nothing moves.

#include <cstdint>

#include "Stage/input/InputState.h"
#include "Stage/math/Vectors.h"
#include "Tervalo/Input/HotKey.h"
#include "Utilites/Core/InstanceHolder.h"

class MouseState;

class WorldInput : public InstanceHolder<WorldInput> {
public:
    enum eKeyHoldState : std::int32_t { KeyHold = 0, KeyDown = 1, KeyUp = 2 };
    // A keyboard move steps the direction times 3 times 0.5.
    static constexpr float kKeyMoveStep = 1.5f;
    // After a press or a release no hold event comes for this long; then one
    // comes at most this often, and none after a frame gap above 1 s.
    static constexpr float kHoldRepeat = 0.5f;
    static constexpr float kHoldGap = 1.0f;

    // The world's mouse and key bindings, once at start.
    void RegisterAllInput();
    // Dispatches by the registration's handle; false without a main role.
    bool ProcessMouseInput(MouseState& ms, const stage::Vector3& pos, float fZoom, float fTime, float fDTime);
    // Pointer events of the pointer manager at its pick position's x and z.
    bool LeftMouseHold(float fTime, float fDTime);
    bool LeftMouseUp(float fTime, float fDTime);
    bool LeftMouseDown(float fTime, float fDTime);
    bool RightMouseDown(float fTime, float fDTime);
    // The key handlers: W, A, D, S move the main role (its move_state bits),
    // Tab looks for a target, Escape clears both targets, F10 toggles the
    // sound; the other registered keys answer true.
    static bool ProcessKeyboardDown(HotKey& hk, float fTime, float fDTime);
    static bool ProcessKeyboardUp(HotKey& hk, float fTime, float fDTime);
    static bool ProcessKeyboardHold(HotKey& hk, float fTime, float fDTime);
    static void ProcessKeyBoardInputLogic(HotKey& hk, eKeyHoldState eState);
    // The entry points of an on-screen joystick: the key goes through the
    // shared binding `hot`.
    static bool JoystickModel_Down(stage::KeyCode key, float fTime, float fDTime);
    static bool JoystickModel_Hold(stage::KeyCode key, float fTime, float fDTime);
    static bool JoystickModel_Up(stage::KeyCode key, float fTime, float fDTime);
    // A key's bit in CBiology.move_state; 0 for the other keys.
    static std::int32_t MoveBitOfKey(stage::KeyCode key);
    // Tests only: the input timers back to 0.
    static void ResetInputStatics();

    std::uint32_t m_uLeftHold = 0;
    std::uint32_t m_uLeftDown = 0;
    std::uint32_t m_uLeftUp = 0;
    std::uint32_t m_uRightDown = 0;
    static inline float m_fInputValueTime = 0.0f;
    static inline float m_fNextInptuTime = 0.0f;
    static inline HotKey hot{false, false, false, stage::KeyCode::W, eKS_Up};
};
