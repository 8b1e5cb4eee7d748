/*
 * Binds the two dungeon component classes to their names in a factory; the FirstTime check comes
 * before both registrations and can skip them.
 */
#include "MapGenerator/DungeonKinds.h"

#include "MapGenerator/DungeonMap.h"
#include "MapGenerator/Generator2D.h"
#include "Stage/scene/ComponentFactory.h"

void DungeonKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("DungeonKinds")) return;
    factory.Register<Generator2D>("Generator2D");
    factory.Register<DungeonMap>("DungeonMap");
}

void DungeonKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }
