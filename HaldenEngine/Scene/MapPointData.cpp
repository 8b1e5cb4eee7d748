/*
 * Reads and writes the map points as a count followed by packed records, with the same field order
 * in both directions.
 */
#include "HaldenEngine/Scene/MapPointData.h"

#include "HaldenEngine/Scene/SceneBlockRead.h"
#include "Utilites/Data/eDBType.h"

MapPointData::MapPointData(DataBlockFactoryManager* creater) : DataBlock("mapPoint", eDB_MapPoint, creater) {}

bool MapPointData::ReadBlockData(StreamWrapper& s) {
    std::int32_t count = 0;
    // The count is checked against the record size before it is used to reserve memory.
    if (s.ReadInt(count) < 4 || !StreamCounts::Within(s, count, MapPoint::kBytes)) return SceneBlockRead::Damaged(*this);
    // Points are appended, so a second read adds to those already held.
    ListPoints.reserve(ListPoints.size() + static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        MapPoint point;
        s.ReadVector2(point.vCenter);
        s.ReadByte(point.type);
        s.ReadInt(point.index);
        ListPoints.push_back(point);
    }
    return true;
}

bool MapPointData::WriteBlockData(StreamWrapper& s) {
    s.WriteInt(static_cast<std::int32_t>(ListPoints.size()));
    for (const MapPoint& point : ListPoints) {
        s.WriteVector2(point.vCenter);
        s.WriteByte(point.type);
        s.WriteInt(point.index);
    }
    return !s.Failed();
}
