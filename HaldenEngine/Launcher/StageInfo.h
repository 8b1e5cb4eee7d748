#pragma once
// The text and progress shown for one load stage.

#include <string>

class StageInfo {
public:
    std::string m_Info;
    float m_fPercent = 0.0f;
};
