#pragma once
// A texture bundle. The texture is the bundle's main asset when that is an
// image entry (PNG or JPEG bytes); it stays usable after the bundle is
// released and goes with the resource.

#include <memory>

#include "HaldenEngine/Resource/Resource.h"

namespace stage {
class TextAsset;
}  // namespace stage

class TextureResource : public Resource {
public:
    explicit TextureResource(std::shared_ptr<ResInfo> descriptor);

    const std::shared_ptr<stage::TextAsset>& GetTexture() const { return m_tex; }
    // Whether an asset holds an image the renderer can take.
    static bool IsTexture(const std::shared_ptr<stage::Asset>& asset);

    void DestroyResource() override;
    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;

private:
    std::shared_ptr<stage::TextAsset> m_tex;
};
