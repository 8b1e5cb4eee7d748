#include "Tervalo/Input/InputMgr.h"

#include <cstdint>

#include "Stage/input/InputState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

bool InputMgr::Init() {
    SingletonManager& registry = SingletonManager::GetInstance();
    registry.AddSingleton(SingletonName::s_MouseMgr, &MouseStateManager::GetInstance());
    registry.AddSingleton(SingletonName::s_KeyMgr, &HotKeyManager::GetInstance());
    registry.AddSingleton(SingletonName::s_GamePointMgr, &GamePointMgr::GetInstance());
    return true;
}

bool InputMgr::IsFocusInUI() {
    const bool bInUI = GetUIFocusType() != 0;
    HotKeyManager::GetInstance().SetLastHitUI(bInUI);
    return bInUI;
}

bool InputMgr::HasInputWork() {
    const stage::InputState& in = stage::InputState::GetInstance();
    // A mouse registration fires only while a watched button is held or in
    // the frame it comes up; a key binding only while something is held, or
    // at the release of one it watches. Without any of these both managers'
    // passes would change nothing, so neither is walked.
    return in.AnyKey() || in.GetMouseButtonUp(0) || in.GetMouseButtonUp(1) ||
           HotKeyManager::GetInstance().WatchesRelease();
}

namespace {

// The input's serial in the last frame whose input gave neither manager
// work. While it stands the input is the same, nothing is held and no
// release is watched (only the key manager's own pass starts watching one),
// so the answer stands too.
bool g_inputQuietKnown = false;
std::uint64_t g_inputQuietSerial = 0;

}  // namespace

bool InputMgr::Update(float fTime, float fElsp) {
    if (!GlobleConfig::m_bInitCsvOk || !GlobleConfig::m_bInitResOk || CVexaGlobalCfg::bHeadoffInput) return true;
    const std::uint64_t serial = stage::InputState::GetInstance().FrameSerial();
    if (g_inputQuietKnown && g_inputQuietSerial == serial) return true;
    g_inputQuietKnown = !HasInputWork();
    g_inputQuietSerial = serial;
    if (g_inputQuietKnown) return true;
    MouseStateManager::GetInstance().SingletonBeforeUpdate(fTime, fElsp);
    HotKeyManager::GetInstance().SingletonBeforeUpdate(fTime, fElsp);
    return true;
}
