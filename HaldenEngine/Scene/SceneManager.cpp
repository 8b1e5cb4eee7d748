#include "HaldenEngine/Scene/SceneManager.h"

#include "HaldenEngine/Entity/EntityManager.h"

SceneManager::SceneManager() : Singleton(true) { EntityManager::Init(); }
