#pragma once
// One splat of a ground layer: where its brush noise is sampled and which
// texture it blends in.

#include "Stage/render/Texture.h"

#include <cstdint>
#include <memory>

class SplatSetting {
public:
    std::int32_t OffsetX = 1;
    std::int32_t OffsetY = 1;
    std::int32_t Scale = 4;
    std::shared_ptr<stage::Texture> SplatText;
};
