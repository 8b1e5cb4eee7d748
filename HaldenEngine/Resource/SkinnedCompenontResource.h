#pragma once
// One of the skinned-component bundles, downloaded with high priority: the
// part's skinned mesh renderer and, from its IndexHolder, the skeleton index
// of each of that renderer's bones. A bundle fills them only when it holds
// exactly one of each.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "HaldenEngine/Resource/Resource.h"

class IndexHolder;
namespace stage {
class NodeTemplate;
class SkinnedRenderer;
}  // namespace stage

class SkinnedCompenontResource : public Resource {
public:
    explicit SkinnedCompenontResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    bool IsValildResource() override;

    stage::SkinnedRenderer* GetMeshRenderer() const { return m_MeshRenderer; }
    const std::vector<std::int32_t>& GetBoneIndics() const { return m_boneIndics; }

private:
    // Renderer and holder live in these templates, which the resource keeps.
    std::vector<std::shared_ptr<stage::NodeTemplate>> m_templates;
    stage::SkinnedRenderer* m_MeshRenderer = nullptr;
    std::vector<std::int32_t> m_boneIndics;
};
