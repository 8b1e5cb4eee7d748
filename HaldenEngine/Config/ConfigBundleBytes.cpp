/*
 * Hands a configuration resource its bytes from a bundle or from a raw project file, and adds
 * their length to the shared total in Resource.
 */
#include "HaldenEngine/Config/ConfigBundleBytes.h"

#include "HaldenEngine/Resource/Resource.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/prefs/AppFolders.h"

bool ConfigBundleBytes::TakeFromBundle(Resource& resource, const std::shared_ptr<stage::BundleFile>& bundle) {
    // Set before the checks, so the resource holds the bundle even when no bytes are taken from
    // it.
    resource.SetAsset(bundle);
    if (!bundle) return false;
    const std::vector<std::shared_ptr<stage::Asset>> assets = bundle->LoadAllAssets();
    if (assets.size() != 1) return false;
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(assets.front());
    if (!text) return false;
    resource.SetByte(text->Bytes());
    Resource::ms_uTotalSize += static_cast<std::uint32_t>(text->Size());
    return true;
}

void ConfigBundleBytes::TakeFromRawFile(Resource& resource) {
    // An address "cfg/a.csv" becomes "Assets/cfg/a.bytes"; generic_string keeps forward slashes on
    // each platform.
    const std::string path =
        "Assets/" + std::filesystem::path(resource.GetFullUrl()).replace_extension(".bytes").generic_string();
    std::shared_ptr<stage::Asset> obj = Resource::LoadAssetAtPath(path, Resource::AssetType::TextAsset);
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(obj);
    // A missing or different asset leaves the bytes, the total and the local asset untouched.
    if (!text) return;
    resource.SetByte(text->Bytes());
    Resource::ms_uTotalSize += static_cast<std::uint32_t>(text->Size());
    resource.SetAsset_LocalRaw(std::move(obj));
}

std::filesystem::path ConfigBundleBytes::RawFolder(const Resource& resource) {
    // With the address "cfg/a.csv" this is the folder "cfg" below the data folder.
    return (stage::AppFolders::DataPath() / resource.GetFullUrl()).parent_path();
}
