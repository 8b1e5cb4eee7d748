#pragma once
// One of the light-map bundles, downloaded with normal priority: the
// textures of the Texture2DHolder on its first object, in the holder's
// order (a block set: colour map, shadow mask; a scene-wide map: 2 or 4).

#include <memory>
#include <utility>
#include <vector>

#include "HaldenEngine/Resource/Resource.h"

namespace stage {
class PixelImage;
}

class LightMapResource : public Resource {
public:
    using Textures = std::vector<std::shared_ptr<stage::PixelImage>>;

    explicit LightMapResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Normal;
    }

    void DestroyResource() override;
    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    bool LoadResourceWhenDownloaded() override;
    bool IsValildResource() override { return m_bHasTex; }

    const Textures& GetTex() const { return m_Tex; }
    bool HasTex() const { return m_bHasTex; }

private:
    bool TakeFrom(const std::shared_ptr<stage::Asset>& asset);

    Textures m_Tex;
    bool m_bHasTex = false;
};
