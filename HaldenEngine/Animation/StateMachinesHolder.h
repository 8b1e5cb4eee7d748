#pragma once
// The component on the state-machine pack's model: the creature behaviour
// templates, each with its name.
//
// Settings: m_stateMachines, a list of inline stage.script/1 templates or
// names of bundle entries holding one (the entry's name without its
// extension names a template whose document gives none). A template that
// does not load is left out (logged by the template reader).

#include <memory>
#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/script/ScriptTemplate.h"

class StateMachinesHolder : public stage::CopyableComponent<StateMachinesHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::shared_ptr<const stage::ScriptTemplate>> m_stateMachines;
};
