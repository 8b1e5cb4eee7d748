/*
 * Takes the pack's bytes or the raw file through ConfigBundleBytes, then runs an XmlPackParser
 * over them once loading is done. IsLoadLocalRes() picks the raw or the packed path, and the
 * resource's data is unloaded after either.
 */
#include "HaldenEngine/Config/XMLResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Config/XmlPackParser.h"

XMLResource::XMLResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void XMLResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

void XMLResource::ReadSetResourceLocalRaw() { ConfigBundleBytes::TakeFromRawFile(*this); }

bool XMLResource::LoadResourceWhenDownloaded() {
    bool ok = true;
    XmlPackParser parser;
    if (IsLoadLocalRes()) {
        ok = parser.ParseRaw(ConfigBundleBytes::RawFolder(*this));
    } else {
        std::vector<std::uint8_t> bytes;
        // The bytes are moved out, not copied. When m_byte is null the parser gets an empty pack,
        // and Parse returns false.
        if (m_byte) bytes = std::move(*m_byte);
        parser = XmlPackParser(std::move(bytes));
        ok = parser.Parse();
    }
    // Replaces the summary of the walk before, so earlier failures do not pile up.
    LastFailure = parser.Report().Summary();
    UnloadParesedResource();

    return ok;
}

bool XMLResource::LoadResourceWhenEnterScene(std::uint32_t uMapID, std::uint32_t uMaplevel) {
    bool ok = false;
    if (IsLoadLocalRes()) {
        XmlPackParser parser;
        ok = parser.LoadSceneMonsterConfig(ConfigBundleBytes::RawFolder(*this), uMapID, uMaplevel);
    }
    UnloadParesedResource();
    return ok;
}
