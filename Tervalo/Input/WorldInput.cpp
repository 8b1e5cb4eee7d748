/*
 * Connects the mouse and key registrations to the player's role. Mouse transitions become scene
 * events at the last picked ground position; the W, A, S and D keys set bits in the role's
 * move_state, from which a step relative to the camera is worked out. RegisterAllInput has to run
 * before mouse input is answered, because ProcessMouseInput recognises a registration by the
 * handles stored there. The joystick methods feed the same keyboard handlers through one shared
 * HotKey.
 */
#include "Tervalo/Input/WorldInput.h"

#include <array>
#include <memory>

#include "HaldenEngine/Scene/MathEx.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/input/InputState.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/math/Rotation.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace {

using stage::KeyCode;

// The back-quote key, by its character like every printable key.
constexpr KeyCode kBackQuote = static_cast<KeyCode>('`');

// The name just ends up in HotKey::m_strName; dispatch goes by key and state, so an empty name
// does no harm.
struct KeyRow {
    KeyCode key;
    eInputKeyState state;
    const char* name;
};

// The world's key bindings in their order of registration; the handler
// follows from the state.
constexpr std::array kKeyRows{
    KeyRow{KeyCode::W, eKS_Down, ""},        KeyRow{KeyCode::A, eKS_Down, "A_D"},
    KeyRow{KeyCode::D, eKS_Down, "D_D"},     KeyRow{KeyCode::S, eKS_Down, "S_D"},
    KeyRow{KeyCode::W, eKS_Up, "W_U"},       KeyRow{KeyCode::A, eKS_Up, "A_U"},
    KeyRow{KeyCode::D, eKS_Up, "D_U"},       KeyRow{KeyCode::S, eKS_Up, "S_U"},
    KeyRow{KeyCode::W, eKS_Hold, "W_H"},     KeyRow{KeyCode::D, eKS_Hold, "D_H"},
    KeyRow{KeyCode::S, eKS_Hold, "S_H"},     KeyRow{KeyCode::A, eKS_Hold, "A_H"},
    KeyRow{KeyCode::Alpha1, eKS_Down, "1_D"}, KeyRow{KeyCode::Alpha2, eKS_Down, "2_D"},
    KeyRow{KeyCode::Alpha3, eKS_Down, "3_D"}, KeyRow{KeyCode::Alpha4, eKS_Down, "4_D"},
    KeyRow{KeyCode::Alpha5, eKS_Down, "5_D"}, KeyRow{KeyCode::Alpha6, eKS_Down, "6_D"},
    KeyRow{KeyCode::Alpha7, eKS_Down, "7_D"}, KeyRow{KeyCode::Alpha8, eKS_Down, "8_D"},
    KeyRow{KeyCode::Alpha9, eKS_Down, "9_D"}, KeyRow{KeyCode::Return, eKS_Down, "Return_D"},
    KeyRow{KeyCode::B, eKS_Down, "B"},       KeyRow{KeyCode::C, eKS_Down, "C"},
    KeyRow{KeyCode::E, eKS_Down, "E"},       KeyRow{KeyCode::F, eKS_Down, "F"},
    KeyRow{KeyCode::G, eKS_Down, "G"},       KeyRow{KeyCode::H, eKS_Down, "H"},
    KeyRow{KeyCode::I, eKS_Down, "I"},       KeyRow{KeyCode::J, eKS_Down, "J"},
    KeyRow{KeyCode::K, eKS_Down, "K"},       KeyRow{KeyCode::L, eKS_Down, "L"},
    KeyRow{KeyCode::M, eKS_Down, "M"},       KeyRow{KeyCode::N, eKS_Down, "N"},
    KeyRow{KeyCode::O, eKS_Down, "O"},       KeyRow{KeyCode::P, eKS_Down, "P"},
    KeyRow{KeyCode::Q, eKS_Down, "Q"},       KeyRow{KeyCode::R, eKS_Down, "R"},
    KeyRow{KeyCode::T, eKS_Down, "T"},       KeyRow{KeyCode::U, eKS_Down, "U"},
    KeyRow{KeyCode::V, eKS_Down, "V"},       KeyRow{KeyCode::X, eKS_Down, "X"},
    KeyRow{KeyCode::Y, eKS_Down, "Y"},       KeyRow{KeyCode::Z, eKS_Down, "Z"},
    KeyRow{KeyCode::F2, eKS_Down, "F2"},     KeyRow{KeyCode::F4, eKS_Down, "F4"},
    KeyRow{KeyCode::F6, eKS_Down, "F6"},     KeyRow{KeyCode::F9, eKS_Down, "F9"},
    KeyRow{KeyCode::F10, eKS_Down, "F10"},   KeyRow{KeyCode::F12, eKS_Down, "F12"},
    KeyRow{KeyCode::Tab, eKS_Down, "Tab"},   KeyRow{KeyCode::Space, eKS_Down, "Space"},
    KeyRow{KeyCode::Escape, eKS_Down, "Esc"}, KeyRow{kBackQuote, eKS_Down, "BackQuote"},
};

