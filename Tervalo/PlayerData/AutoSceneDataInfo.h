#pragma once
// Block 17 ("autoscene") of the player's data file: the state of every
// visited generated map, so that a map the player comes back to is the same
// map. The records are one set for the whole program; the block points at
// the record of the map now shown. The server's record gives it nothing.
// Version 7; any other stored version is declined.
//
//   int32 count; per record: bool saved, and when saved: string settings
//   name; int32 R, C and R x C int32 cells; int32 R2, C2 and R2 x C2 float
//   noise; int32 N and N int32 base blocks; int32 count and border objects
//   (float scale, int32 index, int32 resource, 3 float position, 4 float
//   rotation, int32 type: 44 bytes); int32 count and item points (int32 id,
//   3 float centre, int32 tile, type, state, id, count: 36 bytes); int32 map;
//   int32 count and rooms (4 int32); int32 count and hallway rates (float).
//   A grid or array that is absent is written as dimensions or count 0.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/AutoSceneData.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <memory>

class SAutoSceneDataInfo;

namespace stage {
class ChanceSource;
}

class AutoSceneDataInfo : public DataBlock {
public:
    static constexpr std::uint32_t kVersion = 7;
    using Records = stage::OrderedMap<std::int32_t, std::shared_ptr<AutoSceneData>>;

    explicit AutoSceneDataInfo(DataBlockFactoryManager* creater);

    static Records& AllAutoSceneData();
    // The item points of the map being shown: the logic hub places and keeps
    // them, the current record takes them.
    static std::shared_ptr<SceneItemPointMap>& SceneItemPoints();

    void UpdateVerion() { m_uVersion = kVersion; }
    void Clear();
    void ClearMapInfo() { CurAutoSceneData.reset(); }
    static void ClearAllAutoMapData() { AllAutoSceneData().Clear(); }
    // Takes nothing from the record: the current record takes the scene
    // manager's present saved map info and the present item points.
    void SetServerData(const SAutoSceneDataInfo& info);
    bool IsSaved() const { return CurAutoSceneData && CurAutoSceneData->m_bHaveSaved; }
    void SetCurAutoSceneData(std::shared_ptr<AutoSceneData> record) { CurAutoSceneData = std::move(record); }
    // The map's record, made when missing; the scene manager takes its saved
    // map info and its item points become the present ones.
    static std::shared_ptr<AutoSceneData> GetAndUpdateCurSceneData(std::int32_t iMapID);
    static std::shared_ptr<AutoSceneData> CreateNewSceneData(std::int32_t iMapID);
    static void RemoveSceneData(std::int32_t mapID) { AllAutoSceneData().Remove(mapID); }
    // Every record but that of the current map goes.
    static void RefreshSceneDataOnTime(std::int32_t iCurMapID);
    static bool HasSavedSceneData(std::int32_t iMapID) { return AllAutoSceneData().ContainsKey(iMapID); }
    // Marks the current record saved under the map and takes the scene
    // manager's present saved map info and the present item points.
    void SavedMapInfo(std::int32_t nMapID);
    bool HasPoint(std::int32_t nPointID) const;

    bool WriteBlockData(StreamWrapper& kStream) override;
    // True with the body declined for another version; false, logged, on a
    // damaged body, keeping the records read before it.
    bool ReadBlockData(StreamWrapper& kStream) override;

    // The item points' rotations are drawn from it; the shared generator
    // when none is given.
    void SetChanceSource(stage::ChanceSource* random) { m_pRandom = random; }

    std::shared_ptr<AutoSceneData> CurAutoSceneData;

private:
    bool Read7(StreamWrapper& kStream);
    bool Read6(StreamWrapper& kStream, AutoSceneData& record);
    bool Read5(StreamWrapper& kStream, AutoSceneData& record);

    stage::ChanceSource* m_pRandom = nullptr;
};
