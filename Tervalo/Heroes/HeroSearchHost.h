#pragma once
// What the hero search screen and the material picker ask of other parts of
// the game: the NPC dialogue and ask screens (the leave talk,
// the current NPC, the gamble's outcome) and the common item tips. The base
// answers as a game without them (nothing shown, nothing kept); the game
// installs its answer (HeroSearchHostSlot::Set), tests a double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class HeroSearchHost {
public:
    virtual ~HeroSearchHost() = default;

    // NpcChatDialogLogic.ShowLeaveTask: the NPC's leave talk.
    virtual void ShowLeaveTask(std::int32_t /*nTalkID*/) {}
    // NpcAskLogic.CurNpc := the NPC row.
    virtual void SetCurNpc(std::int32_t /*nNpcID*/) {}
    // NpcAskNet.IsFinishDuBo := false, before a gamble starts.
    virtual void ClearFinishDuBo() {}
    // NpcAskLogic.SetFinishDuBo: the gamble's outcome (won, bet on big).
    virtual void SetFinishDuBo(bool /*bSucc*/, bool /*bBig*/) {}
    // ItemCommonTipsLogic.ShowItemDetail.
    virtual void ShowItemDetail(std::int32_t /*nItemID*/, std::int32_t /*nQuality*/, std::int32_t /*nCount*/) {}
};

using HeroSearchHostSlot = HostSlot<HeroSearchHost>;
