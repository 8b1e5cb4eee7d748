/*
 * Turns the bytes of the version bundle into the static version record. Once a read step has
 * filled m_byte, LoadResourceWhenDownloaded passes the bytes to ParseVersionBytes and releases the
 * parsed bundle only after a successful decode. The record is static, so all instances share it
 * and a later decode replaces an earlier one.
 */
#include "HaldenEngine/Launcher/VersionResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/VersionFileRaw.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "Utilites/Core/ResetRegistry.h"

VersionResource::VersionResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
    // These fields are static, so merely creating a resource overwrites what an earlier bundle
    // stored in them.
    m_iCsvVersion = -1;
    m_iResVersion = -1;
    m_iMainVersion = 0;
}

void VersionResource::ReadSetResourceLocalRaw() { VersionFileRaw::Take(*this, ".bytes", true); }

void VersionResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

bool VersionResource::LoadResourceWhenDownloaded() {
    if (!m_byte) return false;
    if (!ParseVersionBytes(*m_byte)) {
        DebugCustom::LogError("version bundle refused: " + m_strFullUrl);
        return false;
    }
    UnloadParesedResource();
    return true;
}

bool VersionResource::ParseVersionBytes(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kVersionBytes = 16;
    // Checked before any read: 15 bytes are refused, while 16 hold the versions and leave both
    // texts as none.
    if (bytes.size() < kVersionBytes) {
        DebugCustom::LogError("version bundle of " + std::to_string(bytes.size()) +
                              " bytes cannot hold its four versions");
        return false;
    }
    StreamWrapper stream(bytes);
    // Each read advances the stream, so the order is the layout: offsets 0, 4, 8 and 12.
    const std::int32_t csv = stream.ReadInt();
    const std::int32_t res = stream.ReadInt();
    const std::int32_t main = stream.ReadInt();
    const std::int32_t patch = stream.ReadInt();
    stage::NullableString android;
    stage::NullableString ios;
    // Missing texts at the very end read as none, as the codec reads them;
    // a count that passes the end is damage.
    if (!stream.ReadString(android) || !stream.ReadString(ios)) {
        DebugCustom::LogError("version bundle: a text passes the end of the " + std::to_string(bytes.size()) +
                              " bytes");
        return false;
    }
    // Stored only after both texts were read, so a refusal above cannot leave a half-updated
    // record.
    m_iCsvVersion = csv;
    m_iResVersion = res;
    m_iMainVersion = main;
    m_iPatchVersion = patch;
    m_strComCoreAndroid = std::move(android);
    m_strComCoreIOS = std::move(ios);
    return true;
}

void VersionResource::ResetStatics() {
    m_iCsvVersion = 0;
    m_iResVersion = 0;
    m_iMainVersion = 0;
    m_iPatchVersion = 0;
    m_strComCoreAndroid = stage::NullableString();
    m_strComCoreIOS = stage::NullableString();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kVersionResourceStandingReset = ResetRegistry::Standing(&VersionResource::ResetStatics);
