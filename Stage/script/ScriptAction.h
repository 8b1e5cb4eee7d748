#pragma once
// The base of every action a script template runs. Hooks, all empty here:
//   OnReset        in the template editor only; the runtime never calls it
//   ReadSettings   once, when the machine is built, with the variables
//   OnCreated      once, when the machine is built
//   OnEnter        its state is entered
//   OnFrame        each frame while its state is current and it has not
//                  finished (the machine's own frame hook)
//   OnPhysicsStep  each fixed step while its state is current, when the
//                  template or some action asked for physics steps
//   OnExit         its state is left
// Finish() marks the action done for this visit of its state; when every
// action of the state is done, the machine sends "FINISHED".

#include <string>

namespace stage {

class ActionSettings;
class SceneNode;
class ScriptMachine;

class ScriptAction {
public:
    virtual ~ScriptAction() = default;

    virtual void OnReset() {}
    virtual void ReadSettings(const ActionSettings& /*settings*/) {}
    virtual void OnCreated() {}
    virtual void OnEnter() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnExit() {}

    void Finish() { finished_ = true; }
    bool Finished() const { return finished_; }
    ScriptMachine& Machine() const { return *machine_; }
    // The machine's node.
    SceneNode* Owner() const;
    const std::string& TypeName() const { return typeName_; }

protected:
    // Asks the machine to deliver physics steps to its actions.
    void RequestPhysicsSteps();

private:
    friend class ScriptMachine;
    ScriptMachine* machine_ = nullptr;
    std::string typeName_;
    bool finished_ = false;
};

}  // namespace stage
