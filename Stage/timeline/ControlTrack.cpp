/*
 * Turns a clip's active span into SetActive calls on one node. The source is resolved once, while
 * the player builds its graph in Play, so a reference value set later counts from the next build.
 */
#include "Stage/timeline/ControlTrack.h"

#include "Stage/timeline/SequencePlayer.h"

namespace stage {
namespace {

class ActivationBehaviour : public SequenceBehaviour {
public:
    explicit ActivationBehaviour(SceneNode* source) : source_(source ? source->Ref() : NodeRef()) {}
    void OnBehaviourPlay(const SequenceFrame&) override { Set(true); }
    void OnBehaviourPause(const SequenceFrame& f) override {
        // Clip end and player stop both switch the source off, whatever its state was before the
        // clip.
        if (f.cause != SequenceFrame::Cause::PlayerPause) Set(false);
    }

private:
    void Set(bool active) {
        if (SceneNode* n = source_.Get()) n->SetActive(active);
    }
    NodeRef source_;
};

}  // namespace

std::shared_ptr<SequenceBehaviour> ControlClip::CreatePlayable(SequencePlayer& player, SceneNode*) {
    const ExposedReference* ref = Reference(kSourceObject);
    return std::make_shared<ActivationBehaviour>(ref ? player.Resolve(*ref) : nullptr);
}

}  // namespace stage
