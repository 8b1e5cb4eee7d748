#pragma once
// The component of a model whose skinned mesh may be cooked: the texture-bake
// result (atlas materials) to cook it with.
//
// Settings: m_MeshCookData {"name": text, "materials": [materials]}.

#include "Stage/render/TextureBakeResult.h"
#include "Stage/scene/NodeComponent.h"

#include <memory>

class MeshCookingData : public stage::CopyableComponent<MeshCookingData> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;
    // A texture-bake result as the settings above write one; null when absent.
    static std::shared_ptr<stage::TextureBakeResult> ReadBakeResult(const stage::SettingsReader& entry);

    std::shared_ptr<stage::TextureBakeResult> m_MeshCookData;
};
