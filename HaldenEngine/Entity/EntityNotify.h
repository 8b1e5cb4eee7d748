#pragma once
// The callbacks an entity tells its creator through: the init notification
// (the entity and the record's user object) and the destroy notification.

#include <any>
#include <functional>

class Entity;

using EntityInitNotify = std::function<void(Entity* entity, const std::any& userObject)>;
using EntityDestroyNotify = std::function<void(Entity* entity)>;
