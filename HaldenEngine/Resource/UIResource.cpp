/*
 * Finds a screen's template entry despite differences in letter case and reads the bundle's other
 * entries along with it. The bundle paths do this before handing over to the base class; the raw
 * path lets the base class try first and looks for another spelling only when that finds nothing.
 */
#include "HaldenEngine/Resource/UIResource.h"

#include <algorithm>

#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/runtime/TextOps.h"

std::string UIResource::MatchEntry(const std::vector<std::string>& entries, const std::string& name) {
    // A separate first pass, so the order of entries does not matter: for "ui_bag", the list
    // "UI_Bag", "ui_bag" gives the second.
    if (std::find(entries.begin(), entries.end(), name) != entries.end()) return name;
    for (const std::string& entry : entries) {
        if (stage::EqualsIgnoreCaseAscii(entry, name)) return entry;
    }
    return {};
}

std::string UIResource::AssetEntryName(const stage::BundleFile& bundle) const {
    const std::string& name = Info().strName;
    const std::string entry = MatchEntry(bundle.EntryNames(), name);
    // Without a match the record's own name stands in.
    return entry.empty() ? name : entry;
}

void UIResource::ReadCarriedAssets(stage::BundleFile& bundle, const std::string& templateEntry) {
    if (bundle.IsUnloaded()) return;
    for (const std::string& entry : bundle.EntryNames()) {
        // Loaded for its side effect alone, hence the dropped result.
        if (entry != templateEntry) (void)bundle.LoadAsset(entry);
    }
}

void UIResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    // Must come before the move below, which empties the pointer.
    if (bundle) ReadCarriedAssets(*bundle, AssetEntryName(*bundle));
    Resource::ReadSetResource(std::move(bundle));
}

void UIResource::ReadSetAsyncResource(std::shared_ptr<stage::BundleFile> bundle,
                                      std::shared_ptr<stage::Asset> requested) {
    // The asynchronous load asked for the record's own name, which misses an
    // entry that keeps the screen's capitals.
    if (!requested && bundle && !bundle->IsUnloaded()) requested = bundle->LoadAsset(AssetEntryName(*bundle));
    if (bundle) ReadCarriedAssets(*bundle, AssetEntryName(*bundle));
    Resource::ReadSetAsyncResource(std::move(bundle), std::move(requested));
}

void UIResource::ReadSetResourceLocalRaw() {
    Resource::ReadSetResourceLocalRaw();
    if (m_ObjectNoPack || !m_LocalFolder) return;
    const std::string path = "Assets/" + m_strFullUrl;
    const std::string match = m_LocalFolder->FindIgnoringCase(path);
    if (match.empty() || match == path) return;
    std::shared_ptr<stage::Asset> obj = LoadAssetAtPath(match, AssetType::ObjectTemplate);
    if (std::dynamic_pointer_cast<stage::NodeTemplate>(obj)) m_ObjectNoPack = std::move(obj);
}
