/*
 * Reads the controller XML into flat lists of parameters, clips, states and transitions. Parse
 * first refuses unusable text, then walks the sections, and ReadState adds each state together
 * with the transitions that lead into it. Transitions refer to their target by index, so the state
 * list must not be reordered or thinned out afterwards. The lookups are linear and return the
 * first match.
 */
#include "Stage/anim/ControllerDescription.h"

#include "Stage/anim/NameHash.h"
#include "Stage/core/LogSink.h"

#include <pugixml.hpp>

namespace stage {

namespace {

constexpr const char* kBaseLayer = "Base Layer";
constexpr std::string_view kLog = "animator";

// The match is case-sensitive. A parameter of an unknown type is still listed, with type None.
AnimParamType TypeOf(std::string_view t) {
    if (t == "Float") return AnimParamType::Float;
    if (t == "Int") return AnimParamType::Int;
    if (t == "Bool") return AnimParamType::Bool;
    if (t == "Trigger") return AnimParamType::Trigger;
    return AnimParamType::None;
}

bool HasDoctype(const pugi::xml_document& doc) {
    for (auto n : doc.children())
        if (n.type() == pugi::node_doctype) return true;
    return false;
}

void ReadState(ControllerDescription& d, pugi::xml_node s) {
    AnimStateDef st;
    st.name = s.attribute("StateName").as_string();
    st.machine = s.attribute("StateMachine").as_string(kBaseLayer);
    // State "Hit" in machine "Combat" becomes "Base Layer.Combat.Hit"; on the base layer it is
    // "Base Layer.Hit".
    st.fullPath = std::string(kBaseLayer) + "." + (st.machine == kBaseLayer ? "" : st.machine + ".") + st.name;
    st.fullPathHash = NameHash(st.fullPath);
    st.shortNameHash = NameHash(st.name);
    // This is the position the state takes when it is pushed at the end, so nothing may be added
    // to the states in between.
    const std::size_t index = d.states.size();
    for (auto info : s.children("StateInfo"))
        for (auto names : info.children("AnimClipNames"))
            for (auto c : names.children())
                if (c.type() == pugi::node_element) st.clips.emplace_back(c.attribute("ClipName").as_string());
    for (auto list : s.children("StateTransitions"))
        for (auto t : list.children()) {
            if (t.type() != pugi::node_element) continue;
            AnimTransition tr;
            tr.fromState = t.attribute("FromState").as_string();
            // An empty source is the single marker for any state, and StateAnimator::Applies tests
            // for it.
            if (tr.fromState == "Any State") tr.fromState.clear();
            tr.fromMachine = t.attribute("InStateMachine").as_string();
            tr.target = index;
            tr.duration = t.attribute("TransitionDuration").as_float(0.0f);
            tr.offset = t.attribute("TransitionOffset").as_float(0.0f);
            // Condition groups are flattened into one list, so all conditions from all groups must
            // hold together.
            for (auto group : t.children())
                for (auto c : group.children()) {
                    if (c.type() != pugi::node_element) continue;
                    // A missing mode reads as If. A number outside the enum is kept, but it
                    // matches no case in StateAnimator::Holds, so its transition does not fire.
                    tr.conditions.push_back({static_cast<AnimConditionMode>(c.attribute("ConditionMode").as_int(1)),
                                             c.attribute("ConditionEvent").as_string(),
                                             c.attribute("ConditionData").as_float(0.0f),
                                             c.attribute("ExitTime").as_float(0.0f)});
                }
            d.transitions.push_back(std::move(tr));
        }
    d.states.push_back(std::move(st));
}

}  // namespace

std::shared_ptr<ControllerDescription> ControllerDescription::Parse(std::string_view xml, std::string_view context) {
    pugi::xml_document doc;
    // pugixml drops a DOCTYPE by default; the extra flag keeps it as a node so that HasDoctype can
    // find it.
    const auto r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype);
    if (!r || HasDoctype(doc)) {
        LogSink::Write(LogLevel::Error, "controller description refused (not XML, or with a DOCTYPE)", context);
        return nullptr;
    }
    auto d = std::make_shared<ControllerDescription>();
    const auto root = doc.child("AnimatorControls");
    if (!root) {
        LogSink::Write(LogLevel::Warning, "controller description without AnimatorControls", kLog);
        // Well-formed XML with another root gives an empty description rather than null, so
        // callers must cope with having no states.
        return d;
    }
    for (auto p : root.child("AnimatorParms").children("ControlParam"))
        d->parameters.push_back({p.attribute("Name").as_string(), TypeOf(p.attribute("Type").as_string())});
    for (auto c : root.child("AnimClips").children("AnimParam"))
        d->clips.push_back({c.attribute("ClipName").as_string(), c.attribute("ClipTime").as_float(0.0f)});
    for (auto s : root.child("States").children("State")) ReadState(*d, s);
    return d;
}

// A bare name finds base-layer states only; a state in a sub-machine needs its full path.
int ControllerDescription::FindState(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPath == nameOrPath || (states[i].machine == kBaseLayer && states[i].name == nameOrPath))
            return static_cast<int>(i);
    return -1;
}

// Zero stands for an unlisted clip as well as one listed without a time; StateAnimator::LengthOf
// then uses its default.
float ControllerDescription::ClipLength(std::string_view clip) const {
    for (const auto& c : clips)
        if (c.name == clip) return c.length;
    return 0.0f;
}

}  // namespace stage
