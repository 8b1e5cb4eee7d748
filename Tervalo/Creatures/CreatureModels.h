#pragma once
// The models the creature kinds make through the entity manager.

#include <any>
#include <cstdint>
#include <memory>

class CBiology;
class DynamicEntity;

namespace CreatureModels {

// The manager's own reference to the dynamic entity it made under the
// handle; none for a failed creation.
std::shared_ptr<DynamicEntity> Made(std::uint32_t uHandle);
// A bone entity of the resource, not static, whose load calls the
// creature's OnEntityLoaded; none when no bone entity could be made.
std::shared_ptr<DynamicEntity> MakeBoneModel(CBiology& creature, std::uint32_t uResId, std::any userObject = {});

}  // namespace CreatureModels
