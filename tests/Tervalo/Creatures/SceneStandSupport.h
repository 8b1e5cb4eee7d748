#pragma once
// The scene manager's current scene for the creatures' questions: a scene
// row of a kind made current, its block grid once its configuration is in,
// and the model of the block the role stands in. Leave takes the scene
// manager and the grid back.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "Stage/scene/SceneNode.h"

namespace scenestand {

// Makes the scene of the id (a fresh row of the kind) the current one.
inline Scene& Stand(std::uint32_t id, eScene_AutoGenMapType kind = eAutoGenMapType_3D) {
    SceneManager& mgr = SceneManager::GetInstance();
    std::shared_ptr<SceneData> row = mgr.GetMapData(id);
    if (!row) {
        row = std::make_shared<SceneData>();
        row->nMapID = id;
        row->strName = "scene" + std::to_string(id);
        row->iSize_H = 20;
        mgr.FillSceneData(row);
    }
    row->m_AutoGenMapType = kind;
    mgr.GoScene(id, std::make_shared<LoadProcessInfo>(), 0);
    mgr.SingletonUpdate(0.0f, 0.0f);
    return *mgr.GetCurScene();
}

// A current scene with its configuration in over a grid of w x h cells (two
// a unit), the listed cells blocked; a cell outside the grid is blocked.
inline void BlockGrid(int w, int h, const std::vector<std::pair<int, int>>& blocked) {
    Stand(9001).m_bSceneCfgLoaded = true;
    TerrainBlockData blocks(w, h, nullptr);
    for (const auto& [x, z] : blocked) blocks.SetTerrainBlock(x, z, true);
    AStar::Init(blocks);
}

// The current scene's map data of the type (uType), made when missing.
inline void CurrentMapType(std::uint32_t type) {
    SceneManager& mgr = SceneManager::GetInstance();
    std::shared_ptr<SceneData> row = mgr.GetMapData(mgr.GetCurSceneID());
    if (!row) {
        row = std::make_shared<SceneData>();
        row->nMapID = mgr.GetCurSceneID();
        mgr.FillSceneData(row);
    }
    row->uType = type;
}

// The entity of a scene model over a node (Scene.CurSceneModel): its
// building and area nodes hang below the node.
class SceneModel : public Entity {
public:
    explicit SceneModel(stage::SceneNode* node)
        : Entity(1, nullptr, eStaticEntity, std::make_shared<EntityBaseInfo>()) {
        m_Object = node->Ref();
    }
    void SetPos(const stage::Vector3&) override {}
    void SetDirection(const stage::Vector3&, float, float) override {}
    void SetRot(const stage::Rotation&) override {}
    void SetScale(const stage::Vector3&) override {}
};

inline void Leave() {
    SceneManager::ResetInstance();
    AStar::ResetStatics();
}

}  // namespace scenestand
