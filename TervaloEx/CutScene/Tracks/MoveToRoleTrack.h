#pragma once
// Sends the track's agent to the main role: each clip, once its weight
// passes one half and its agent stands on the navigation mesh, sets the
// agent's destination `Distance` in front of (eFront) or behind (eBack) the
// main role, once. Clip settings: "MoveType" (0 front, 1 back), "Distance" (5).

#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class MoveToRoleBehaviour : public stage::SequenceBehaviour {
public:
    enum eMoveAroundTpe { eFront = 0, eBack = 1 };

    bool destinationSet = false;
    eMoveAroundTpe MoveType = eFront;
    float Distance = 5.0f;

    void ReadSettings(const stage::SettingsReader& s);
    void Resolve(stage::SequencePlayer&, const stage::SequenceClip&) {}
};

class MoveToRoleMixerBehaviour : public stage::SequenceBehaviour {
public:
    void ProcessFrame(const stage::SequenceFrame& frame, const stage::SequenceBinding& playerData) override;
};

using MoveToRoleClip = GameTrackClip<MoveToRoleBehaviour, stage::SequenceClip::kCapsBlending>;
using MoveToRoleTrack = GameTrack<MoveToRoleClip, MoveToRoleMixerBehaviour>;
