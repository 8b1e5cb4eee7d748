/*
 * Tests one key binding against the current input and calls its handlers in the order they were
 * added. Each of the three state tests joins the key's own state with checkCombine; KeyEvent tests
 * nothing itself, so the caller first asks the test that fits IsHotKeyType.
 */
#include "Tervalo/Input/HotKey.h"

HotKey::HotKey(bool bCtrl, bool bAlt, bool bShift, stage::KeyCode k1, eInputKeyState eIS)
    : m_bCtrl(bCtrl), m_bAlt(bAlt), m_bShift(bShift), m_Key1(k1), m_eIS(eIS) {}

std::int32_t HotKey::IsHotKeyType() const {
    switch (m_eIS) {
        case eKS_Down: return 1;
        case eKS_Hold: return 2;
        case eKS_Up: return 3;
        default: return 0;
    }
}

bool HotKey::checkCombine() const {
    const stage::InputState& input = stage::InputState::GetInstance();
    if (m_bShift && !input.GetKey(stage::KeyCode::LeftShift)) return false;
    if (m_bAlt && !input.GetKey(stage::KeyCode::LeftAlt)) return false;
    if (m_bCtrl && !input.GetKey(stage::KeyCode::LeftControl)) return false;
    return true;
}

bool HotKey::IsHotKeyDown() const { return stage::InputState::GetInstance().GetKeyDown(m_Key1) && checkCombine(); }
bool HotKey::IsHotKeyHold() const { return stage::InputState::GetInstance().GetKey(m_Key1) && checkCombine(); }
bool HotKey::IsHotKeyUp() const { return stage::InputState::GetInstance().GetKeyUp(m_Key1) && checkCombine(); }

void HotKey::KeyEvent(float fTime, float fDTime) {
    // By index: a handler may add another handler to this binding.
    for (std::size_t i = 0; i < m_KeyEventInvoker.size(); ++i) {
        // A copy, because a handler that adds another can make the vector reallocate, which would
        // destroy the function object while it is still running.
        OnKey handler = m_KeyEventInvoker[i];
        handler(*this, fTime, fDTime);
    }
}

void HotKey::AddKeyEvent(OnKey handler) {
    if (handler) m_KeyEventInvoker.push_back(std::move(handler));
}
