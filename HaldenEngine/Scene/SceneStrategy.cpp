/*
 * Hands a square scene's bounds, depth and entity list to a borrowed quadtree, then passes each
 * RebuildSceneEntity call on to it. BuildFromSceneCfg makes all its checks before it touches the
 * tree, so a false result leaves the tree as it was. Destroy shuts the tree down and drops the
 * scene data, after which a build fails.
 */
#include "HaldenEngine/Scene/SceneStrategy.h"

#include "HaldenEngine/Resource/SceneCfgResource.h"
#include "HaldenEngine/Scene/EntityInfoListData.h"
#include "HaldenEngine/Scene/ISceneQuadtree.h"
#include "HaldenEngine/Scene/SceneCfg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/Helper.h"

SceneStrategy::SceneStrategy(SceneStrategyType type, float /*fStaticMissTime*/, std::shared_ptr<SceneData> sceneData,
                             ISceneQuadtree* quadtree)
    : m_sceneData(std::move(sceneData)), m_type(type), m_quadtree(quadtree) {}

void SceneStrategy::Destroy() {
    if (m_quadtree != nullptr) m_quadtree->Shutdown();
    m_sceneData.reset();
    m_Res.reset();
}

bool SceneStrategy::RebuildSceneEntity(float fElsp) {
    if (m_quadtree != nullptr) m_quadtree->ProcessVisible(fElsp);
    return true;
}

int SceneStrategy::LevelCount(std::int32_t width, int maxLevel) {
    int levels = 0;
    while (width > 16) {
        width /= 2;
        ++levels;
        // The check follows the increment, so the result can be one above maxLevel: width 1024
        // with maxLevel 3 stops at 4.
        if (levels > maxLevel) break;
    }
    return levels;
}

bool SceneStrategy::BuildFromSceneCfg(std::shared_ptr<SceneCfgResource> res) {
    Helper::PrintMemoryInfo("BuildFromSceneCfg");
    if (!res) {
        DebugCustom::LogError("无法划分场景，资源为null");
        return false;
    }
    if (!m_sceneData) return false;
    const SceneData& d = *m_sceneData;
    if (d.iSize_W != d.iSize_D) {
        DebugCustom::LogError("无法划分场景，目前支持正方地图");
        return false;
    }
    if (m_quadtree == nullptr) return false;
    const int levels = LevelCount(d.iSize_W, m_quadtree->MaxLOD());
    if (GlobleConfig::m_bLogOtherInfo) {
        DebugCustom::LogWarning("Width: " + std::to_string(d.iSize_W) + " Depth: " + std::to_string(d.iSize_D) +
                                " Height: " + std::to_string(d.iSize_H) + " Lod: " + std::to_string(levels));
    }
    const stage::Vector3 centre(static_cast<float>(d.iSize_W / 2), static_cast<float>(d.iSize_H / 2),
                                static_cast<float>(d.iSize_D / 2));
    // The extent is the full size, not half, scaled by fVisiableR: a width of 256 at 1.5 gives
    // 384.
    const stage::Vector3 extent = stage::Vector3(static_cast<float>(d.iSize_W), static_cast<float>(d.iSize_H),
                                                 static_cast<float>(d.iSize_D)) * d.fVisiableR;
    m_quadtree->Init(centre, extent, levels);
    // Stored before the configuration is read, because cfg and list are plain pointers obtained
    // through it.
    m_Res = std::move(res);
    static const std::vector<EntityBaseInfo> kNone;
    const SceneCfg* cfg = m_Res->GetSceneCfg();
    const EntityInfoListData* list = cfg != nullptr ? cfg->GetEntityInfoListModel() : nullptr;
    // A missing configuration or list still counts as success and builds a tree without entities.
    m_quadtree->Build(list != nullptr ? list->m_ListAllEntityBaseInfo : kNone);
    return true;
}
