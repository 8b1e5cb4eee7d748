#pragma once
// What the NPC ask and dialogue screens and their replies ask of parts not
// built yet: the tutorial guide (its owed check, the running guide, its
// story step, the next step and its overlay) and the collect screen's
// progress operation. The base answers as a game without a guide and
// without the collect screen; tests install a recording double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class CNpcOperatePair;

class NpcScreensHost {
public:
    virtual ~NpcScreensHost() = default;

    // GuideData.NeedCheck: whether the guide owes a check, cleared by asking.
    virtual bool TakeGuideCheck() { return false; }
    // GuideData.CheckGuide of the guide type (1 the main screen, 3 inside a building).
    virtual void CheckGuide(std::int32_t /*nGuideType*/) {}
    virtual bool IsGuiding() { return false; }
    // GuideData.CallTask: a running guide continues after its story step.
    virtual void CallTask() {}
    // GuideData.ShowNextStepGuide.
    virtual void ShowNextStepGuide() {}
    // The guide overlay is hidden when it is shown and the guide waits for a
    // dialogue (GuideData.m_bCheckDialog).
    virtual void HideGuideForDialog() {}
    // CollectLogic.ShowNpcOperate.
    virtual void ShowNpcOperate(const CNpcOperatePair& /*row*/) {}
};

using NpcScreensHostSlot = HostSlot<NpcScreensHost>;
