#pragma once
// The callbacks an entity tells its creator through: the init notification
// (the entity and the record's user object) and the destroy notification.
// Both can be found again in the entity's lists to be removed: a callback
// equals its copies and one bound with Bind to the same member function of
// the same object.

#include <any>

#include "Utilites/Core/ComparableCallBack.h"

class Entity;

class EntityInitNotify : public ComparableCallBack<EntityInitNotify, Entity*, const std::any&> {
public:
    using ComparableCallBack::ComparableCallBack;
};

class EntityDestroyNotify : public ComparableCallBack<EntityDestroyNotify, Entity*> {
public:
    using ComparableCallBack::ComparableCallBack;
};
