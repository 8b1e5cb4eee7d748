#pragma once
// A list of scene-object templates kept on an object of the start scene, by
// name; nothing in the game reads it.
//
// Settings: templates (a list of template names).

#include <string>
#include <vector>

#include "Stage/scene/NodeComponent.h"

class TemplateList : public stage::CopyableComponent<TemplateList> {
public:
    std::vector<std::string> templates;

    void ReadSettings(const stage::SettingsReader& s) override;
};
