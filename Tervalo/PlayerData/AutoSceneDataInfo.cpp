// Item points are stored without their only id (a creature of one run) and
// without their rotation: each read point faces a fresh random way.

#include "Tervalo/PlayerData/AutoSceneDataInfo.h"

#include "Stage/core/ChanceSource.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Records/SAutoSceneDataInfo.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"

#include <string>
#include <type_traits>
#include <vector>

namespace {

// These sizes are the least bytes one element can take; each goes to StreamCounts::ReadFitting
// beside the count it belongs to. A record can be its saved flag alone, hence 1. A border object
// is 4 + 4 + 4 + 12 + 16 + 4 = 44, an item point 4 + 12 + 5 x 4 = 36, a room 4 x 4 = 16. A field
// added to one of the writers below must be added here too.
constexpr std::int64_t kRecordBytes = 1;
constexpr std::int64_t kBorderObjectBytes = 44;
constexpr std::int64_t kItemPointBytes = 36;
constexpr std::int64_t kRoomBytes = 16;
constexpr std::int32_t kRotationEnd = 180;

// The constant false lets a reader log and give up in one return statement.
bool Refused(const std::string& what) {
    DebugCustom::LogError("AutoSceneDataInfo.ReadBlockData: " + what);
    return false;
}

template <class T>
void WriteValue(StreamWrapper& s, T value) {
    // Either branch moves 4 bytes, which the size check in ReadGrid counts on when it divides the
    // remaining bytes by 4.
    if constexpr (std::is_same_v<T, float>) {
        s.WriteFloat(value);
    } else {
        s.WriteInt(value);
    }
}

template <class T>
T ReadValue(StreamWrapper& s) {
    if constexpr (std::is_same_v<T, float>) {
        return s.ReadFloat();
    } else {
        return s.ReadInt();
    }
}

template <class T>
void WriteGrid(StreamWrapper& s, const std::optional<Array2D<T>>& grid) {
    // Both zeros are needed: ReadGrid takes two sizes before it decides that there is no grid. A
    // present grid with a zero dimension therefore also comes back as an absent one.
    if (!grid) {
        s.WriteInt(0);
        s.WriteInt(0);
        return;
    }
    // The sizes go first because the reader builds the grid from them before it fills the cells. A
    // 2 x 3 grid takes 8 bytes of sizes and 24 of cells.
    s.WriteInt(grid->GetLength(0));
    s.WriteInt(grid->GetLength(1));
    for (T value : grid->Data()) WriteValue(s, value);
}

// Dimensions of 0 or less give no grid and read no cells.
template <class T>
bool ReadGrid(StreamWrapper& s, std::optional<Array2D<T>>& grid, const char* what) {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    if (s.ReadInt(rows) != 4 || s.ReadInt(cols) != 4) {
        return Refused(std::string("the stream ends before the size of the ") + what);
    }
    // An absent grid is a valid outcome, so this returns true and the caller reads on at the next
    // field.
    if (rows <= 0 || cols <= 0) return true;
    // Two int32 sizes multiply to at most 2^62 cells; their bytes would pass
    // 64 bits, so the cells are compared with the cells that remain.
    const std::int64_t cells = static_cast<std::int64_t>(rows) * cols;
    // This stands before emplace so that a damaged size is refused before memory is taken for it.
    // With 20000 bytes left, 100 x 100 is refused: 10000 cells against the 5000 that can still
    // follow.
    if (cells > (s.Length() - s.GetOffset()) / 4) {
        return Refused(std::string("the ") + what + " passes the bytes that remain");
    }
    grid.emplace(rows, cols);
    for (T& value : grid->Data()) value = ReadValue<T>(s);
    return true;
}

// The order of these writes is the file format. ReadBorderObject must take the fields in the same
// order, and a change to either one needs the other, kBorderObjectBytes and a new kVersion.
void WriteBorderObject(StreamWrapper& s, const MeshGenerator::MapGameObjeInfo& info) {
    s.WriteFloat(info.m_fScale);
    s.WriteInt(info.m_iIndex);
    s.WriteInt(info.m_iResID);
    s.WriteVector3(info.m_vPos);
    s.WriteVector4(info.m_Rot);
    s.WriteInt(info.m_GameObjType);
}

std::shared_ptr<MeshGenerator::MapGameObjeInfo> ReadBorderObject(StreamWrapper& s) {
    auto info = std::make_shared<MeshGenerator::MapGameObjeInfo>();
    info->m_fScale = s.ReadFloat();
    info->m_iIndex = s.ReadInt();
    info->m_iResID = s.ReadInt();
    s.ReadVector3(info->m_vPos);
    s.ReadVector4(info->m_Rot);
    info->m_GameObjType = static_cast<MeshGenerator::BorderObjType>(s.ReadInt());
    return info;
}

void WriteItemPoint(StreamWrapper& s, std::int32_t pointId, const SceneItemPoint& point) {
    s.WriteInt(pointId);
    s.WriteVector3(point.m_vTileCenter);
    s.WriteInt(point.m_iTileIndex);
    s.WriteInt(static_cast<std::int32_t>(point.m_type));
    s.WriteInt(static_cast<std::int32_t>(point.m_state));
    s.WriteInt(point.m_iID);
    s.WriteInt(point.m_nCnt);
}

// The id comes back through the parameter because it is the point's key in the map, not a field of
// the point. The fields not read here keep the defaults of SceneItemPoint until Read5 sets the
// rotation.
SceneItemPoint ReadItemPoint(StreamWrapper& s, std::int32_t& pointId) {
    SceneItemPoint point;
    pointId = s.ReadInt();
    s.ReadVector3(point.m_vTileCenter);
    point.m_iTileIndex = s.ReadInt();
    point.m_type = static_cast<eMapPoint_MatchType>(s.ReadInt());
    point.m_state = static_cast<eSceneItemPointState>(s.ReadInt());
    point.m_iID = s.ReadInt();
    point.m_nCnt = s.ReadInt();
    return point;
}

// The settings name, the grids, the base blocks and the border objects.
void WriteMapState(StreamWrapper& s, const SavedMapInfo& info) {
    s.WriteString(stage::NullableString(info.m_strAutoSceneCfgName));
    WriteGrid(s, info.m_map);
    WriteGrid(s, info.m_brushNoiseMap);
    const std::vector<std::int32_t> noBlocks;
    // An absent block list and an empty one are both written as count 0, and Read5 makes a list
    // only for a count above 0, so both come back absent.
    const std::vector<std::int32_t>& blocks = info.m_iBaseBrushBlock ? *info.m_iBaseBrushBlock : noBlocks;
    s.WriteInt(static_cast<std::int32_t>(blocks.size()));
    for (std::int32_t block : blocks) s.WriteInt(block);
    s.WriteInt(static_cast<std::int32_t>(info.m_lstBorderObjects.size()));
    for (const auto& border : info.m_lstBorderObjects) {
        // A null entry is written as a default object, since the count above has already included
        // it; skipping it would shift everything after it. It is read back as that default object,
        // not as null.
        WriteBorderObject(s, border ? *border : MeshGenerator::MapGameObjeInfo{});
    }
}

// Missing recover data is written as two zero counts. Read6 makes the object for every saved
// record, so it returns as empty data and not as null.
void WriteRecover(StreamWrapper& s, const DungeonMap::RecoverData* recover) {
    const DungeonMap::RecoverData none;
    const DungeonMap::RecoverData& data = recover != nullptr ? *recover : none;
    s.WriteInt(static_cast<std::int32_t>(data.SavedRooms.size()));
    for (const Generator2D::Room& room : data.SavedRooms) {
        s.WriteInt(room.bounds.x);
        s.WriteInt(room.bounds.y);
        s.WriteInt(room.bounds.width);
        s.WriteInt(room.bounds.height);
    }
    s.WriteInt(static_cast<std::int32_t>(data.RandomHallRate.size()));
    for (float rate : data.RandomHallRate) s.WriteFloat(rate);
}

// An unsaved record is its flag alone.
void WriteRecord(StreamWrapper& s, const AutoSceneData& record) {
    s.WriteBool(record.m_bHaveSaved);
    if (!record.m_bHaveSaved) return;
    const SavedMapInfo empty;
    const SavedMapInfo& info = record.m_savedMapInfo ? *record.m_savedMapInfo : empty;
    WriteMapState(s, info);
    const SceneItemPointMap noPoints;
    const SceneItemPointMap& points = record.m_DicSceneItemPoint ? *record.m_DicSceneItemPoint : noPoints;
    s.WriteInt(points.Count());
    for (const auto& [pointId, point] : points) WriteItemPoint(s, pointId, point);
    // The map id stands between the item points and the recover data because the readers are
    // nested: Read5 ends with the id and Read6 goes on with the rooms and rates.
    s.WriteInt(record.m_nMapID);
    WriteRecover(s, info.Recover2DData.get());
}

}  // namespace

