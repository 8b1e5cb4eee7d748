#pragma once
// What the movement and reaction states share: the grid cell tests, the step
// times of a grid path and the main role. Their actions come from
// StateAction.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "HaldenEngine/Scene/SearchNode.h"
#include "Stage/math/Vectors.h"

class AnimationAction;
class CBiology;
class CMainRole;
class CSkillInfoPair;

namespace creature_states {

// The scene's block grid: two cells per world unit; outside counts as blocked.
bool IsBlockedCell(std::int32_t x, std::int32_t z);
// The cell under a world point, x × 2 and z × 2 truncated toward zero.
bool IsBlockedUnder(const stage::Vector3& pos);
// The centre of a path node's cell in world x/z.
stage::Vector2 CellCentre(const SearchNode& node);
// Two cells that share x or y are a straight step; any other is diagonal.
bool IsStraightStep(const SearchNode& from, const SearchNode& to);
// The duration of one step: the tile time, 1.414 times it when diagonal.
float StepTime(const SearchNode& from, const SearchNode& to, float fTimePerTile);
// The play speed of a walk at a base speed: (60000 integer-divided by the
// base speed) / 1000, then divided by the tile time.
float WalkPlaySpeed(std::int32_t nBaseSpeed, float fTimePerTile);

// The creature's path at its tile time: the expected duration, a copy of
// the last node, and both actions paced to the creature's base speed.
struct PathTiming {
    float fTimePerTile = 1.0f;
    float fTotal = 1.0f;
    std::optional<SearchNode> end;
};
PathTiming TimePath(CBiology& creature, AnimationAction& first, AnimationAction& second);

// The skill-information row of a skill: the row of its number's low 32
// bits, or of a custom skill's icon; null without the row, and for a custom
// skill without its record.
std::shared_ptr<const CSkillInfoPair> SkillInfoOf(std::int64_t lSkillID);

// The player's main role (the player manager's master); null without one.
std::shared_ptr<CBiology> MainRole();
// The creature as the main role, when it is that one.
CMainRole* AsMainRole(CBiology& creature);

}  // namespace creature_states
