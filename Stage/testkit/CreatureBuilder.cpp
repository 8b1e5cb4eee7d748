/*
 * Assembles a test creature on one node from a walker, an animator and a path follower. The
 * controller text and the clip data are separate sources that meet in the animator, joined by the
 * clip names "stand" and "attack". Make parses the text and builds the clips anew on each call, so
 * two creatures share neither.
 */
#include "Stage/testkit/CreatureBuilder.h"

#include "Stage/anim/ClipData.h"
#include "Stage/anim/ControllerDescription.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/PhysicsBuilders.h"

namespace stage {

// Each transition is written under the state it leads to, and FromState names the state it leaves:
// the one under "attack" starts in "stand" and waits for tAttack. Renaming a clip here means
// renaming it in Clips() as well.
const char* CreatureBuilder::ControllerText() {
    return R"(<AnimatorControls>
  <AnimatorParms><ControlParam Name="tAttack" Type="Trigger"/></AnimatorParms>
  <AnimClips><AnimParam ClipName="stand" ClipTime="1"/><AnimParam ClipName="attack" ClipTime="1"/></AnimClips>
  <States>
    <State StateName="stand" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><C ClipName="stand"/></AnimClipNames></StateInfo>
      <StateTransitions><T FromState="attack" TransitionDuration="0.1"><G>
        <C ConditionEvent="" ConditionData="0" ConditionMode="5" ExitTime="1"/></G></T></StateTransitions>
    </State>
    <State StateName="attack" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><C ClipName="attack"/></AnimClipNames></StateInfo>
      <StateTransitions><T FromState="stand" TransitionDuration="0"><G>
        <C ConditionEvent="tAttack" ConditionData="0" ConditionMode="1" ExitTime="0"/></G></T></StateTransitions>
    </State>
  </States>
</AnimatorControls>)";
}

std::shared_ptr<ClipData> CreatureBuilder::Clips() {
    auto data = std::make_shared<ClipData>();
    ClipInfo stand;
    stand.name = "stand";
    // Only the standing clip is set to loop here; attack is meant to run out and go back to stand.
    stand.loop = true;
    data->Add(stand);
    ClipInfo attack;
    attack.name = "attack";
    attack.events.push_back({0.4f, "HitPoint1", ""});
    data->Add(attack);
    return data;
}

// The walker comes first because its builder creates the node the other components are added to.
// Parts holds plain pointers, so it keeps nothing alive.
CreatureBuilder::Parts CreatureBuilder::Make(World& world, const std::string& name, const Vector3& feet) {
    Parts p;
    p.walker = PhysicsBuilders::WalkerCreature(world, name, feet);
    p.node = p.walker->Node();
    p.animator = p.node->AddComponent<StateAnimator>();
    p.animator->SetController(ControllerDescription::Parse(ControllerText(), name));
    p.animator->SetClipData(Clips());
    p.follower = p.node->AddComponent<PathFollower>();
    return p;
}

}  // namespace stage
