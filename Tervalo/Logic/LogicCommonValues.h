#pragma once
// The static switches of LogicCommon with their defaults, written once: a
// fresh LogicCommonValues is the defaults, and LogicCommon::ResetStatics
// assigns one.

struct LogicCommonValues {
    // The error lock: the game stopped after a data or login error.
    bool m_bNotGame = false;
    // Copied from the root script's setting of the same name.
    bool NotExploreMap = true;
    // Feature switches copied from the root script's settings.
    bool m_bOpenRc = false;
    bool m_bOpenCreateGift = false;
    bool m_bOpenSideBarReward = false;
    // The run was started from the hosting platform's side bar; nothing
    // reports that yet.
    bool m_bCheckSideBarReward = false;
    // The once-per-run marks of the check-message and repeat callbacks.
    bool bCalledCheckMsg = false;
    bool m_RepeatbaCalled = false;
    // The background music of the skin.
    int m_skinBgMusic = 0;
    // The alternate skin's background and atlases without the rest of it.
    bool m_bAlwaysSkinAtlas = false;

    bool operator==(const LogicCommonValues&) const = default;
};