AutoSceneDataInfo::AutoSceneDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_AutoScene), eDB_AutoScene, creater) {
    m_uVersion = kVersion;
}

AutoSceneDataInfo::Records& AutoSceneDataInfo::AllAutoSceneData() {
    static Records records;
    return records;
}

// The records are the process's (a save read fills them, a map's save adds
// to them); a test's reset empties them with the game's other holders.
[[maybe_unused]] static const bool kAutoSceneRecordsStandingReset =
    ResetRegistry::Standing(+[] { AutoSceneDataInfo::ClearAllAutoMapData(); });

// Empties the set for the whole program, not just this block's reference; ClearMapInfo() drops the
// reference alone. A record still held elsewhere lives on outside the set, and the present item
// points are not touched.
void AutoSceneDataInfo::Clear() {
    CurAutoSceneData.reset();
    AllAutoSceneData().Clear();
}

// Returned by reference so that a caller can replace the present map of points, as
// GetAndUpdateCurSceneData does, as well as change what is in it.
std::shared_ptr<SceneItemPointMap>& AutoSceneDataInfo::SceneItemPoints() {
    // Never destroyed: a screen torn down while the process exits can make a
    // logic hub again, whose start still finds the points.
    static auto* points = new std::shared_ptr<SceneItemPointMap>(std::make_shared<SceneItemPointMap>());
    return *points;
}

