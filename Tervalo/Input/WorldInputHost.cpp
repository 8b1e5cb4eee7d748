#include "Tervalo/Input/WorldInputHost.h"

#include "Tervalo/Creatures/PlayerHost.h"
#include "Tervalo/Creatures/CPlayer.h"

std::optional<WorldInputHost::Pick> WorldInputHost::GetRayCheckResult() {
    const std::optional<PlayerHost::RayCheck> ray = CPlayer::Host().GetRayCheckResult();
    if (!ray) return std::nullopt;
    Pick pick;
    pick.point = ray->point;
    pick.hitTerrain = ray->hitTerrain;
    pick.pickCreature = ray->pickedCreature;
    return pick;
}
