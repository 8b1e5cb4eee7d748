#pragma once
// A scene's visible-region strategy: turns the entity list of the scene's
// configuration into the quadtree that shows the part of the scene around the
// player. Only square scenes are divided.

#include "HaldenEngine/Scene/SceneData.h"

#include <cstdint>
#include <memory>

class ISceneQuadtree;
class SceneCfgResource;

enum SceneStrategyType : std::uint32_t {
    eSST_Quadtree = 0,
};

class SceneStrategy {
public:
    // fStaticMissTime is not kept.
    SceneStrategy(SceneStrategyType type, float fStaticMissTime, std::shared_ptr<SceneData> sceneData,
                  ISceneQuadtree* quadtree);
    virtual ~SceneStrategy() = default;

    virtual void Destroy();
    virtual bool RebuildSceneEntity(float fElsp);
    virtual bool BuildFromSceneCfg(std::shared_ptr<SceneCfgResource> res);

    // Levels below 16 units of width, halving, counted until they pass
    // maxLevel: 128 gives 3, 256 gives 4, 16 gives 0.
    static int LevelCount(std::int32_t width, int maxLevel);

    std::shared_ptr<SceneCfgResource> m_Res;
    bool m_bSleep = false;
    std::shared_ptr<SceneData> m_sceneData;
    SceneStrategyType m_type = eSST_Quadtree;

private:
    ISceneQuadtree* m_quadtree = nullptr;
};
