/*
 * Lets a test describe a scene in memory and then drive its loading frame by frame. A test first
 * stores a row, a configuration and light maps, which find each other through resource ids and
 * names, then calls GoScene and ticks until the state it waits for appears. Everything passes
 * through process-wide singletons and static catalogues, so each test starts by resetting or
 * registering them and ends by resetting them again. What a scene needs must be catalogued before
 * the frame that asks for it.
 */
#pragma once
// A world for scene loading: the scene resources' managers, configuration
// bundles written by the C++ writer from a few scenery records, light-map
// bundles of 2, 3 or 4 textures, a main camera and the scene manager fresh
// for each test. Tick is one client frame: the registry's passes, then the
// scene manager's update pass.

#include "HaldenEngine/Resource/LightMapResourceManager.h"
#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "HaldenEngine/Resource/MaterialResourceManager.h"
#include "HaldenEngine/Resource/NavMeshDataResourceManager.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/SceneCfgResourceManager.h"
#include "HaldenEngine/Resource/TerrainResourceManager.h"
#include "HaldenEngine/Scene/EntityInfoListData.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/RenderSettingData.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Scene/SceneSound.h"
#include "SceneTestSupport.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/render/SceneLook.h"
#include "Stage/render/ShadowSettings.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/RenderBuilders.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

#include <cctype>

