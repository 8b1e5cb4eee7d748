/*
 * Turns an entry name from a document's settings into a loaded node template, read through the
 * same settings reader.
 */
#include "Tervalo/UI/UITemplateSetting.h"

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SettingsReader.h"

namespace UITemplateSetting {

std::shared_ptr<const stage::NodeTemplate> Read(const stage::SettingsReader& s, const std::string& entry) {
    // An empty name means no template was asked for, so null comes back without a logged error.
    if (entry.empty()) return nullptr;
    const auto bytes = s.ReadEntry(entry);
    if (!bytes) {
        stage::LogSink::Write(stage::LogLevel::Error, s.Context() + ": no template \"" + entry + "\"");
        return nullptr;
    }
    stage::NodeDocumentLoader loader;
    return loader.Load(*bytes, entry);
}

}  // namespace UITemplateSetting