namespace {

// The scene manager's generated map keeps its saved info by value: a record
// takes a copy, and a record without one (a map not generated yet) leaves the
// scene a fresh one.
std::shared_ptr<SavedMapInfo> ScenesSavedMapInfo() {
    return std::make_shared<SavedMapInfo>(SceneManager::GetInstance().GenMap().m_savedMapInfo);
}

}  // namespace

void AutoSceneDataInfo::SetServerData(const SAutoSceneDataInfo&) {
    if (!CurAutoSceneData) return;
    // The two are taken differently. The map info is a copy, so later changes to the scene's own
    // fields do not reach the record until the next call, though border objects and recover data
    // held by shared pointer stay common to both. The item points are the same object, so points
    // added later show in the record at once.
    CurAutoSceneData->m_savedMapInfo = ScenesSavedMapInfo();
    CurAutoSceneData->m_DicSceneItemPoint = SceneItemPoints();
}

// Finds or makes the record and hands its state to the scene, but does not make it the current
// one: CurAutoSceneData changes only through SetCurAutoSceneData or direct assignment by the
// caller.
std::shared_ptr<AutoSceneData> AutoSceneDataInfo::GetAndUpdateCurSceneData(std::int32_t iMapID) {
    std::shared_ptr<AutoSceneData>* held = AllAutoSceneData().Find(iMapID);
    std::shared_ptr<AutoSceneData> record = held != nullptr ? *held : CreateNewSceneData(iMapID);
    // The leading :: is needed, because inside this class the plain name SavedMapInfo means the
    // member function.
    SceneManager::GetInstance().GenMap().m_savedMapInfo =
        record->m_savedMapInfo ? *record->m_savedMapInfo : ::SavedMapInfo{};
    // The pointer is shared, so points placed from now on go straight into this record. A new
    // record brings an empty map, which keeps the points of the map shown before out of it.
    SceneItemPoints() = record->m_DicSceneItemPoint;
    return record;
}

