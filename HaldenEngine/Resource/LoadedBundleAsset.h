#pragma once
// A dependence bundle standing as its own loaded asset: the bundles loaded
// after it resolve their shared content through it, so it stays open.

#include <memory>
#include <utility>

#include "Stage/core/Asset.h"
#include "Stage/assets/BundleFile.h"

class LoadedBundleAsset : public stage::Asset {
public:
    explicit LoadedBundleAsset(std::shared_ptr<stage::BundleFile> bundle)
        : stage::Asset(bundle ? bundle->Name() : std::string()), m_bundle(std::move(bundle)) {}

    const std::shared_ptr<stage::BundleFile>& Bundle() const { return m_bundle; }

private:
    std::shared_ptr<stage::BundleFile> m_bundle;
};
