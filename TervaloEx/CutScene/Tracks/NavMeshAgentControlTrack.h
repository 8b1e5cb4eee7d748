#pragma once
// The path-agent track: each clip, once its weight passes one half, routes
// the track's agent to its destination once (whether a path is found or
// not), and keeps the models around the main role refreshed while it plays.
// Clip settings: none; exposed reference "destination".

#include "Stage/scene/NodeRef.h"
#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class NavMeshAgentControlBehaviour : public stage::SequenceBehaviour {
public:
    stage::NodeRef destination;
    bool destinationSet = false;

    void ReadSettings(const stage::SettingsReader&) {}
    void Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip);
    void OnPlayableCreate(stage::SequencePlayer&) override { destinationSet = false; }
};

class NavMeshAgentControlMixerBehaviour : public stage::SequenceBehaviour {
public:
    void ProcessFrame(const stage::SequenceFrame& frame, const stage::SequenceBinding& playerData) override;
};

using NavMeshAgentControlClip = GameTrackClip<NavMeshAgentControlBehaviour>;

class NavMeshAgentControlTrack : public GameTrack<NavMeshAgentControlClip, NavMeshAgentControlMixerBehaviour> {
public:
    static constexpr const char* kKind = "NavMeshAgentControlTrack";
};
