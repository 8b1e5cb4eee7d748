/*
 * Finds a skinned part's renderer and bone indices inside loaded object templates, either from all
 * assets of a bundle or from one project file. The templates are stored in the resource because
 * the renderer is held as a bare pointer into them.
 */
#include "HaldenEngine/Resource/SkinnedCompenontResource.h"

#include "HaldenEngine/Resource/IndexHolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Logging/DebugCustom.h"

void SkinnedCompenontResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    SetAsset(bundle);
    if (bundle) {
        std::vector<stage::SkinnedRenderer*> renderers;
        std::vector<IndexHolder*> holders;
        for (const auto& asset : bundle->LoadAllAssets()) {
            auto tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(asset);
            if (!tmpl) continue;
            m_templates.push_back(tmpl);
            for (auto* r : tmpl->Root().GetComponentsInChildren<stage::SkinnedRenderer>(true)) renderers.push_back(r);
            for (auto* h : tmpl->Root().GetComponentsInChildren<IndexHolder>(true)) holders.push_back(h);
        }
        // With none or several, the field keeps its earlier value, so the renderer can stay null
        // in a valid resource.
        if (renderers.size() == 1) m_MeshRenderer = renderers.front();
        if (holders.size() == 1) m_boneIndics = holders.front()->boneIndics;
    }
    AddSize();
    LoadAsset();
}

void SkinnedCompenontResource::ReadSetResourceLocalRaw() {
    const std::string path = "Assets/" + m_strFullUrl;
    auto tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(LoadAssetAtPath(path, AssetType::ObjectTemplate));
    if (!tmpl) {
        DebugCustom::LogError("failed to load " + path);
        return;
    }
    m_templates.push_back(tmpl);
    // Raw mode takes the first match in the tree, where the bundle path accepts only a sole one.
    m_MeshRenderer = tmpl->Root().GetComponentInChildren<stage::SkinnedRenderer>(true);
    if (const auto* holder = tmpl->Root().GetComponentInChildren<IndexHolder>(true)) m_boneIndics = holder->boneIndics;
    SetAsset_LocalRaw(std::move(tmpl));
    AddSize();
}

// Looks at what was loaded, not at the renderer, so callers must still test GetMeshRenderer for
// null.
bool SkinnedCompenontResource::IsValildResource() {
    if (IsLoadLocalRes() && IsLocalLoadResType()) return m_ObjectNoPack != nullptr;
    return m_AssertBundle != nullptr || m_LoadedAsset != nullptr;
}
