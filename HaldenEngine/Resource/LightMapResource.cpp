/*
 * Takes the textures from a light-map bundle, or from the project's object in raw-file mode, and
 * keeps shared references to them. Both read paths go through TakeFrom, then hand the asset to the
 * base class and add its size. DestroyResource drops the references after the base has run.
 */
#include "HaldenEngine/Resource/LightMapResource.h"

#include "HaldenEngine/Resource/Texture2DHolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Logging/DebugCustom.h"

bool LightMapResource::TakeFrom(const std::shared_ptr<stage::Asset>& asset) {
    // A null asset, or one that is no NodeTemplate, casts to null and returns false below, with
    // the textures and flag untouched.
    const auto tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(asset);
    const Texture2DHolder* holder = tmpl ? tmpl->Root().GetComponent<Texture2DHolder>() : nullptr;
    if (holder == nullptr) return false;
    m_Tex = holder->texs;
    // Set even when the holder's list is empty: the flag tells that a holder was found, not that
    // it has textures.
    m_bHasTex = true;
    return true;
}

void LightMapResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    DebugCustom::Log("Load LightMap Step1");
    if (bundle) {
        const auto assets = bundle->LoadAllAssets();
        if (!assets.empty()) TakeFrom(assets.front());
    }
    DebugCustom::Log("Load LightMap Step3");
    // The move empties the local pointer, so the textures must be taken before this line.
    SetAsset(std::move(bundle));
    DebugCustom::Log("Load LightMap Step4");
    AddSize();
    LoadAsset();
    DebugCustom::Log("Load LightMap Step5");
}

void LightMapResource::ReadSetResourceLocalRaw() {
    const std::string path = "Assets/" + m_strFullUrl;
    std::shared_ptr<stage::Asset> obj = LoadAssetAtPath(path, AssetType::ObjectTemplate);
    if (!obj) {
        DebugCustom::LogError("failed to load " + path);
        return;
    }
    TakeFrom(obj);
    SetAsset_LocalRaw(std::move(obj));
    AddSize();
}

bool LightMapResource::LoadResourceWhenDownloaded() {
    // One sign of content is enough, so a bundle without a texture holder still passes when the
    // base kept an asset or bundle.
    if (m_LoadedAsset || m_AssertBundle || m_bHasTex || m_ObjectNoPack) return true;
    DebugCustom::LogError("failed to load " + Info().strUrl);
    return false;
}

void LightMapResource::DestroyResource() {
    Resource::DestroyResource();
    // The textures go with the resource; in raw-file mode they are the
    // project's and only the references are dropped.
    m_Tex.clear();
    m_bHasTex = false;
}
