/*
 * Parses a stage.script/1 document into the shared template that machines run. Load reads the
 * states first, then checks the start state and the transition targets, and reads the variables
 * last; the first failure is logged and gives null, so a partly read template is not returned. A
 * loaded template therefore has at least one state, unique state names and transitions that lead
 * to existing states.
 */
#include "Stage/script/ScriptTemplate.h"

#include <spdlog/spdlog.h>

namespace stage {
namespace {

// value() throws when j is not an object, so j must be known to be one; a missing key gives null
// and so false.
bool IsText(const nlohmann::json& j, const char* key) { return j.value(key, nlohmann::json()).is_string(); }

bool ReadState(const nlohmann::json& j, ScriptState& out) {
    if (!j.is_object() || !IsText(j, "name")) return false;
    out.name = j["name"].get<std::string>();
    if (auto a = j.find("actions"); a != j.end()) {
        if (!a->is_array()) return false;
        for (const auto& spec : *a) {
            if (!spec.is_object() || !IsText(spec, "type")) return false;
            ScriptActionSpec s{spec["type"].get<std::string>()};
            // Settings that are not an object are ignored, while a missing type name rejects the
            // whole state.
            if (auto st = spec.find("settings"); st != spec.end() && st->is_object()) s.settings = *st;
            out.actions.push_back(std::move(s));
        }
    }
    if (auto t = j.find("transitions"); t != j.end()) {
        if (!t->is_object()) return false;
        for (const auto& item : t->items()) {
            if (!item.value().is_string()) return false;
            out.transitions[item.key()] = item.value().get<std::string>();
        }
    }
    return true;
}

bool ReadVariables(const nlohmann::json& vars, ScriptTemplate& out) {
    // Load passes null when the document has no variables.
    if (vars.is_null()) return true;
    if (!vars.is_array()) return false;
    for (const auto& v : vars) {
        auto value = ScriptValue::Read(v);
        if (!value || !IsText(v, "name")) return false;
        // A repeated name replaces the earlier variable.
        out.variables[v["name"].get<std::string>()] = std::move(*value);
    }
    return true;
}

}  // namespace

std::shared_ptr<ScriptTemplate> ScriptTemplate::Load(const nlohmann::json& doc, const std::string& name) {
    auto fail = [&](const std::string& why) {
        spdlog::error("script template {}: {}; nothing loaded", name, why);
        return std::shared_ptr<ScriptTemplate>();
    };
    if (!doc.is_object() || doc.value("format", nlohmann::json()) != kFormat) return fail("not a stage.script/1 document");
    auto t = std::make_shared<ScriptTemplate>();
    t->name = IsText(doc, "name") ? doc["name"].get<std::string>() : name;
    // The kind is tested first because value() with a bool default throws on another kind; a
    // physicsStep of 1 thus reads as false.
    t->physicsStep = doc.value("physicsStep", nlohmann::json(false)).is_boolean() && doc.value("physicsStep", false);
    const auto states = doc.find("states");
    if (states == doc.end() || !states->is_array() || states->empty()) return fail("it has no states");
    for (const auto& s : *states) {
        ScriptState state;
        if (!ReadState(s, state)) return fail("a state is malformed");
        if (t->FindState(state.name)) return fail("two states are named \"" + state.name + "\"");
        t->states.push_back(std::move(state));
    }
    t->start = IsText(doc, "start") ? doc["start"].get<std::string>() : t->states.front().name;
    if (!t->FindState(t->start)) return fail("no start state \"" + t->start + "\"");
    // Checked after the whole list is read, since a state may lead to one listed later.
    for (const ScriptState& s : t->states)
        for (const auto& tr : s.transitions)
            if (!t->FindState(tr.second)) return fail("the transition " + s.name + "/" + tr.first + " leads nowhere");
    if (!ReadVariables(doc.value("variables", nlohmann::json()), *t)) return fail("a variable is malformed");
    return t;
}

std::shared_ptr<ScriptTemplate> ScriptTemplate::Load(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // With exceptions off, malformed bytes give a discarded value, which is no object and so fails
    // the format check.
    return Load(nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false), name);
}

const ScriptState* ScriptTemplate::FindState(std::string_view stateName) const {
    for (const ScriptState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

}  // namespace stage
