#pragma once
// The game-switch track: when a clip starts (not in the editor's preview,
// and only with a main role) each enabled switch acts, in this order:
// RoleCanMove, CloseRoleShadow, CloseGameMainUI, ReqTask, PauseFight,
// OpenDoneBattle. The switches are not undone when the clip ends.
// Clip settings: each switch as {"Enable": bool, "TRUE": bool}.

#include "TervaloEx/CutScene/Tracks/GameTrack.h"

class GameConfigTrackBehaviour : public stage::SequenceBehaviour {
public:
    struct ControlPair {
        bool Enable = false;
        bool TRUE = false;
    };

    ControlPair RoleCanMove;
    ControlPair CloseGameMainUI;
    ControlPair CloseRoleShadow;
    ControlPair ReqTask;
    ControlPair PauseFight;
    ControlPair OpenDoneBattle;

    void ReadSettings(const stage::SettingsReader& s);
    void Resolve(stage::SequencePlayer& player, const stage::SequenceClip&) { m_pPlayer = &player; }
    void OnBehaviourPlay(const stage::SequenceFrame& frame) override;

private:
    stage::SequencePlayer* m_pPlayer = nullptr;
};

using GameConfigTrackMixerBehaviour = ReadingMixerBehaviour;
using GameConfigTrackClip = GameTrackClip<GameConfigTrackBehaviour>;
using GameConfigTrack = GameTrack<GameConfigTrackClip, GameConfigTrackMixerBehaviour>;
