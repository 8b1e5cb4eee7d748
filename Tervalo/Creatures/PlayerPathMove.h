#pragma once
// The players' path following, which pets share: the navigation mesh where
// the model's agent stands on it, else the grid.

#include <cstdint>
#include <functional>

#include "Tervalo/Creatures/CreatureEnums.h"

class CBiology;
class DynamicEntity;

namespace stage {
struct NavPath;
}

namespace PlayerPathMove {

// The keyboard's short grid walk of the creature (its KeyboardGridMove).
using KeyboardMove = std::function<void(DynamicEntity& model, float x, float z, std::int32_t nDir)>;

// Moves the creature's model (its mount, else its own model) toward (x, z)
// in the mode; `path` is the creature's buffer of the mouse mode's mesh path.
// Nothing without a model, or in an arena map outside its battle. Without
// bMeshAllowed the walk keeps to the grid even where the agent stands on the
// mesh.
void Run(CBiology& creature, stage::NavPath& path, float x, float z, eControlMode mode, std::int32_t nDir,
         bool bCheckRadius, bool bMeshAllowed, const KeyboardMove& keyboardMove);

}  // namespace PlayerPathMove
