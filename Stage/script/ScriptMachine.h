#pragma once
// A state machine running a script template on its node (component
// "script.machine"). Built when its template is set on a created component
// (each action made from the ActionCatalog, its settings read with the
// variables, its created hook run); the start state is entered before the
// first frame. Each frame the current state's unfinished actions get their
// frame hook; once all of them have finished, "FINISHED" is sent. Physics
// steps reach the actions only when the template or an action asks for them.
// SendEvent follows the current state's transition at once: the exit hooks
// of the state left, then the enter hooks of the one entered.
//
// Settings: "template" (a stage.script/1 document) or "templateEntry" (an
// entry of the document's bundle).

#include "Stage/scene/NodeComponent.h"
#include "Stage/script/ScriptAction.h"
#include "Stage/script/ScriptTemplate.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory;

class ScriptMachine : public CopyableComponent<ScriptMachine> {
public:
    static constexpr const char* kFinished = "FINISHED";
    static void Register(ComponentFactory& factory);

    ScriptMachine() = default;
    // A copy runs the same template with its variables, from the start.
    ScriptMachine(const ScriptMachine& o);

    void SetTemplate(std::shared_ptr<const ScriptTemplate> tmpl);
    const std::shared_ptr<const ScriptTemplate>& Template() const { return template_; }

    // The current state's name; empty before the start state is entered.
    const std::string& ActiveStateName() const;
    bool HasState(std::string_view name) const { return template_ && template_->FindState(name); }
    // False (and nothing happens) when the current state has no transition
    // on the event.
    bool SendEvent(std::string_view eventName);
    // Leaves the current state for the named one, without a transition.
    bool SwitchToState(std::string_view name);

    const ScriptValue* Variable(std::string_view name) const;
    ScriptValue* Variable(std::string_view name);
    void RequestPhysicsSteps() { physicsSteps_ = true; }
    bool RunsPhysicsSteps() const { return physicsSteps_; }

    void ReadSettings(const SettingsReader& settings) override;
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    struct StateRun {
        const ScriptState* state = nullptr;
        std::vector<std::unique_ptr<ScriptAction>> actions;
    };

    void Build();
    void Enter(std::size_t index);
    void Exit();
    bool AllFinished() const;
    StateRun* Current() { return current_ < states_.size() ? &states_[current_] : nullptr; }

    std::shared_ptr<const ScriptTemplate> template_;
    std::map<std::string, ScriptValue, std::less<>> variables_;
    std::vector<StateRun> states_;
    std::size_t current_ = static_cast<std::size_t>(-1);
    std::uint64_t entries_ = 0;  // rises with every state entered
    std::uint64_t finishedSentFor_ = 0;
    bool created_ = false;
    bool physicsSteps_ = false;
};

}  // namespace stage
