/*
 * Copies the players' current pick into a host pick field by field and leaves the creature empty;
 * without a pick it returns nullopt.
 */
#include "Tervalo/Input/WorldInputHost.h"

#include "Tervalo/Creatures/CPlayer.h"

std::optional<WorldInputHost::Pick> WorldInputHost::GetRayCheckResult() {
    const std::optional<PlayerSources::Pick> ray = CPlayer::CurrentPick();
    if (!ray) return std::nullopt;
    Pick pick;
    pick.point = ray->point;
    pick.hitTerrain = ray->hitTerrain;
    pick.pickCreature = ray->pickCreature;
    return pick;
}
