/*
 * Accepts an asset as a texture by its leading bytes rather than its name, and keeps it as a
 * TextAsset whose bytes hold the encoded image. Bundle and raw loading both pass through
 * IsTexture.
 */
#include "HaldenEngine/Resource/TextureResource.h"

#include <array>
#include <cstring>
#include <utility>

#include "Stage/assets/BundleFile.h"
#include "Stage/assets/TextAsset.h"
#include "Utilites/Logging/DebugCustom.h"

TextureResource::TextureResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Normal;
}

bool TextureResource::IsTexture(const std::shared_ptr<stage::Asset>& asset) {
    // A null asset fails the cast too, so callers need not test for one.
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(asset);
    if (!text) return false;
    const std::vector<std::uint8_t>& b = text->Bytes();
    static constexpr std::array<std::uint8_t, 8> kPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Each size test comes before its byte access, so a short or empty asset is simply no texture.
    if (b.size() >= kPng.size() && std::memcmp(b.data(), kPng.data(), kPng.size()) == 0) return true;
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

void TextureResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    SetAsset(bundle);
    AddSize();
    std::shared_ptr<stage::Asset> main = bundle ? bundle->MainAsset() : nullptr;
    if (IsTexture(main)) {
        m_tex = std::dynamic_pointer_cast<stage::TextAsset>(main);
    } else {
        // Drops a texture from an earlier read, so GetTexture gives null after a failure, although
        // the bundle was already handed to SetAsset.
        m_tex.reset();
        DebugCustom::LogError(Info().strName + "error type can't load");
    }
    LoadAsset();
}

void TextureResource::ReadSetResourceLocalRaw() {
    const std::string path = "Assets/" + GetFullUrl();
    std::shared_ptr<stage::Asset> obj = LoadAssetAtPath(path, AssetType::Texture);
    if (!IsTexture(obj)) {
        DebugCustom::LogError("failed to load " + path);
        return;
    }
    m_tex = std::dynamic_pointer_cast<stage::TextAsset>(obj);
    m_ObjectNoPack = std::move(obj);
    AddSize();
}

void TextureResource::DestroyResource() {
    Resource::DestroyResource();
    m_tex.reset();
}
