#pragma once
// The size of a render target asked of RenderTextureManager: width, height
// and depth-buffer bits.

#include <cstdint>

struct RenderTextrueInfo {
    std::int32_t m_nW = 0;
    std::int32_t m_nH = 0;
    std::int32_t m_nD = 0;
};
