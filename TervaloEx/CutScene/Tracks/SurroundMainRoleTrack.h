#pragma once
// The surround track, bound to a SurroundMainRole: each start of the track
// lets a clip whose weight passes one half place the actors around the main
// role once. Clip settings: "DistanceToRole" (0), "Angel" (0, degrees),
// "RotateSpeed" (0.4), "Circle" (false).

#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class SurroundMainRoleBehaviour : public stage::SequenceBehaviour {
public:
    float DistanceToRole = 0.0f;
    float Angel = 0.0f;
    float RotateSpeed = 0.4f;
    bool Circle = false;

    void ReadSettings(const stage::SettingsReader& s);
    void Resolve(stage::SequencePlayer&, const stage::SequenceClip&) {}
};

class SurroundMainRoleMixerBehaviour : public stage::SequenceBehaviour {
public:
    bool newStart = false;

    // The player builds its mixers anew at each play.
    void OnPlayableCreate(stage::SequencePlayer&) override { newStart = true; }
    void ProcessFrame(const stage::SequenceFrame& frame, const stage::SequenceBinding& playerData) override;
};

using SurroundMainRoleClip = GameTrackClip<SurroundMainRoleBehaviour>;
using SurroundMainRoleTrack = GameTrack<SurroundMainRoleClip, SurroundMainRoleMixerBehaviour>;
