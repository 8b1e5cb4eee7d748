#pragma once
// The turning track: a clip turns the main role towards `FaceToTarget`
// (IsMainRole) or the track's node towards the main role (FaceToMainRole),
// a little more each frame, snapping within 2 degrees. Clip settings:
// "IsMainRole", "FaceToMainRole", "RotateSpeed" (0.2); exposed reference
// "FaceToTarget".

#include "Stage/math/Rotation.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class RotateControlBehaviour : public stage::SequenceBehaviour {
public:
    bool IsMainRole = false;
    bool FaceToMainRole = false;
    float RotateSpeed = 0.2f;
    stage::NodeRef FaceToTarget;
    stage::Rotation rotateTo;
    bool bSetRotateTo = false;
    float m_fRotAngleSpeed = 0.0f;

    void ReadSettings(const stage::SettingsReader& s);
    void Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip);
    void OnBehaviourPlay(const stage::SequenceFrame& frame) override;
    void ProcessFrame(const stage::SequenceFrame& frame, const stage::SequenceBinding& playerData) override;
};

using RotateControlMixerBehaviour = ReadingMixerBehaviour;
using RotateControlClip = GameTrackClip<RotateControlBehaviour>;
using RotateControlTrack = GameTrack<RotateControlClip, RotateControlMixerBehaviour>;
