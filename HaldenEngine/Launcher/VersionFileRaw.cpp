/*
 * Locates a resource's raw file and loads its bytes into the resource, with RawPath giving Take
 * the path.
 */
#include "HaldenEngine/Launcher/VersionFileRaw.h"

#include <filesystem>

#include "HaldenEngine/Resource/Resource.h"
#include "Stage/assets/TextAsset.h"

std::string VersionFileRaw::RawPath(const Resource& resource, std::string_view extension) {
    // "ui/a.x" with ".bytes" gives "Assets/ui/a.bytes", with forward slashes on every platform.
    return "Assets/" +
           std::filesystem::path(resource.GetFullUrl()).replace_extension(std::string(extension)).generic_string();
}

bool VersionFileRaw::Take(Resource& resource, std::string_view extension, bool bCountBytes) {
    std::shared_ptr<stage::Asset> obj =
        Resource::LoadAssetAtPath(RawPath(resource, extension), Resource::AssetType::TextAsset);
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(obj);
    // Covers a failed load and an asset of another type; resource and running total are still
    // untouched here.
    if (!text) return false;
    resource.SetByte(text->Bytes());
    const std::int32_t size = resource.GetResInfo() ? resource.GetResInfo()->iSize : 0;
    Resource::ms_uTotalSize += bCountBytes ? static_cast<std::uint32_t>(text->Size()) : static_cast<std::uint32_t>(size);
    resource.SetAsset_LocalRaw(std::move(obj));
    return true;
}
