#pragma once
// The material of a widget or an atlas is the one property-bag material of
// the render module; widgets name their textures (atlas and texture names)
// rather than hold them.

#include "Stage/render/Material.h"

namespace stage {

using UiMaterial = Material;

}  // namespace stage
