#pragma once
// A screen bundle: the screen's object template, instantiated by the screen
// framework; downloaded with high priority.
//
// A screen's record is named in lower case ("ui_herodetail") while its
// template keeps the screen's capitals ("ui_HeroDetail"), so the entry is
// the one whose name matches the record's without regard to ASCII case, the
// exact one first; the template keeps the entry's name. Raw-resource mode
// finds the template's file the same way.
//
// A screen bundle may carry the atlases and fonts its template names (the
// floating numbers' package does): every other entry is read with the
// template, so they are registered with their libraries before anyone
// instantiates it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/Resource/Resource.h"

class UIResource : public Resource {
public:
    explicit UIResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }

    // A new instance of the screen while the resource is loaded, else null.
    stage::SceneNode* InstantiateUI() { return IsLoaded() ? Instantiate() : nullptr; }

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    void ReadSetAsyncResource(std::shared_ptr<stage::BundleFile> bundle,
                              std::shared_ptr<stage::Asset> requested) override;

    // The entry of the bundle named like `name` ignoring ASCII case, the
    // exact one first; empty when there is none.
    static std::string MatchEntry(const std::vector<std::string>& entries, const std::string& name);

protected:
    // Reads every entry of an open bundle but the template's.
    static void ReadCarriedAssets(stage::BundleFile& bundle, const std::string& templateEntry);
    std::string AssetEntryName(const stage::BundleFile& bundle) const override;
};
