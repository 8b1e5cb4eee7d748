/*
 * Turns the loaded INI resource into filled readers by way of a temporary IniPackParser. The
 * ReadSet methods fetch the bytes, then LoadResourceWhenDownloaded parses either them or the raw
 * folder.
 */
#include "HaldenEngine/Config/IniResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Config/IniPackParser.h"

IniResource::IniResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void IniResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

void IniResource::ReadSetResourceLocalRaw() { ConfigBundleBytes::TakeFromRawFile(*this); }

bool IniResource::LoadResourceWhenDownloaded() {
    bool ok = true;
    IniPackParser parser;
    if (IsLoadLocalRes()) {
        ok = parser.ParseRaw(ConfigBundleBytes::RawFolder(*this));
    } else {
        std::vector<std::uint8_t> bytes;
        // Moved rather than copied; a missing m_byte leaves an empty pack, for which Parse returns
        // false.
        if (m_byte) bytes = std::move(*m_byte);
        parser = IniPackParser(std::move(bytes));
        ok = parser.Parse();
    }
    // Static, so each load replaces the summary of the one before.
    LastFailure = parser.Report().Summary();
    UnloadParesedResource();

    return ok;
}