// Keeps typing from steering the role. The down and hold handlers ask this, the up handler does
// not.
bool TextInputHasFocus() { return stage::TextField::Focused() != nullptr; }

// Drops the height and scales to length 1; the result's y holds the world's z. For example (3, 7,
// 4) becomes (0.6, 0.8).
stage::Vector2 Ground(const stage::Vector3& v) { return stage::vec::Normalized(stage::Vector2(v.x, v.z)); }

// Half-way between two ground directions: the slerp at 0.5 between the
// rotations looking along them, applied to the forward axis.
stage::Vector2 HalfWay(const stage::Vector2& a, const stage::Vector2& b) {
    const stage::Rotation ra = MathEx::CalDirection(a.x, a.y, 0.0f, 0.0f);
    const stage::Rotation rb = MathEx::CalDirection(b.x, b.y, 0.0f, 0.0f);
    // Ground is applied again to get back to two unit components: half-way between (0, 1) and (1,
    // 0) comes out near (0.71, 0.71).
    return Ground(stage::Rotation::Slerp(ra, rb, 0.5f) * stage::vec::Forward);
}

void SetMoveBits(CBiology& role, std::int32_t bits) { role.move_state = static_cast<eMoveStateType>(bits); }

// Where the pointer's last pick met the ground.
const stage::Vector3& PickPos() { return GamePointMgr::GetInstance().CurPickResult().CurPickPos; }

// Asked anew by each handler instead of being stored, so a missing or replaced master is noticed;
// the returned pointer also keeps the role alive while the handler works.
std::shared_ptr<CMainRole> InputRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

// Meant to run once for a given filling of the managers. Neither looks for duplicates, so a second
// run would call the key handlers twice per press, while the stored mouse handles would match just
// the newer set.
void WorldInput::RegisterAllInput() {
    MouseStateManager& mouse = MouseStateManager::GetInstance();
    // Captures nothing and looks up the instance at each call, so no registration holds a pointer
    // to this object.
    const MouseState::OnMouse handler = [](MouseState& ms, const stage::Vector3& pos, float fZoom, float fTime,
                                           float fDTime) {
        return WorldInput::GetInstance().ProcessMouseInput(ms, pos, fZoom, fTime, fDTime);
    };
    m_uLeftUp = mouse.AutoRegMouseState(true, false, false, eMS_Up, handler);
    m_uLeftHold = mouse.AutoRegMouseState(true, false, false, eMS_Hold, handler);
    m_uLeftDown = mouse.AutoRegMouseState(true, false, false, eMS_Down, handler);
    m_uRightDown = mouse.AutoRegMouseState(false, true, false, eMS_Down, handler);

    HotKeyManager& keys = HotKeyManager::GetInstance();
    for (const KeyRow& row : kKeyRows) {
        HotKey::OnKey onKey = row.state == eKS_Up     ? HotKey::OnKey(&WorldInput::ProcessKeyboardUp)
                              : row.state == eKS_Hold ? HotKey::OnKey(&WorldInput::ProcessKeyboardHold)
                                                      : HotKey::OnKey(&WorldInput::ProcessKeyboardDown);
        // The three false flags mean that no modifier is required, not that none may be held: Ctrl
        // with W still moves. Row order becomes handle order, and so the order in which the key
        // pass walks the bindings.
        keys.AutoRegHotKey(false, false, false, row.key, row.state, std::move(onKey), row.name);
    }
}

// The pointer position and zoom are ignored; the events use the picked ground point instead. A
// handle that matches none of the four answers false.
bool WorldInput::ProcessMouseInput(MouseState& ms, const stage::Vector3&, float, float fTime, float fDTime) {
    if (!InputRole()) return false;
    if (ms.m_uData == m_uLeftHold) return LeftMouseHold(fTime, fDTime);
    if (ms.m_uData == m_uLeftUp) return LeftMouseUp(fTime, fDTime);
    if (ms.m_uData == m_uRightDown) return RightMouseDown(fTime, fDTime);
    if (ms.m_uData == m_uLeftDown) return LeftMouseDown(fTime, fDTime);
    return false;
}

