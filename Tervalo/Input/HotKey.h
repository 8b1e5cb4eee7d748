#pragma once
// One keyboard binding: a key, the left modifiers that must be held with it,
// the key state that fires it and its handlers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Stage/input/InputState.h"
#include "Tervalo/Input/eInputKeyState.h"

class HotKey {
public:
    // (the binding, time, frame delta); the dispatcher ignores the answer.
    using OnKey = std::function<bool(HotKey&, float, float)>;

    HotKey(bool bCtrl, bool bAlt, bool bShift, stage::KeyCode k1, eInputKeyState eIS);
    virtual ~HotKey() = default;

    // The dispatch kind: eKS_Down 1, eKS_Hold 2, eKS_Up 3, anything else 0.
    virtual std::int32_t IsHotKeyType() const;

    // False when a required modifier is not held (Shift, Alt, Ctrl, tested in
    // this order); only the left keys count.
    bool checkCombine() const;
    bool IsHotKeyDown() const;
    bool IsHotKeyHold() const;
    bool IsHotKeyUp() const;
    void KeyEvent(float fTime, float fDTime);
    // Joins the handlers already there; an empty one is ignored.
    void AddKeyEvent(OnKey handler);

    std::string m_strName;
    bool m_bCtrl;
    bool m_bAlt;
    bool m_bShift;
    stage::KeyCode m_Key1;
    eInputKeyState m_eIS;

private:
    std::vector<OnKey> m_KeyEventInvoker;
};
