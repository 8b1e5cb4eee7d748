/*
 * Both read paths pass this resource to ConfigBundleBytes to take its bytes; the step after a
 * download calls UnloadParesedResource and always returns true.
 */
#include "HaldenEngine/Config/ConfigResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"

ConfigResource::ConfigResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void ConfigResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

void ConfigResource::ReadSetResourceLocalRaw() { ConfigBundleBytes::TakeFromRawFile(*this); }

bool ConfigResource::LoadResourceWhenDownloaded() {
    UnloadParesedResource();
    return true;
}
