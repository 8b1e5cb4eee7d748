/*
 * Has the track's SurroundMainRole component circle the main role with the settings of the weighty
 * clip. The component's bMoved flag gates the work: while it is false, Surround is called each
 * frame, and once it is true the clips do nothing more.
 */
#include "TervaloEx/CutScene/Tracks/SurroundMainRoleTrack.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloEx/CutScene/SurroundMainRole.h"

// Each present value is the fallback, so a missing setting keeps the field's default.
void SurroundMainRoleBehaviour::ReadSettings(const stage::SettingsReader& s) {
    DistanceToRole = s.GetFloat("DistanceToRole", DistanceToRole);
    Angel = s.GetFloat("Angel", Angel);
    RotateSpeed = s.GetFloat("RotateSpeed", RotateSpeed);
    Circle = s.GetBool("Circle", Circle);
}

void SurroundMainRoleMixerBehaviour::ProcessFrame(const stage::SequenceFrame&,
                                                  const stage::SequenceBinding& playerData) {
    auto* surround = playerData.As<SurroundMainRole>();
    if (surround == nullptr) return;
    // The component belongs to the bound object, so bMoved may still be set from earlier use; it
    // is cleared once, on the mixer's first frame with a component.
    if (newStart) {
        surround->bMoved = false;
        newStart = false;
    }
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    ForEachWeightyInput<SurroundMainRoleBehaviour>(*this, [&](SurroundMainRoleBehaviour& b) {
        Entity* role = main ? main->GetEntity().get() : nullptr;
        if (role == nullptr || surround->bMoved) return;
        surround->Surround(role->GetObject(), b.DistanceToRole, b.Angel, b.RotateSpeed, b.Circle);
    });
}
