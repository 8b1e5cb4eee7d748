#pragma once
// One sub-screen of a region of the main UI: placed as a template in the
// asset, or named only and loaded as the resource "ui_" + the lower-cased
// name, whose copy then lands in the region (the loaded template itself is
// not kept: the region makes one copy of it).

#include <memory>
#include <string>

namespace stage {
class NodeTemplate;
class SettingsReader;
}  // namespace stage

struct CustomUIObject {
    std::shared_ptr<const stage::NodeTemplate> ObjPrefab;
    std::string ObjName;
    // The loaded sub-screen's copy is in the region.
    bool Loaded = false;

    // Settings: ObjName, and ObjPrefab, the entry name of a template.
    static CustomUIObject Read(const stage::SettingsReader& s);
};
