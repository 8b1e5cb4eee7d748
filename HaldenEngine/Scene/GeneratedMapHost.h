#pragma once
// The scene manager's hosting of the map generators: finds the cave and
// dungeon generators, builds or rebuilds a generated map when such a scene
// loads, learns the border models' bounds once, plants border objects near
// the player as static entities, keeps the saved map state and draws random
// walkable tiles. The scene manager owns one and forwards to it; the scene
// being loaded is reached through IGeneratedScene.

#include "HaldenEngine/Scene/AutoGenMapInfo.h"
#include "HaldenEngine/Scene/SavedMapInfo.h"
#include "MapGenerator/DungeonMap.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AutoSceneMapInfos;
class Entity;
class SceneData;

// What a loading scene offers the generated-map steps.
class IGeneratedScene {
public:
    virtual ~IGeneratedScene() = default;
    virtual const SceneData* Row() const = 0;
    virtual void SetLightMapLoaded(bool loaded) = 0;
    // Marks the navigation mesh, region, terrain, sky box, configuration
    // and light-map steps complete, runs the loaded check and requests the
    // row's necessary resources.
    virtual void CompleteGeneratedSteps() = 0;
    // False once the scene is gone; none means it outlives the host.
    virtual std::shared_ptr<const bool> GeneratedAlive() const { return nullptr; }
};

class GeneratedMapHost {
public:
    static constexpr std::int32_t kBorderLayer = 14;
    static constexpr float kPlantSquares = 5.0f;
    static constexpr float kPlantAllSquares = 100.0f;
    static constexpr int kWalkableDraws = 20;
    static constexpr float kKeepAwayRadius = 4.0f;

    GeneratedMapHost();

    void InitMeshGenrator();
    static bool IsAutoGenMap(const SceneData* row);

    // Loading a generated scene; false when the row is not one or no cave
    // generator exists (the scene then loads as an ordinary one).
    bool LoadGeneratedScene(IGeneratedScene& scene);
    void CallbackAutoSceneCfgLoaded(AutoGenMapInfo* info, const AutoGenMapInfo::Textures& layerTexs);
    void CallbackGenMapCreated();

    void SaveAutoMapInfo(const std::string& strAutoSceneCfgName);
    void LoadAutoMapBorderObjects(const AutoGenMapInfo& mapInfo);
    void LoadAndGetBorderResBound(const AutoSceneCfgInfo* cfg);
    void OnBorderResLoaded(Entity* entity, const std::any& userObject);
    void OnAllBorderResLoaded();
    bool IsAllBorderResLoaded() const { return bOnAllBorderResLoaded; }
    void ClearBorderRes();
    void UpdateAutoMapBorderObjects(const stage::Vector3& vPos, bool bPlanAll);
    void OnBorderEntityLoaded(Entity* entity, const std::any& userObject);
    void DestroyBorderObjects();
    std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(const std::vector<stage::Vector3>& lstIndex);

    stage::ComponentRef<MapGenerator> m_AutoMapGenerator;
    stage::NodeRef m_ProducalMapGenerator;
    stage::ComponentRef<MeshGenerator> m_MeshGenerator;
    stage::ComponentRef<AutoSceneMapInfos> m_AutoSceneMapInfos;
    bool m_bReCreateMap = false;
    bool m_bReCoverMap = false;
    SavedMapInfo m_savedMapInfo;
    stage::NodeRef m_ProducalMapGenerator2D;
    stage::ComponentRef<DungeonMap> m_AutoMapGenerator2D;
    std::shared_ptr<DungeonMap::RecoverData> Recover2DData = std::make_shared<DungeonMap::RecoverData>();
    std::optional<AutoSceneCfgInfo> m_CurAutoMapSceneCfg;
    // Entity handles.
    std::vector<std::uint32_t> m_LstBorderGo;
    std::vector<std::uint32_t> m_BoarderGo;
    std::vector<std::int32_t> WillLoadBorderResIDs;
    bool bOnAllBorderResLoaded = false;

private:
    bool Is2DMap() const;
    // The scene being shown, or null once it is gone.
    IGeneratedScene* Loading() const;
    void ShowGenerator(const AutoGenMapInfo* info);
    std::shared_ptr<TileMeshData::TileInfo> DrawWalkableTile();

    IGeneratedScene* m_loading = nullptr;
    std::shared_ptr<const bool> m_loadingAlive;
    std::shared_ptr<TileMeshData::TileInfo> m_2DTile;
};