bool WorldInput::LeftMouseDown(float fTime, float fDTime) {
    GamePointMgr::GetInstance().InjectSceneMouseEvent(PickPos().x, PickPos().z,
                                                      eLeft, eMS_Down, fTime, fDTime);
    // Both times start one kHoldRepeat after the press, so a short click sends no hold event.
    m_fInputValueTime = m_fNextInptuTime = fTime + kHoldRepeat;
    return true;
}

bool WorldInput::LeftMouseUp(float fTime, float fDTime) {
    GamePointMgr::GetInstance().InjectSceneMouseEvent(PickPos().x, PickPos().z,
                                                      eLeft, eMS_Up, fTime, fDTime);
    m_fInputValueTime = m_fNextInptuTime = fTime + kHoldRepeat;
    return true;
}

bool WorldInput::RightMouseDown(float fTime, float fDTime) {
    GamePointMgr::GetInstance().InjectSceneMouseEvent(PickPos().x, PickPos().z,
                                                      eRight, eMS_Down, fTime, fDTime);
    return true;
}

bool WorldInput::LeftMouseHold(float fTime, float fDTime) {
    if (fTime < m_fNextInptuTime) return false;
    // Repeats the hold event at intervals while m_fNextInptuTime keeps marking the end of the
    // first delay. Were kHoldRepeat 0.2, a press at 10.0 would set both times to 10.2; a frame at
    // 10.21, if within kHoldGap, sends an event and moves m_fInputValueTime to 10.41, and a frame
    // at 10.3 sends nothing but still answers true.
    if (m_fInputValueTime < fTime && fTime < m_fInputValueTime + kHoldGap) {
        GamePointMgr::GetInstance().InjectSceneMouseEvent(PickPos().x, PickPos().z, eLeft, eMS_Hold, fTime,
                                                          fDTime);
        m_fInputValueTime = fTime + kHoldRepeat;
    }
    return true;
}

// Callers count on eMST_None being 0: it makes the test in ProcessKeyboardDown fail for other keys
// and leaves move_state unchanged when it is combined in.
std::int32_t WorldInput::MoveBitOfKey(stage::KeyCode key) {
    switch (key) {
        case KeyCode::W: return eMST_Up;
        case KeyCode::A: return eMST_Left;
        case KeyCode::D: return eMST_Right;
        case KeyCode::S: return eMST_Down;
        default: return eMST_None;
    }
}

bool WorldInput::ProcessKeyboardDown(HotKey& hk, float, float) {
    const std::shared_ptr<CBiology> role = InputRole();
    if (!role || TextInputHasFocus()) return false;
    if (const std::int32_t bit = MoveBitOfKey(hk.m_Key1)) {
        // The bit has to be in place before the logic runs, which reads the direction from
        // move_state and not from the key.
        SetMoveBits(*role, role->move_state | bit);
        ProcessKeyBoardInputLogic(hk, KeyDown);
        return true;
    }
    switch (hk.m_Key1) {
        case KeyCode::Tab: role->FindTarget(); break;
        case KeyCode::Escape:
            role->SetTarget(nullptr);
            // The target is kept in two places, in the role and in GamePointMgr, so both are
            // cleared together.
            GamePointMgr::GetInstance().s_TargetBiology(nullptr);
            break;
        case KeyCode::F10: {
            SoundManager& sound = SoundManager::GetInstance();
            sound.SetSoundSwitch(!sound.IsCloseMusic());
            break;
        }
        default: break;
    }
    return true;
}

bool WorldInput::ProcessKeyboardHold(HotKey& hk, float, float) {
    const std::shared_ptr<CBiology> role = InputRole();
    if (!role || TextInputHasFocus()) return false;
    // Sets the bit again on each call, because the logic may have reset move_state to none, and a
    // press made while a text field had the focus never set it.
    SetMoveBits(*role, role->move_state | MoveBitOfKey(hk.m_Key1));
    ProcessKeyBoardInputLogic(hk, KeyHold);
    return true;
}

