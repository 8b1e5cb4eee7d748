#pragma once
// The load chain on the real resource managers: the download slot's
// stand-in hands out one bundle at a time, a frame or two after it is asked,
// so a test steps the chain by frames; a name in the slot's fail list
// arrives failed. Catalogued records are models whose bundle holds a node
// template of their own name; the table helpers load the necessary-resource
// and recharge tables as the table pack does.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameFlowTestSupport.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CNecessaryResTableFixture.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"

namespace flowtest {

class LaunchLoadTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        ResInfosResource::ResetCatalogue();
        slot = std::make_shared<restest::FakeDownloadSlot>();
        ResourceManager::SetDownloadSlot(slot);
        SingletonManager::GetInstance().AddSingleton("DownLoadHelperManager", slot.get());
        ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
        ResourceManagerFactory::InstallFrameHooks();
        stage::FrameClock::GetInstance().SetMaximumDeltaTime(10.0);
    }
    void TearDown() override {
        SingletonManager::GetInstance().RemoveSingleton("DownLoadHelperManager");
        ResourceManager::SetDownloadSlot(nullptr);
        ResourceManagerFactory::ResetToDefaults();
        ResInfosResource::ResetCatalogue();
        GameFlowTest::TearDown();
    }

    std::shared_ptr<ResInfo> Record(const std::string& name, const std::string& url, std::uint32_t number) {
        auto info = std::make_shared<ResInfo>();
        info->strName = name;
        info->strUrl = url;
        info->nResID = number;
        info->iType = eRT_Model;
        ResInfosResource::m_mapAllResinfoByName.Set(name, info);
        ResInfosResource::m_mapAllResinfo.Set(number, info);
        slot->bundles[name] = restest::MakeZip(
            {{name, R"({"format": "stage.nodes/1", "root": {"name": ")" + name + R"("}})"}});
        return info;
    }
    static void LoadNecessaryTable(const std::vector<std::string>& names) {
        CNecessaryResTableFixture necessary;
        int id = 0;
        for (const std::string& name : names) {
            necessary.Row({{"m_nID", std::to_string(++id)}, {"m_strName", name}});
        }
        LoadTable<CNecessaryResTable>(necessary);
    }
    static void LoadDiamondTable(const std::vector<std::pair<std::string_view, std::string_view>>& rows) {
        CDiamondTableFixture diamonds;
        for (const auto& [id, product] : rows) diamonds.Row({{"m_nID", id}, {"m_strSendString", product}});
        LoadTable<CDiamondTable>(diamonds);
    }

    static void Frame() {
        stage::FrameClock::GetInstance().Advance(0.5);
        restest::RunRegistryPasses();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `done` holds, at most `max`; whether it holds.
    static bool FramesUntil(const std::function<bool()>& done, int max = 40) {
        for (int i = 0; i < max && !done(); ++i) Frame();
        return done();
    }
    static int Count() { return GameLaunch::Instance().GetCurNecessaryFileCount(); }
    // Frames until the chain has counted one more necessary resource.
    static bool DeliverOne() {
        const int before = Count();
        return FramesUntil([before] { return Count() < before; });
    }
    // Frames until the game UI's bundle is in (stage 1).
    static bool DeliverGameUI() {
        return FramesUntil([] { return GameLaunch::UILoadStep == 1; });
    }

    std::shared_ptr<restest::FakeDownloadSlot> slot;
};

}  // namespace flowtest
