#pragma once
// One of the navigation data, downloaded with normal priority: the
// NavMeshDataHolder of its bundle's first object (or of the project's object
// in raw-file mode) gives the data.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class NavMeshDataHolder;
namespace stage {
class NavData;
}

class NavMeshResource : public Resource {
public:
    explicit NavMeshResource(std::shared_ptr<ResInfo> descriptor);
    ~NavMeshResource() override;

    // The base destruction; then the data is destroyed, unless the game runs
    // on the project's own files, and forgotten.
    void DestroyResource() override;
    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    bool LoadResourceWhenDownloaded() override;
    bool IsValildResource() override { return navMeshData != nullptr; }

    const std::shared_ptr<stage::NavData>& GetNavMeshData() const { return navMeshData; }

private:
    void TakeFrom(const std::shared_ptr<stage::Asset>& asset);

    std::shared_ptr<stage::NavData> navMeshData;
    // The holder's object, kept so destroying the data reaches the holder.
    std::shared_ptr<stage::Asset> m_holderAsset;
    NavMeshDataHolder* m_holder = nullptr;
};