// Only the key names the map at this stage: the record's own m_nMapID stays -1 and its saved flag
// false until SavedMapInfo() is called with it as the current record.
std::shared_ptr<AutoSceneData> AutoSceneDataInfo::CreateNewSceneData(std::int32_t iMapID) {
    auto record = std::make_shared<AutoSceneData>();
    AllAutoSceneData().Set(iMapID, record);
    return record;
}

void AutoSceneDataInfo::RefreshSceneDataOnTime(std::int32_t iCurMapID) {
    // The keys are gathered first so that nothing is removed from the set while it is being
    // walked. With maps 3, 5 and 8 held and 5 current, 3 and 8 are removed; if the current map has
    // no record, the set ends up empty.
    std::vector<std::int32_t> others;
    for (const auto& [mapId, record] : AllAutoSceneData()) {
        if (mapId != iCurMapID) others.push_back(mapId);
    }
    for (std::int32_t mapId : others) AllAutoSceneData().Remove(mapId);
}

// The flag makes WriteRecord store the whole body, and the id stored with it becomes the record's
// key when the file is read. Without a current record nothing is marked.
void AutoSceneDataInfo::SavedMapInfo(std::int32_t nMapID) {
    if (!CurAutoSceneData) return;
    CurAutoSceneData->m_bHaveSaved = true;
    CurAutoSceneData->m_nMapID = nMapID;
    CurAutoSceneData->m_savedMapInfo = ScenesSavedMapInfo();
    CurAutoSceneData->m_DicSceneItemPoint = SceneItemPoints();
}

bool AutoSceneDataInfo::HasPoint(std::int32_t nPointID) const {
    return CurAutoSceneData && CurAutoSceneData->m_DicSceneItemPoint &&
           CurAutoSceneData->m_DicSceneItemPoint->ContainsKey(nPointID);
}

bool AutoSceneDataInfo::WriteBlockData(StreamWrapper& s) {
    // The count covers unsaved records too, each of which then adds only its flag. A null entry is
    // written as an unsaved record so that the count still holds.
    s.WriteInt(AllAutoSceneData().Count());
    for (const auto& [mapId, record] : AllAutoSceneData()) WriteRecord(s, record ? *record : AutoSceneData{});
    return true;
}

bool AutoSceneDataInfo::ReadBlockData(StreamWrapper& s) {
    if (m_uVersion != kVersion) {
        DeclineBody();
        return true;
    }
    if (Read7(s)) return true;
    // Blocks carry no length: past a damaged record nothing can be found.
    DeclineBody();
    return false;
}

// Reads the records through nested readers: Read5 takes a record up to its map id, Read6 adds the
// recover data and this one files the result. A record enters the set only once it has been read
// whole.
bool AutoSceneDataInfo::Read7(StreamWrapper& s) {
    AllAutoSceneData().Clear();
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(s, n, kRecordBytes, "auto-scene records")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        auto record = std::make_shared<AutoSceneData>();
        if (!Read6(s, *record)) return false;
        // Copied out because the record is moved into the set before the log line needs the id. Of
        // two saved records for map 12, the first stays.
        const std::int32_t mapId = record->m_nMapID;
        // Unsaved records all read as map -1: every one after the first is
        // dropped and logged too.
        if (!AllAutoSceneData().TryAdd(mapId, std::move(record))) {
            DebugCustom::LogError(std::to_string(mapId) + " same key");
        }
    }
    return true;
}

