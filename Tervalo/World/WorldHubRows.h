#pragma once
// What the world's replies ask of the logic hub, filled by the hub at
// start-up in its own file (GameMain::InstallWorldRows): the generated
// map's things made afresh. An empty row does nothing. A map fight's start
// is a transition (GameTransitions).

#include <cstdint>
#include <functional>
#include <memory>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

class CBiology;

struct WorldHubRows {
    // ---- the loaded map's elements (LogicCommonNetMapElement.cpp)
    // GameMain.UpdateAutoGenMap: the generated map's things made afresh
    // from the scene points (MapScenePoints), then the hub's models and the
    // boss drop boxes.
    HubRow<void()> updateAutoGenMap{"WorldHubRows.updateAutoGenMap"};

    static WorldHubRows& Hub();
};
