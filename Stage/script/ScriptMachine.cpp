/*
 * Runs a template as live actions. Build turns the template's states into StateRun entries, Enter
 * and Exit move current_ among them, and the frame and physics hooks drive the actions of the
 * current one. Actions are built once both a template and OnCreated have come, in either order;
 * OnStart then enters the start state. A hook may switch states while a loop over the actions is
 * running, so the loops compare entries_ after each call and stop when it has changed.
 */
#include "Stage/script/ScriptMachine.h"

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/script/ActionCatalog.h"
#include "Stage/script/ActionSettings.h"

#include <spdlog/spdlog.h>

namespace stage {
namespace {
// ActiveStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;
}

void ScriptMachine::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("ScriptMachine")) return;
    factory.Register<ScriptMachine>("script.machine");
}

// Live actions and changed variable values are not copied; OnCreated builds new actions from the
// template.
ScriptMachine::ScriptMachine(const ScriptMachine& o) : CopyableComponent(o), template_(o.template_) {
    if (template_) variables_ = template_->variables;
}

void ScriptMachine::ReadSettings(const SettingsReader& s) {
    if (const auto* doc = s.Raw("template")) {
        SetTemplate(ScriptTemplate::Load(*doc, s.Context()));
    } else if (const std::string entry = s.GetString("templateEntry"); !entry.empty()) {
        if (auto bytes = s.ReadEntry(entry)) SetTemplate(ScriptTemplate::Load(*bytes, entry));
        else spdlog::error("{}: no script template entry \"{}\"", s.Context(), entry);
    }
}

void ScriptMachine::SetTemplate(std::shared_ptr<const ScriptTemplate> tmpl) {
    // The exit hooks must run while the old actions and the old template still exist. states_ is
    // cleared before template_ is replaced because its state pointers lead into the template.
    if (Current()) Exit();
    states_.clear();
    current_ = static_cast<std::size_t>(-1);
    template_ = std::move(tmpl);
    variables_ = template_ ? template_->variables : decltype(variables_){};
    // Set before Build, since actions may raise it with RequestPhysicsSteps while they are being
    // built.
    physicsSteps_ = template_ && template_->physicsStep;
    if (created_) Build();
}

void ScriptMachine::OnCreated() {
    created_ = true;
    if (template_ && states_.empty()) Build();
}

void ScriptMachine::Build() {
    const std::string owner = Node() ? Node()->Name() : std::string("script.machine");
    for (const ScriptState& s : template_->states) {
        StateRun run{&s, {}};
        for (const ScriptActionSpec& spec : s.actions) {
            auto action = ActionCatalog::GetInstance().Create(spec.type);
            if (!action) {
                spdlog::error("{}: template {} state {}: no action type \"{}\"; the state runs without it", owner,
                              template_->name, s.name, spec.type);
                continue;
            }
            // Set before ReadSettings, so that Owner and RequestPhysicsSteps already work inside
            // it.
            action->machine_ = this;
            action->typeName_ = spec.type;
            action->ReadSettings(ActionSettings(spec.settings, *this, owner + "/" + s.name + "/" + spec.type));
            run.actions.push_back(std::move(action));
        }
        states_.push_back(std::move(run));
    }
    // A second pass, so that a created hook runs only after every state has its actions.
    for (StateRun& r : states_)
        for (auto& a : r.actions) a->OnCreated();
}

void ScriptMachine::OnStart() {
    if (!Current() && template_ && !states_.empty()) SwitchToState(template_->start);
}

void ScriptMachine::OnFrame() {
    StateRun* run = Current();
    if (!run) return;
    // The counter also catches a switch back into the same state, which comparing current_ would
    // miss: entry 4 becomes 5 either way.
    const std::uint64_t entry = entries_;
    for (auto& a : run->actions) {
        if (!a->Finished()) a->OnFrame();
        if (entries_ != entry) return;  // an action switched states
    }
    // A state without actions counts as finished at its first frame. The entry is noted before
    // sending, so FINISHED goes out once per visit even when no transition takes it.
    if (AllFinished() && finishedSentFor_ != entries_) {
        finishedSentFor_ = entries_;
        SendEvent(kFinished);
    }
}

void ScriptMachine::OnPhysicsStep() {
    StateRun* run = Current();
    if (!run || !physicsSteps_) return;
    const std::uint64_t entry = entries_;
    for (auto& a : run->actions) {
        if (!a->Finished()) a->OnPhysicsStep();
        if (entries_ != entry) return;
    }
}

void ScriptMachine::OnDestroyed() {
    if (Current()) Exit();
    current_ = static_cast<std::size_t>(-1);
}

bool ScriptMachine::SendEvent(std::string_view eventName) {
    StateRun* run = Current();
    if (!run) return false;
    auto it = run->state->transitions.find(eventName);
    return it != run->state->transitions.end() && SwitchToState(it->second);
}

bool ScriptMachine::SwitchToState(std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].state->name == name) {
            if (Current()) Exit();
            Enter(i);
            return true;
        }
    spdlog::warn("{}: no state named \"{}\"", Node() ? Node()->Name() : std::string("script.machine"), name);
    return false;
}

// There must be a current state. current_ still points to it during the hooks, so ActiveStateName
// gives the state being left.
void ScriptMachine::Exit() {
    const std::uint64_t entry = entries_;
    for (auto& a : states_[current_].actions) {
        a->OnExit();
        if (entries_ != entry) return;  // an exit hook entered another state
    }
}

void ScriptMachine::Enter(std::size_t index) {
    current_ = index;
    const std::uint64_t entry = ++entries_;
    // Cleared for all actions before the first hook, so that a Finish() call made inside OnEnter
    // is kept.
    for (auto& a : states_[index].actions) a->finished_ = false;
    for (auto& a : states_[index].actions) {
        a->OnEnter();
        if (entries_ != entry) return;  // an enter hook moved on at once
    }
}

bool ScriptMachine::AllFinished() const {
    for (const auto& a : states_[current_].actions)
        if (!a->Finished()) return false;
    return true;
}

const std::string& ScriptMachine::ActiveStateName() const {
    return current_ < states_.size() ? states_[current_].state->name : kNoState;
}

const ScriptValue* ScriptMachine::Variable(std::string_view name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : &it->second;
}

ScriptValue* ScriptMachine::Variable(std::string_view name) {
    auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : &it->second;
}

}  // namespace stage
