#pragma once
// The shader manager: the shared materials by shader kind and name. Here
// only as the registry entry ("ShaderMgr"), which takes part in no frame pass.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class ShaderManager : public Singleton, public InstanceHolder<ShaderManager> {
public:
    ShaderManager() : Singleton(false) {}
};