bool AutoSceneDataInfo::Read6(StreamWrapper& s, AutoSceneData& record) {
    if (!Read5(s, record)) return false;
    if (!record.m_bHaveSaved) return true;
    auto recover = std::make_shared<DungeonMap::RecoverData>();
    // Read5 has just made m_savedMapInfo for a saved record, so it is not null here.
    record.m_savedMapInfo->Recover2DData = recover;
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(s, n, kRoomBytes, "rooms")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        // The first three values go into locals because C++ does not fix the order in which call
        // arguments are evaluated; four reads inside the call could swap x, y, width and height.
        const std::int32_t x = s.ReadInt();
        const std::int32_t y = s.ReadInt();
        const std::int32_t width = s.ReadInt();
        recover->SavedRooms.emplace_back(x, y, width, s.ReadInt());
    }
    if (!StreamCounts::ReadFitting(s, n, 4, "hallway rates")) return false;
    for (std::int32_t i = 0; i < n; ++i) recover->RandomHallRate.push_back(s.ReadFloat());
    // One check at the end stands for all the room and rate reads above, whose results are not
    // tested singly.
    return !s.Failed() || Refused("the stream ends inside the recover data");
}

// Reads the fields in the order of WriteRecord and WriteMapState. On false the record may be half
// filled; Read7 then drops it.
bool AutoSceneDataInfo::Read5(StreamWrapper& s, AutoSceneData& record) {
    if (s.ReadBool(record.m_bHaveSaved) != 1) return Refused("the stream ends before a saved flag");
    if (!record.m_bHaveSaved) return true;
    record.m_savedMapInfo = std::make_shared<::SavedMapInfo>();
    record.m_DicSceneItemPoint = std::make_shared<SceneItemPointMap>();
    ::SavedMapInfo& info = *record.m_savedMapInfo;
    stage::NullableString name;
    if (!s.ReadString(name)) return Refused("the settings name passes the bytes that remain");
    info.m_strAutoSceneCfgName = name.Value();
    if (!ReadGrid(s, info.m_map, "tile map") || !ReadGrid(s, info.m_brushNoiseMap, "noise map")) return false;
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(s, n, 4, "base brush blocks")) return false;
    if (n > 0) {
        info.m_iBaseBrushBlock.emplace();
        for (std::int32_t i = 0; i < n; ++i) info.m_iBaseBrushBlock->push_back(s.ReadInt());
    }
    if (!StreamCounts::ReadFitting(s, n, kBorderObjectBytes, "border objects")) return false;
    for (std::int32_t i = 0; i < n; ++i) info.m_lstBorderObjects.push_back(ReadBorderObject(s));
    if (!StreamCounts::ReadFitting(s, n, kItemPointBytes, "item points")) return false;
    stage::ChanceSource& random = m_pRandom != nullptr ? *m_pRandom : stage::ChanceSource::GetInstance();
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t pointId = 0;
        SceneItemPoint point = ReadItemPoint(s, pointId);
        // Drawn before the point is added, so a point whose id is already held still uses up a
        // draw, and n stored points take n draws from the source.
        point.m_iRotate = random.Range(0, kRotationEnd);
        record.m_DicSceneItemPoint->TryAdd(pointId, std::move(point));
    }
    if (s.ReadInt(record.m_nMapID) != 4) return Refused("the stream ends before the map id");
    return true;
}

// Copies the current record's points into the server form under the same ids. Nothing is cleared
// first, so entries already present under other ids stay; without a current record or its points
// the dictionary is left as it was.
void SAutoSceneDataInfo::InitLocalData(const AutoSceneDataInfo* obj) {
    if (obj == nullptr || !obj->CurAutoSceneData || !obj->CurAutoSceneData->m_DicSceneItemPoint) return;
    for (const auto& [pointId, point] : *obj->CurAutoSceneData->m_DicSceneItemPoint) {
        S_SceneItemPoint record;
        record.InitLocalData(&point);
        dicSceneItemPoint.Set(pointId, std::move(record));
    }
}
