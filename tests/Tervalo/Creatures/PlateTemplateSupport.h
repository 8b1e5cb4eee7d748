#pragma once
// The shipped plate template for tests that need real creature plates.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/scene/World.h"
#include "tests/TestPaths.h"

namespace platetest {

inline nlohmann::json PlateTemplateDocument() {
    std::ifstream in(std::string(TERVALO_SOURCE_DIR) + "/content/ui/screens/ui_BiologyHUD.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// A copy of the template under a new "HUDParent" node; false when the
// document could not be read.
inline bool InstantiatePlateTemplate() {
    auto tmpl = stage::NodeDocumentLoader().Load(PlateTemplateDocument(), "plate");
    if (!tmpl) return false;
    stage::World::GetInstance().Instantiate(*tmpl, stage::World::GetInstance().CreateNode("HUDParent"));
    return true;
}

}  // namespace platetest
