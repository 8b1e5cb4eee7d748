#pragma once
// The story plots of the maps. Here only as the registry entry the frame
// passes visit in its place ("MapPlotMgr"); the plots come later.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class MapPlotMgr : public Singleton, public InstanceHolder<MapPlotMgr> {
public:
    MapPlotMgr() : Singleton(true) {}
};
