#pragma once
// The minors' play-time rules: their one switch, on until the server's
// verification parameters say otherwise. The checks built on it come with
// the account screens.

#include "Utilites/Core/InstanceHolder.h"

class FCMData : public InstanceHolder<FCMData> {
public:
    static FCMData& Instance() { return GetInstance(); }

    bool OpenFCM() const { return m_bOpenFCM; }
    void OpenFCM(bool bOpen) { m_bOpenFCM = bOpen; }

private:
    bool m_bOpenFCM = true;
};
