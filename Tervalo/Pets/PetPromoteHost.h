#pragma once
// What the pet promotion window asks of the roster's small widgets: the
// experience item cell (LvUpItemCtrl) that each of its three item objects
// carries. The base leaves the object as it is; the game installs the
// roster screen's answer (PetPromoteHostSlot::Set), tests a recording double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class CItemPair;

namespace stage {
class SceneNode;
}  // namespace stage

class PetPromoteHost {
public:
    virtual ~PetPromoteHost() = default;

    // LvUpItemCtrl.UpdateData on the object's cell (added when missing).
    virtual void UpdateLvUpItem(stage::SceneNode& /*obj*/, const CItemPair& /*row*/, bool /*bSelected*/) {}
};

using PetPromoteHostSlot = HostSlot<PetPromoteHost>;
