/*
 * Loads the quest resource through a temporary QuestPackParser, from raw files or from the bytes
 * fetched earlier, and keeps the failure summary.
 */
#include "HaldenEngine/Config/QuestResource.h"

#include "HaldenEngine/Config/ConfigBundleBytes.h"
#include "HaldenEngine/Config/QuestPackParser.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"

QuestResource::QuestResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void QuestResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    ConfigBundleBytes::TakeFromBundle(*this, bundle);
}

void QuestResource::ReadSetResourceLocalRaw() { ConfigBundleBytes::TakeFromRawFile(*this); }

bool QuestResource::LoadResourceWhenDownloaded() {
    bool ok = true;
    QuestPackParser parser;
    if (IsLoadLocalRes()) {
        ok = parser.ParseRaw(ConfigBundleBytes::RawFolder(*this));
    } else {
        std::vector<std::uint8_t> bytes;
        // Moving the bytes avoids holding a second copy of the pack while it is parsed.
        if (m_byte) bytes = std::move(*m_byte);
        parser = QuestPackParser(std::move(bytes));
        ok = parser.Parse();
    }
    LastFailure = parser.Report().Summary();
    UnloadParesedResource();
    // Runs after the resource has let go of its parsed data, whether or not the load succeeded.
    ResourceManagerFactory::GC();
    return ok;
}
