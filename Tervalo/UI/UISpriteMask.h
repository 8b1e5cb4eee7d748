#pragma once
// A sprite drawn through a mask: the first frame gives the sprite a material
// of its own, a copy of the mask values of the one it had; every frame that
// material follows the main texture of the atlas's material, so a sprite
// moved to another atlas keeps its mask.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
}

class UISpriteMask : public stage::CopyableComponent<UISpriteMask> {
public:
    void OnFrame() override;

    stage::ComponentRef<stage::ImageSprite> s;
    bool m_bInitMaterial = false;

private:
    void InitMaterial(stage::ImageSprite& sprite);
};
