/*
 * Takes the navigation data from the holder on a template's root, reached through a bundle or, in
 * raw-file mode, through the project's object. TakeFrom keeps the data, the template and the
 * holder together, because DestroyResource must later reach back into the holder to clear its
 * reference too.
 */
#include "HaldenEngine/Resource/NavMeshResource.h"

#include "HaldenEngine/Scene/NavMeshDataHolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/nav/NavData.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Logging/DebugCustom.h"

NavMeshResource::NavMeshResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Normal;
}

NavMeshResource::~NavMeshResource() = default;

void NavMeshResource::TakeFrom(const std::shared_ptr<stage::Asset>& asset) {
    const auto tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(asset);
    NavMeshDataHolder* holder = tmpl ? tmpl->Root().GetComponent<NavMeshDataHolder>() : nullptr;
    // Without a holder the members stay as they were, and navMeshData stays null on a first read.
    if (holder == nullptr) return;
    navMeshData = holder->navMeshData;
    // Keeps the template alive, since m_holder is a raw pointer to a component inside it.
    m_holderAsset = asset;
    m_holder = holder;
}

void NavMeshResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    if (bundle) {
        const auto assets = bundle->LoadAllAssets();
        if (!assets.empty()) TakeFrom(assets.front());
    }
    // The bundle is moved away here, so its first object has to be read before.
    SetAsset(std::move(bundle));
    AddSize();
    LoadAsset();
}

void NavMeshResource::ReadSetResourceLocalRaw() {
    std::shared_ptr<stage::Asset> obj = LoadRawObject();
    if (!obj) return;
    TakeFrom(obj);
    SetAsset_LocalRaw(std::move(obj));
    AddSize();
}

bool NavMeshResource::LoadResourceWhenDownloaded() {
    return HasContentOrLog(static_cast<bool>(navMeshData));
}

void NavMeshResource::DestroyResource() {
    // Whatever the base lets go of here, m_holderAsset still keeps the holder alive for the lines
    // below.
    Resource::DestroyResource();
    if (navMeshData && !IsLoadLocalRes() && m_holder != nullptr) {
        // Destroying the data ends it for every holder of the object; the
        // project's own object (raw-file mode) must keep it.
        m_holder->navMeshData.reset();
    }
    navMeshData.reset();
    // The raw pointer is cleared before the asset that owns its target is released.
    m_holder = nullptr;
    m_holderAsset.reset();
}
