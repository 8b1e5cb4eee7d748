/*
 * Supplies the animation tests with one controller, its clip data and a receiver for events. A
 * test parses kController and kClips into a StateAnimator and puts an EventLog on the same node;
 * as frames cross an event's time, the log gains a line. The two texts belong together through
 * their clip names, so a clip renamed in one must be renamed in the other.
 */
#pragma once
// A two-state controller (stand, attack of 2 s) with its clip data, and a
// component that records the animation events it receives.

#include "Stage/scene/NodeComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace animtest {

// A transition is listed under the state it leads to, and FromState names where it starts: setting
// iState to 9 leads to attack from any state. The order of states matters too, as stand is the
// initial state because it comes first.
inline const char* kController = R"(<?xml version="1.0" encoding="utf-8"?>
<AnimatorControls>
  <AnimatorParms>
    <ControlParam Name="iState" Type="Int"/>
    <ControlParam Name="tSkill" Type="Trigger"/>
    <ControlParam Name="fSpeed" Type="Float"/>
  </AnimatorParms>
  <AnimClips>
    <AnimParam ClipName="stand" ClipTime="1"/>
    <AnimParam ClipName="attack" ClipTime="2"/>
    <AnimParam ClipName="skill" ClipTime="3"/>
  </AnimClips>
  <States>
    <State StateName="stand" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo>
      <StateTransitions>
        <Transition FromState="attack" TransitionDuration="0">
          <Conditions><Condition ConditionEvent="" ConditionData="0" ConditionMode="5" ExitTime="1"/></Conditions>
        </Transition>
        <Transition FromState="skill" TransitionDuration="0">
          <Conditions><Condition ConditionEvent="" ConditionData="0" ConditionMode="5" ExitTime="1"/></Conditions>
        </Transition>
      </StateTransitions>
    </State>
    <State StateName="attack" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="attack"/></AnimClipNames></StateInfo>
      <StateTransitions>
        <Transition FromState="Any State" TransitionDuration="0.2">
          <Conditions><Condition ConditionEvent="iState" ConditionData="9" ConditionMode="6" ExitTime="0"/></Conditions>
        </Transition>
      </StateTransitions>
    </State>
    <State StateName="skill" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="skill"/></AnimClipNames></StateInfo>
      <StateTransitions>
        <Transition FromState="stand" TransitionDuration="0">
          <Conditions><Condition ConditionEvent="tSkill" ConditionData="0" ConditionMode="1" ExitTime="0"/></Conditions>
        </Transition>
      </StateTransitions>
    </State>
  </States>
</AnimatorControls>)";

// Tests compute with these numbers: attack's root velocity of 1.5 along z moves 0.075 in a frame
// of 0.05 s. Skill has no entry here and gets its length from the controller alone.
inline const char* kClips = R"({"format": "stage.clips/1", "clips": [
  {"name": "stand", "length": 1, "loop": true, "events": [{"time": 0.4, "function": "Step", "parameter": "left"}]},
  {"name": "attack", "length": 2, "rootVelocity": [0, 0, 1.5], "curves": ["fSpeed"],
   "events": [{"time": 0.4, "function": "HitPoint1", "parameter": "p"}]}]})";

// Records "function:parameter" of each event it receives.
class EventLog : public stage::CopyableComponent<EventLog> {
public:
    explicit EventLog(std::vector<std::string> functions = {"HitPoint1", "Step"})
        : log(std::make_shared<std::vector<std::string>>()), functions_(std::move(functions)) {}
    // Held by shared pointer, so a copy-constructed EventLog writes to the same list as its
    // source.
    std::shared_ptr<std::vector<std::string>> log;

protected:
    void RegisterMethods(stage::MethodTable& m) override {
        // The name is captured by value so that each method keeps its own. A function missing from
        // the list gets no method, which is how a test leaves an event without a receiver.
        for (const auto& f : functions_)
            m.Add(f, [this, f](const std::string& arg) { log->push_back(f + ":" + arg); });
    }

private:
    std::vector<std::string> functions_;
};

}  // namespace animtest
