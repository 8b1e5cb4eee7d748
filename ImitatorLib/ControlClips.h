#pragma once
// A clip of a controller description and its length in seconds.

#include <string>

struct ControlClips {
    std::string m_strClipName;
    float m_fClipLength = 0.0f;
};