// Works even while a text field has the focus; otherwise a key let go during typing would leave
// its bit behind. With W and A held the state is 3, and releasing W leaves 2, so the next hold of
// A goes left.
bool WorldInput::ProcessKeyboardUp(HotKey& hk, float, float) {
    const std::shared_ptr<CBiology> role = InputRole();
    if (!role) return false;
    SetMoveBits(*role, role->move_state & ~MoveBitOfKey(hk.m_Key1));
    return true;
}

// Turns the whole of move_state into one target point and sends the role there. The binding itself
// is not looked at, so with two move keys held each of their calls works on the combined state.
void WorldInput::ProcessKeyBoardInputLogic(HotKey&, eKeyHoldState eState) {
    const std::shared_ptr<CBiology> role = InputRole();
    if (!role || role->InUnContorl() || role->move_state == eMST_None) return;
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    // Without a camera there is no forward direction to steer by. This exit comes before
    // SetTarget, so the role keeps its target.
    if (camera == nullptr || camera->Node() == nullptr) return;
    const stage::Vector2 forward = Ground(camera->Node()->GetPlacement().Forward());
    const stage::Vector2 right = Ground(camera->Node()->GetPlacement().Right());
    role->SetTarget(nullptr);

    const auto* mainRole = dynamic_cast<const CMainRole*>(role.get());
    // True for hold calls alone: a fresh press still orders a move during a locked attack.
    const bool bLockedHold = eState == KeyHold && mainRole != nullptr && mainRole->IsLockedAttack();
    stage::Vector2 dir(0.0f);
    std::int32_t nDir = 0;
    // The labels are sums of the move bits: 1 forward, 2 left, 4 right, 8 back. Thus 10 is back
    // and left, and 5 is forward and right. nDir numbers the eight directions for MoveToPos, so a
    // new case needs both values.
    switch (static_cast<std::int32_t>(role->move_state)) {
        case 1: dir = forward; nDir = 0; break;
        case 8: dir = -forward; nDir = 1; break;
        case 2: dir = -right; nDir = 2; break;
        case 4: dir = right; nDir = 3; break;
        case 3: dir = HalfWay(forward, -right); nDir = 4; break;
        case 10: dir = HalfWay(-forward, -right); nDir = 5; break;
        case 12: dir = HalfWay(-forward, right); nDir = 6; break;
        case 5: dir = HalfWay(forward, right); nDir = 7; break;
        default:
            // Opposite keys together, or three or four keys.
            if (!bLockedHold) role->move_state = eMST_None;
            // Going on would use a zero dir and order the role to the spot where it already
            // stands.
            return;
    }
    // dir has length 1 on diagonals too, so each step is equally long. Its y is added to the
    // world's z: were kKeyMoveStep 5, a role at x 10, z 20 with dir (0.6, 0.8) would be sent to x
    // 13, z 24.
    const stage::Vector2 step = dir * kKeyMoveStep;
    const stage::Vector3 pos = role->GetPos();
    const float x = pos.x + step.x;
    const float z = pos.z + step.y;
    role->UpdateMoveToPos(stage::Vector3(x, 0.0f, z), 1.0f);
    // In a locked hold the new point has been passed to UpdateMoveToPos, but no move is ordered.
    if (bLockedHold) return;
    role->MoveToPos(x, z, eCM_keyboard, nDir, nullptr, false);
}

// Only the key of the shared binding is set, as the keyboard handlers read nothing else from it.
// The call bypasses HotKeyManager, so PassKeyMessage does not hold it back.
bool WorldInput::JoystickModel_Down(stage::KeyCode key, float fTime, float fDTime) {
    hot.m_Key1 = key;
    return ProcessKeyboardDown(hot, fTime, fDTime);
}

bool WorldInput::JoystickModel_Hold(stage::KeyCode key, float fTime, float fDTime) {
    hot.m_Key1 = key;
    return ProcessKeyboardHold(hot, fTime, fDTime);
}

// The caller has to report the release, since this is what takes the key's bit out of move_state
// again.
bool WorldInput::JoystickModel_Up(stage::KeyCode key, float fTime, float fDTime) {
    hot.m_Key1 = key;
    return ProcessKeyboardUp(hot, fTime, fDTime);
}

// Resets the hold timing and the joystick's key, but leaves the stored mouse handles alone, so
// existing registrations are still recognised.
void WorldInput::ResetInputStatics() {
    m_fInputValueTime = 0.0f;
    m_fNextInptuTime = 0.0f;
    hot.m_Key1 = KeyCode::W;
}
