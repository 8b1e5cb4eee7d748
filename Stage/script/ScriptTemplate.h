#pragma once
// A state-machine template ("format": "stage.script/1"): states with their
// actions (a type name of the ActionCatalog and its settings) and their
// transitions on named events, the start state, the variables, and whether
// the machine runs physics steps for all its actions.
//
//   {"format": "stage.script/1", "name": "wolf_motion", "start": "Idle",
//    "physicsStep": false,
//    "variables": [{"name": "radius", "type": "float", "value": 2}],
//    "states": [{"name": "Idle", "actions": [{"type": "BiologyMove",
//      "settings": {"fElapse": 0.2, "m_fMoveSpeed": {"var": "speed"}}}],
//      "transitions": {"FINISHED": "Run"}}]}
//
// A setting {"var": name} reads the machine's variable of that name. A
// transition to a state the template lacks, or a start state it lacks,
// refuses the whole template (logged).

#include "Stage/script/ScriptValue.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

struct ScriptActionSpec {
    std::string type;
    nlohmann::json settings = nlohmann::json::object();
};

struct ScriptState {
    std::string name;
    std::vector<ScriptActionSpec> actions;
    std::map<std::string, std::string, std::less<>> transitions;  // event -> state
};

class ScriptTemplate {
public:
    static constexpr const char* kFormat = "stage.script/1";

    std::string name;
    std::string start;
    bool physicsStep = false;
    std::vector<ScriptState> states;
    std::map<std::string, ScriptValue, std::less<>> variables;

    static std::shared_ptr<ScriptTemplate> Load(const nlohmann::json& doc, const std::string& name);
    static std::shared_ptr<ScriptTemplate> Load(const std::vector<std::uint8_t>& bytes, const std::string& name);

    const ScriptState* FindState(std::string_view stateName) const;
};

}  // namespace stage
