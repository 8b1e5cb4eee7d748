#pragma once
// An object template named in a document's settings: another document of the
// same bundle or folder, by entry name. A name that is missing or is no
// node-tree document gives null with a logged error.

#include <memory>
#include <string>

namespace stage {
class NodeTemplate;
class SettingsReader;
}  // namespace stage

namespace UITemplateSetting {

std::shared_ptr<const stage::NodeTemplate> Read(const stage::SettingsReader& s, const std::string& entry);

}  // namespace UITemplateSetting
