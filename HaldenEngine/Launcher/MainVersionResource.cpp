/*
 * Takes the main version file's bytes from a raw package file or a bundle and decodes them in a
 * later step. Either ReadSetResourceLocalRaw or ReadSetResource has to supply m_byte before
 * LoadResourceWhenDownloaded runs. The decoded versions and paths go into statics, so they outlast
 * the resource and the getters need no instance.
 */
#include "HaldenEngine/Launcher/MainVersionResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Launcher/VersionFileRaw.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "Utilites/Core/ResetRegistry.h"

MainVersionResource::MainVersionResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
    // The field is static: making another resource hides a version decoded earlier until new bytes
    // are parsed.
    m_iPackMainVersion = -1;
}

void MainVersionResource::ReadSetResourceLocalRaw() {
    if (!VersionFileRaw::Take(*this, ".bytes", false)) {
        DebugCustom::LogError("failed to load " + VersionFileRaw::RawPath(*this, ".bytes"));
    }
}

void MainVersionResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

bool MainVersionResource::LoadResourceWhenDownloaded() {
    if (!m_byte) return false;
    if (!ParseMainVersionBytes(*m_byte)) {
        DebugCustom::LogError("main version file refused: " + m_strFullUrl);
        return false;
    }
    // Comes after the parse, which reads through a view of m_byte and not from a copy.
    UnloadParesedResource();
    return true;
}

bool MainVersionResource::ParseMainVersionBytes(std::span<const std::uint8_t> bytes) {
    // Two int32 of 4 bytes each. The size is checked before either static is written, so a short
    // file leaves both as they were.
    constexpr std::size_t kVersionBytes = 8;
    if (bytes.size() < kVersionBytes) {
        DebugCustom::LogError("main version file of " + std::to_string(bytes.size()) +
                              " bytes cannot hold its two versions");
        return false;
    }
    StreamWrapper stream(bytes);
    m_iPackMainVersion = stream.ReadInt();
    m_iPackPatchVersion = stream.ReadInt();
    // Bad or absent strings do not fail the file: one of exactly 8 bytes gives its two versions,
    // logs eight pair errors and returns true.
    for (int i = 0; i < kFakePathCount; ++i) {
        stage::NullableString text;
        // After a string that passed the end the position means nothing any
        // more: the strings left count as absent.
        if (!stream.Failed()) stream.ReadString(text);
        // The string that ran past the end counts as absent too, whatever the read left in it.
        if (stream.Failed()) text = stage::NullableString();
        ParseCfgFakeURL(text);
    }
    return true;
}

void MainVersionResource::ParseCfgFakeURL(const stage::NullableString& text) {
    // "a.xml:cfg/a.xml" gives two pieces and is taken; "a:b:c" gives three and is refused.
    const std::vector<std::string> pieces = stage::Split(text.Value(), ':');
    if (text.IsNull() || pieces.size() != 2) {
        DebugCustom::LogError("ParseCfgFakeURL error " + text.Value());
        return;
    }
    // Only the path is checked; the name serves just as the lookup key.
    const stage::SafePathResult path = stage::SafePath::CheckRelative(pieces[1]);
    if (!path) {
        DebugCustom::LogError("ParseCfgFakeURL error " + text.Value() + " (" + stage::PathRefusalName(path.refusal) +
                              ")");
        return;
    }
    g_CfgFakePair.Add(pieces[0], pieces[1]);
}

std::string MainVersionResource::GetCfgFakeURL(const std::string& name) {
    std::string path;
    if (g_CfgFakePair.TryGetValue(name, path)) return path;
    DebugCustom::LogError(name + " not find fake path");
    return std::string();
}

// Returns the main version to 0, its value before the first resource is made, not to the
// constructor's -1.
void MainVersionResource::ResetStatics() {
    m_iPackMainVersion = 0;
    m_iPackPatchVersion = 0;
    g_CfgFakePair.Clear();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kMainVersionResourceStandingReset = ResetRegistry::Standing(&MainVersionResource::ResetStatics);
