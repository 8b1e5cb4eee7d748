#pragma once
// The single owner of the world scene: the scene table by scene number,
// scene changes (requested by game flow, carried out in the next update
// pass), whether the world is loaded, the walk-grid blocks, the ground
// probes, time-of-day light-map changes and the scenery quadtree that the
// scenes share. Registered as "SceneMgr".

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/GraphNode.h"
#include "HaldenEngine/Scene/SavedMapInfo.h"
#include "HaldenEngine/Scene/eTerrainType.h"
#include "Stage/math/Vectors.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

class LoadProcessInfo;
class Quadtree;
class Scene;
class SceneData;

namespace stage {
class SceneNode;
}

class SceneManager : public Singleton, public InstanceHolder<SceneManager> {
public:
    using SavedMapInfo = ::SavedMapInfo;
    using CallbackWhenSceneLoaded = std::function<void()>;
    // The generated-map branch of a scene's configuration step; empty while
    // no generator is present (then such rows load as ordinary scenes).
    using GenMapBranch = std::function<void(Scene& scene)>;

    static constexpr std::uint32_t kNoScene = 0xFFFFFFFFu;

    // The entity managers are made with the scene manager.
    SceneManager();
    ~SceneManager() override;

    // Registers the scene configuration's block factories; true.
    bool InitModule();
    static void InitDataBlock();
    static void UnInitDataBlock();
    bool UnInitModule();
    void FillSceneData(std::shared_ptr<SceneData> data);
    void FillMapNode(std::uint32_t id, std::shared_ptr<GraphNode> node);
    std::shared_ptr<GraphNode> GetMapNode(std::uint32_t id) const;
    bool UnloadAllScene();

    bool GoScene(std::uint32_t uSceneID, std::shared_ptr<LoadProcessInfo> loadpro, int iCurLightmap);
    void SingletonUpdate(float fTime, float fDTime) override;
    void Update(float fTime, float fDTime);
    bool LoadScene(std::shared_ptr<LoadProcessInfo> loadproce);
    bool IsLoaded() const;
    bool UnloadScene();
    void ClearSceneInfo();
    Scene* GetCurScene() const { return m_curScene.get(); }
    std::uint32_t GetCurSceneID() const { return m_iCurSceneID; }
    std::uint32_t GetLastSceneID() const { return m_iLastSceneID; }
    std::shared_ptr<SceneData> GetMapData(std::uint32_t iSceneID) const;
    bool GetCurMapSize(std::uint32_t& uW, std::uint32_t& uH) const;
    void SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback);
    void UnSetCallBackWhenSceneLoaded();
    bool HasCallBackWhenSceneLoaded() const { return static_cast<bool>(m_CallbackWhenSceneLoaded); }

    static bool WorldSpaceToBlock(const stage::Vector2& WorldPos, std::int32_t& x, std::int32_t& y);
    static stage::Vector2 BlockToWorldSpace(std::int32_t x, std::int32_t y);
    bool IsBlockInBlockSpace(std::int32_t x, std::int32_t y) const;
    // The current block's name (empty without a scene), the scene's own.
    const std::string& UpdateCurSceneBlockName(const stage::Vector3& vPos);
    static float GetTerrainHeight(const stage::Vector3& vPos);
    eTerrainType GetTerrainTypeFast(std::int32_t, std::int32_t) const { return eTT_None; }
    static stage::Vector3 RandomPosInRange(const stage::Vector3& vecPos, float fRadius, float fMinRadius);
    static bool IsInValidRadius(const stage::Vector3& src, const stage::Vector3& dst, float radius);
    static bool IsInValidRadius(float srcX, float srcY, float tarX, float tarY, float radius);

    void TranslateLightMap(int iFrom, int iTo, int transType, int iLightTransTime);
    void SetIsInRoom(bool bInRoom) { InRoom = bInRoom; }
    bool IsInRoom() const { return InRoom; }
    static stage::SceneNode* FindBakeDirLight();

    Quadtree& GetQuadtree() { return *m_quadtree; }

    int LightTransTime = -1;
    float LightTransStartTime = -1.0f;
    bool InRoom = false;
    int CurLightmapIndex = 0;
    GenMapBranch m_AutoMapGenerator;
    // Finds the generators and, with a cave generator, installs the branch.
    void InitMeshGenrator();
    GeneratedMapHost& GenMap() { return *m_genMap; }

private:
    void _GoOhterScene();

    CallbackWhenSceneLoaded m_CallbackWhenSceneLoaded;
    std::uint32_t m_iCurSceneID = kNoScene;
    std::uint32_t m_iLastSceneID = kNoScene;
    bool m_bChangingMap = false;
    std::shared_ptr<LoadProcessInfo> m_vTempLoadProcess;
    std::list<std::uint32_t> m_iSceneRequests;
    std::unique_ptr<Quadtree> m_quadtree;
    std::unique_ptr<GeneratedMapHost> m_genMap = std::make_unique<GeneratedMapHost>();
    std::unique_ptr<Scene> m_curScene;
    DictionaryView<std::uint32_t, std::shared_ptr<SceneData>> m_mapSceneData;
    DictionaryView<std::uint32_t, std::shared_ptr<GraphNode>> m_mapGraph;
};