namespace scenetest {

// Position and centre are the same point, and the bounds reach half the size to each side: centre
// x 40 with size 20 covers 30 to 50.
inline EntityBaseInfo Scenery(std::uint32_t resId, const std::string& name, const stage::Vector3& centre,
                              const stage::Vector3& size) {
    EntityBaseInfo e;
    e.m_nResID = resId;
    e.m_eResType = eRT_Model;
    e.m_vPos = centre;
    e.m_vCenter = centre;
    e.m_vSize = size;
    e.m_bound = stage::Bounds(centre, size);
    e.m_strName = stage::NullableString(name);
    return e;
}

class SceneLoadTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        stage::World::ResetInstance();
        stage::RenderKinds::Register();
        ResourceHolderKinds::Register();
        ResourceManagerFactory::RegManager(eRT_SceneCfg, std::make_shared<SceneCfgResourceManager>());
        ResourceManagerFactory::RegManager(eRT_LightMap, std::make_shared<LightMapResourceManager>());
        ResourceManagerFactory::RegManager(eRT_NavMeshData, std::make_shared<NavMeshDataResourceManager>());
        ResourceManagerFactory::RegManager(eRT_Material, std::make_shared<MaterialResourceManager>());
        ResourceManagerFactory::RegManager(eRT_Terrain, std::make_shared<TerrainResourceManager>());
        SceneManager::ResetInstance();
        // The camera lives in the world created above, so it has to come after that reset, and the
        // pointer is valid only until TearDown resets the world.
        camera = stage::RenderBuilders::Camera(stage::World::GetInstance(), {64, 60, -40}, {64, 0, 64});
        progress = std::make_shared<LoadProcessInfo>();
    }
    void TearDown() override {
        // The scene manager goes first, while the world and the light-map table its scene works
        // with still stand. The base class is torn down last, in the reverse of SetUp.
        SceneManager::ResetInstance();
        SceneSound::Reset();
        stage::LightMapTable::ResetInstance();
        stage::SceneLook::ResetInstance();
        stage::ShadowSettings::ResetInstance();
        stage::NavigationService::ResetInstance();
        // A static of Scene, which no reset of a singleton would clear; left alone it would carry
        // over into the next test.
        Scene::NavInstance = {};
        stage::World::ResetInstance();
        stage::RenderKinds::ResetShared();
        EntityTest::TearDown();
    }

    SceneManager& Mgr() { return SceneManager::GetInstance(); }
    Scene* Cur() { return Mgr().GetCurScene(); }

    // A square scene whose every step but the configuration is switched off.
    std::shared_ptr<SceneData> Row(std::uint32_t id, std::int32_t cfgId) {
        auto row = std::make_shared<SceneData>();
        row->nMapID = id;
        // Width and depth must be equal, because the quadtree strategy refuses a scene that is not
        // square.
        row->iSize_W = row->iSize_D = 128;
        row->iSize_H = 32;
        // A factor of 1 keeps the quadtree's extent equal to the scene's size.
        row->fVisiableR = 1.0f;
        row->iSceneCfgResID = cfgId;
        row->m_bAutoGenerateMap = false;
        Mgr().FillSceneData(row);
        return row;
    }

    // A catalogued configuration bundle holding the scenery records.
    void Cfg(std::uint32_t id, const std::vector<EntityBaseInfo>& scenery = {}, std::int32_t terrainLight = -1) {
        const std::string name = "cfg_" + std::to_string(id);
        SceneCfg cfg(name, 128, 128);
        cfg.GetEntityInfoListModel()->m_ListAllEntityBaseInfo = scenery;
        cfg.GetRenderSettingBoxData()->m_nTerrainLightIndex = terrainLight;
        // The configuration is serialised here, so whatever is set on cfg after this line would
        // not reach the bundle.
        const auto bytes = Written(cfg);
        ResInfosResource::m_mapAllResinfo.Set(id, Info(id, name, eRT_SceneCfg));
        slot->bundles[name] = restest::MakeZip({{name + ".bytes", std::string(bytes.begin(), bytes.end())}});
    }

    // A catalogued light-map bundle of n 2 × 2 textures, texture i filled with
    // the grey i / 10.
    void LightMap(std::uint32_t id, const std::string& name, int n) {
        std::vector<std::pair<std::string, std::string>> entries;
        std::string list;
        for (int i = 0; i < n; ++i) {
            stage::PixelImage img(2, 2);
            const float g = static_cast<float>(i) / 10.0f;
            // p runs over the four pixels, with p % 2 as column and p / 2 as row; p = 3 is pixel
            // (1, 1).
            for (int p = 0; p < 4; ++p) img.SetPixel(p % 2, p / 2, {g, g, g, 1.0f});
            const auto png = img.EncodeToPng();
            const std::string file = name + "_" + std::to_string(i) + ".png";
            entries.emplace_back(file, std::string(png.begin(), png.end()));
            // Builds the inside of a JSON array, with a comma before every name but the first. The
            // order of the names is the order of the textures in the set.
            list += (i ? ", \"" : "\"") + file + "\"";
        }
        std::string key = name;
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The node description goes in front of the images, under the bundle's own key, and its
        // holder refers to them by file name.
        entries.insert(entries.begin(),
                       {key, R"({"format": "stage.nodes/1", "root": {"name": "Lm", "components": [
                                {"type": "Texture2DHolder", "settings": {"texs": [)" + list + "]}}]}}"});
        ResInfosResource::m_mapAllResinfo.Set(id, Info(id, key, eRT_LightMap));
        // The same record is stored under id and name, as the scene-wide map is looked up by the
        // id in its row and the block sets by their names.
        ResInfosResource::m_mapAllResinfoByName.Set(key, ResInfosResource::m_mapAllResinfo.Get(id));
        slot->bundles[key] = restest::MakeZip(entries);
    }

    void Tick(float dt = 0.5f) {
        // Resources that finish in this frame's passes are thus visible to the scene manager
        // within the same tick.
        Frame(dt);
        Mgr().SingletonUpdate(0.0f, dt);
    }
    // The condition is tested before each tick, so one that already holds costs no frame, and once
    // more after the last. The default limit is 40 ticks, or 20 units of client time at 0.5 each.
    bool TickUntil(const std::function<bool()>& done, int max = 40) {
        for (int i = 0; i < max; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

    stage::CameraView* camera = nullptr;
    std::shared_ptr<LoadProcessInfo> progress;
    scenetest::SceneBlocks blocks;
};

}  // namespace scenetest
