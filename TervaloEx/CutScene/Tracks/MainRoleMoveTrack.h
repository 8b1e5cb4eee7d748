#pragma once
// The main-role walk track: when a clip starts, the main role walks (path
// finding) to the x and z of `MoveTo`. Exposed reference: "MoveTo".

#include "Stage/scene/NodeRef.h"
#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class MainRoleMoveBehaviour : public stage::SequenceBehaviour {
public:
    stage::NodeRef MoveTo;

    void ReadSettings(const stage::SettingsReader&) {}
    void Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip);
    void OnBehaviourPlay(const stage::SequenceFrame& frame) override;
};

using MainRoleMoveMixerBehaviour = ReadingMixerBehaviour;
using MainRoleMoveClip = GameTrackClip<MainRoleMoveBehaviour>;
using MainRoleMoveTrack = GameTrack<MainRoleMoveClip, MainRoleMoveMixerBehaviour>;
