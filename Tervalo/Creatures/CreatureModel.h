#pragma once
// Making a creature's own model: a bone-model entity of the resource whose
// load notification reaches the creature while it lives.

#include <any>
#include <cstdint>
#include <memory>

#include "HaldenEngine/Entity/eEntityType.h"

class CBiology;
class DynamicEntity;

// The dynamic entity of the made model; none when the entity manager made
// none or made another kind.
std::shared_ptr<DynamicEntity> CreateCreatureModel(CBiology& creature, eEntityType type, std::uint32_t uResID,
                                                   std::any userObject = {});
