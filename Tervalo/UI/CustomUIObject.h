#pragma once
// One sub-screen of a region of the main UI: placed as a template in the
// asset, or named only and loaded as the resource "ui_" + the lower-cased
// name, whose template then lands here.

#include <memory>
#include <string>

namespace stage {
class NodeTemplate;
class SettingsReader;
}  // namespace stage

struct CustomUIObject {
    std::shared_ptr<const stage::NodeTemplate> ObjPrefab;
    std::string ObjName;

    // Settings: ObjName, and ObjPrefab, the entry name of a template.
    static CustomUIObject Read(const stage::SettingsReader& s);
};
