#pragma once
// What the logic hub's generated-map points ask of the rest of the game:
// the scene's generated map and its rays, and the world's creatures and
// items. The defaults answer from what is built (the scene manager, the
// physics world, GameMain's creators); the game installs them, tests a
// double (GameLogicManager::SetMapFightHost).

#include <cstdint>
#include <memory>
#include <vector>

#include "MapGenerator/TileMeshData.h"
#include "Stage/math/Vectors.h"

class MapFightHost {
public:
    MapFightHost() = default;
    virtual ~MapFightHost();
    MapFightHost(const MapFightHost&) = delete;
    MapFightHost& operator=(const MapFightHost&) = delete;

    // ---- the scene and its generated map
    virtual bool HasMapGenerator();
    // SceneManager.RandomGetWalkableTile away from the taken centres.
    virtual std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(const std::vector<stage::Vector3>& taken);
    virtual bool IsAutoGenMap();
    // A ray against the obstacle layer (13, mask 8192) hits anything.
    virtual bool HasCollision(const stage::Vector3& origin, const stage::Vector3& direction, float fDistance);
    virtual stage::Vector3 RandomPosInRange(const stage::Vector3& pos, float fRadius, float fMinRadius);

    // ---- world creatures and items (GameMain's creators); 0 when nothing was made
    virtual std::uint64_t CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle, bool bShowName,
                                        std::int32_t nPointIndex);
    virtual std::uint64_t CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport,
                                    bool bShowName, std::int32_t nPointIndex, std::int32_t nHideMapEnterID);
    virtual std::uint64_t CreateItem(std::int32_t nItemID, std::int32_t nCount, float x, float z, float fAngle,
                                     std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox);
    virtual bool HasMonsterRow(std::int32_t nMonsterID);
    // The creature of that unique id shows its name.
    virtual void ShowBiologyName(std::uint64_t uOnlyID);
    virtual void ClearID();
};
