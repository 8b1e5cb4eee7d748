#pragma once
// Block "mapPoint" (8): an int32 count and that many map points.

#include "HaldenEngine/Scene/MapPoint.h"
#include "Utilites/Data/DataBlock.h"

#include <vector>

class DataBlockFactoryManager;

class MapPointData : public DataBlock {
public:
    explicit MapPointData(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& s) override;
    bool WriteBlockData(StreamWrapper& s) override;

    std::vector<MapPoint> ListPoints;
};
