#pragma once
// The resource of a plain configuration bundle: it takes the bytes of the
// bundle's one text asset and releases them once the download is complete;
// nothing reads them. Nothing registers its manager.

#include "HaldenEngine/Resource/Resource.h"

class ConfigResource : public Resource {
public:
    explicit ConfigResource(std::shared_ptr<ResInfo> descriptor);

    void ReadSetResourceLocalRaw() override;
    void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) override;
    bool LoadResourceWhenDownloaded() override;
};
