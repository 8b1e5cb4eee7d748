#pragma once
// The minors' play-time rules: their one switch, on until the server's
// verification parameters say otherwise, and the two checks built on it.

#include "Utilites/Core/InstanceHolder.h"

class FCMData : public InstanceHolder<FCMData> {
public:
    static FCMData& Instance() { return GetInstance(); }

    bool OpenFCM() const { return m_bOpenFCM; }
    void OpenFCM(bool bOpen) { m_bOpenFCM = bOpen; }

    // True, after the minors' box, while the switch is on and the main role
    // is a minor (the recharge screen and the shop stay shut).
    bool CheckYoung() const;
    // Under the development money switch, or once the save holds a player id.
    static bool CheckOldPlayer();
    // The server's verification parameters (control message 2720), which
    // set the switch, reach the shared helper's reading of them.
    static void FillControlHooks();

private:
    bool m_bOpenFCM = true;
};
