#pragma once
// The dialogue track: while a clip plays its background is shown and its
// label carries the line. Clip settings: "PlayerName", "DialogText";
// exposed references "BackgroundUI" and "Label" (a node with a text label).

#include <string>

#include "Stage/scene/NodeRef.h"
#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class DialogControlBehaviour : public stage::SequenceBehaviour {
public:
    stage::NodeRef BackgroundUI;
    stage::NodeRef Label;
    std::string PlayerName;
    std::string DialogText;
    stage::SequencePlayer* Director = nullptr;

    void ReadSettings(const stage::SettingsReader& s);
    void Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip);
    void OnPlayableCreate(stage::SequencePlayer& player) override { Director = &player; }
    void OnBehaviourPlay(const stage::SequenceFrame& frame) override;
    void OnBehaviourPause(const stage::SequenceFrame& frame) override;
};

using DialogControlMixerBehaviour = ReadingMixerBehaviour;
using DialogcontrolClip = GameTrackClip<DialogControlBehaviour>;
using DialogTrack = GameTrack<DialogcontrolClip, DialogControlMixerBehaviour>;
