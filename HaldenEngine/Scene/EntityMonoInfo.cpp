/*
 * Resolves the record's handle to its entity; 0 means none.
 */
#include "HaldenEngine/Scene/EntityMonoInfo.h"

#include "HaldenEngine/Entity/EntityManager.h"

Entity* EntityMonoInfo::GetEntity() const { return entity == 0 ? nullptr : EntityManager::GetEntity(entity, true); }
