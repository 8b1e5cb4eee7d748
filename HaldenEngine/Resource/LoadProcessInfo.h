#pragma once
// Progress of one loading stage, shown by the loading screens.

#include <string>

class LoadProcessInfo {
public:
    float fPercent = 0.0f;
    std::string strCurInfo;  // the text shown for the stage
    bool m_bDone = false;

    void ResetLoadProcess() {
        fPercent = 0.0f;
        m_bDone = false;
        strCurInfo.clear();
    }
};
