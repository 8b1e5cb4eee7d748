#pragma once
// The static entry point of input: registers the input managers and drives
// the mouse and key managers once a frame, in the frame driver's
// before-update pass, once the tables and resources have loaded.

#include <cstdint>

class InputMgr {
public:
    // "MouseMgr", "KeyMgr" and "GamePointMgr", in this order; always true.
    static bool Init();
    // Nothing before GlobleConfig's tables and resources are in, or while
    // CVexaGlobalCfg.bHeadoffInput is on; always true.
    // Nothing either while no button or key is held or released that a
    // registration could answer (HasInputWork).
    static bool Update(float fTime, float fElsp);
    // Whether this frame's input could fire a mouse registration or a key
    // binding: a key or button held, the left or right button released, or
    // a release binding waiting for its key.
    static bool HasInputWork();
    static bool IsMobile() { return true; }
    // No widget ever holds the focus for the game-flow layer's test.
    static std::int32_t GetUIFocusType() { return 0; }
    // A widget holds the focus; the key manager learns whether the last hit was on the UI.
    static bool IsFocusInUI();
};
