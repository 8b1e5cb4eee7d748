#pragma once
// What the game-flow tests share: a stand-in platform, a host of the state
// machine that records what it asks of the other parts, a registry probe
// that records the passes' arguments, and the reset of everything the
// start-up sets.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Fight/CFightingLV2.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Download/DownLoadHelper.h"
#include "HaldenEngine/Download/DownLoadHelperManager.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/StartupConnection.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/GameRandEventMgr.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Hero/HeroXML.h"
#include "TervaloUtil/Screens/ScreenView.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Config/InitGameCfg.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"

namespace flowtest {

using Log = std::vector<std::string>;

// "(now, elapsed)" of a pass, for logs.
inline std::string Times(float fTime, float fDTime) {
    return "(" + std::to_string(fTime) + ", " + std::to_string(fDTime) + ")";
}

// A registry entry that records the arguments of the passes it takes part in.
class PassProbe : public Singleton {
public:
    explicit PassProbe(std::shared_ptr<Log> log) : Singleton(true), log_(std::move(log)) {}
    void SingletonBeforeUpdate(float t, float dt) override { log_->push_back("before" + Times(t, dt)); }
    void SingletonUpdate(float t, float dt) override { log_->push_back("update" + Times(t, dt)); }
    void SingletonAfterUpdate(float t, float dt) override { log_->push_back("after" + Times(t, dt)); }

private:
    std::shared_ptr<Log> log_;
};

// Everything the start-up sets, back to how the program starts: each holder
// registered its reset when it was first used.
inline void ResetGameFlow() { ResetRegistry::ResetAll(); }

// The launch chain's hand-overs to the login so far: it logs each one.
inline std::size_t Handovers(const stage::LogCapture& log) {
    std::size_t n = 0;
    for (const std::string& line : log.Messages()) n += line == "Succeeded Load Game Necessary Data";
    return n;
}

// The registered game machine shows the login.
inline bool AtLogin() { return GameMain::GetInstance().GetGameState() == GameMain::eLogin; }

// Loads table T (number T::kNumber) from the fixture's text into the
// registry, as the table pack does.
template <class T, class F>
void LoadTable(const F& fixture) {
    CsvManager::GetInstance().AddCSVCreate(T::kNumber, T::CreateTable, "");
    const std::string text = fixture.Text();
    const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(T::kNumber);
    ASSERT_TRUE(table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                          text.size()),
                            stage::TextEncoding::Utf8, T::kCsvName));
}

// The requests of class M waiting in the outgoing queue, in order.
template <class M>
std::vector<const M*> QueuedRequests() {
    std::vector<const M*> out;
    const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    for (int i = 0; i < queue.Count(); ++i) {
        if (const auto* m = dynamic_cast<const M*>(queue.Get(i).get())) out.push_back(m);
    }
    return out;
}

// A point of the hub's scene list: its tile, kind, row and tile centre.
inline SceneItemPoint ScenePoint(std::int32_t nTile, eMapPoint_MatchType type, std::int32_t nID, float x, float z) {
    SceneItemPoint p;
    p.m_iTileIndex = nTile;
    p.m_type = type;
    p.m_iID = nID;
    p.m_vTileCenter = {x, 0.0f, z};
    return p;
}
inline void AddScenePoint(const SceneItemPoint& p) {
    AutoSceneDataInfo::SceneItemPoints()->Set(p.m_iTileIndex, p);
}

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameFlow();
    }
    void TearDown() override { ResetGameFlow(); }

    stage::WorldFixture fx;
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

}  // namespace flowtest
