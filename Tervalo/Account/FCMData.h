#pragma once
// The minors' play-time rules: their one switch, on until the server's
// verification parameters say otherwise, and the two checks built on it.

#include <string_view>

#include "Utilites/Core/InstanceHolder.h"

class FCMData : public InstanceHolder<FCMData> {
public:
    static FCMData& Instance() { return GetInstance(); }

    bool OpenFCM() const { return m_bOpenFCM; }
    void OpenFCM(bool bOpen) { m_bOpenFCM = bOpen; }
    // The server's verification parameters: "FCM*<n>" switches the rules on
    // for n above 0 and off otherwise, unless the server chose the
    // alternate content; a value that is no integer changes nothing. "TD"
    // and other names do nothing.
    void InitVerifyParameter(std::string_view text);

    // True, after the minors' box, while the switch is on and the main role
    // is a minor (the recharge screen and the shop stay shut).
    bool CheckYoung() const;
    // The money bar asks the minors' check through here (start-up).
    static void InstallYoungCheck();
    // Under the development money switch, or once the save holds a player id.
    static bool CheckOldPlayer();
    // The server's verification parameters (control message 2720), which
    // set the switch, reach the reading of them above.
    static void FillControlHooks();

private:
    bool m_bOpenFCM = true;
};
