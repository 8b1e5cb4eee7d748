#pragma once
// Effects that really load: a UI world whose frames also run the singleton
// registry's passes (the download slot's stand-in and the resource
// managers), an effect catalogue and effect bundles made of small node
// documents, and the tables marked loaded.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../HaldenEngine/Resource/ResourceTestSupport.h"
#include "HaldenEngine/Resource/EffectResourceManager.h"
#include "Stage/render/RenderKinds.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace effecttest {

// Runs the registry's passes in the world's frame, as the root script does.
class RegistryPump : public stage::CopyableComponent<RegistryPump> {
public:
    void OnFrame() override { restest::RunRegistryPasses(); }
};

// An effect: a root with a particle system and a renderer, and a child
// with another particle system.
inline std::string EffectDocument(const std::string& root) {
    return R"({"format": "stage.nodes/1", "root": {"name": ")" + root + R"(", "components": [
        {"type": "render.particles", "settings": {"startSize": 2}}, {"type": "render.surface"}],
        "children": [{"name": "Spark", "components": [{"type": "render.particles"}, {"type": "render.surface"}]}]}})";
}

class EffectFixture : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        stage::RenderKinds::Register();
        ResetResources();
        slot = std::make_shared<restest::FakeDownloadSlot>();
        ResourceManager::SetDownloadSlot(slot);
        SingletonManager::GetInstance().AddSingleton("DownLoadHelperManager", slot.get());
        ResourceManagerFactory::InstallFrameHooks();
        ResourceManagerFactory::RegManager(eRT_Effect, std::make_shared<EffectResourceManager>());
        GlobleConfig::m_bInitCsvOk = true;
        fx.GetWorld().CreateNode("Pump")->AddComponent<RegistryPump>();
    }
    void TearDown() override {
        ResetResources();
        slot.reset();
        LogicFixture::TearDown();
    }
    static void ResetResources() {
        GameLogicManager::ResetInstance();
        ResInfosResource::ResetCatalogue();
        ResourceManagerFactory::ResetToDefaults();
        ResourceManager::SetDownloadSlot(nullptr);
        Resource::ResetStatics();
        GlobleConfig::ResetToDefaults();
        SingletonManager::ResetInstance();
    }
    // One effect record and bundle per name.
    void Effects(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<ResInfo>> records;
        std::uint32_t id = 1;
        for (const std::string& n : names) {
            auto info = std::make_shared<ResInfo>();
            info->nResID = id++;
            info->strName = n;
            info->iType = eRT_Effect;
            info->strUrl = "vfx/" + n + ".bundle";
            records.push_back(info);
            slot->bundles[n] = restest::MakeZip({{n, EffectDocument(n)}});
        }
        ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
    }
    // Frames until the control shows an effect (at most n).
    bool StepUntilShown(const UIEffectCtrl& ctrl, int n = 20) {
        for (int i = 0; i < n && !ctrl.IsPlaying(); ++i) fx.Step(1);
        return ctrl.IsPlaying();
    }

    std::shared_ptr<restest::FakeDownloadSlot> slot;
};

}  // namespace effecttest
