#pragma once
// One texture layer of a cave's ground: its texture, the renderer that draws
// it, the noise threshold above which it is painted and, for the splat layer,
// the control texture and the splats.

#include "MapGenerator/SplatSetting.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/Texture.h"
#include "Stage/scene/ComponentRef.h"

#include <memory>
#include <vector>

class LayerMesh {
public:
    std::shared_ptr<stage::Texture> m_Texture;
    stage::ComponentRef<stage::SurfaceRenderer> m_mesh;
    float m_heightCompare = 0.0f;
    bool AlphaLayer = false;
    std::shared_ptr<stage::Texture> BrushText;
    float BrushSize = 3.0f;
    float BrushStrong = 4.0f;
    std::shared_ptr<stage::PixelImage> m_AlphaTexture;
    SplatSetting SelfNoise;
    std::vector<SplatSetting> Splattings;
};
