#pragma once
// The game as tervalo composes it: the module registration of the start-up
// (GameFrame::InitDataAndModule, over a loopback socket layer) and the game's
// answers (GameServices::Install); the bundled tables of content/source/csv
// and fixture tables loaded into the registry; and everything the
// composition sets back to how the program starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "GameFlowTestSupport.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/LoopbackTransport.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/RoleDataTransfer.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CFormularTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/TestPaths.h"

namespace composedtest {

// The composed game back to how the program starts. The main role goes
// first, through the managers and hosts it was made with: destroying it
// leaves its scene and lets go of what it holds, which a reset host or
// manager could no longer take.
inline void UndoInstall() {
    // Creatures are destroyed before their managers go, as a land change
    // does: a creature's states hold it until it is destroyed.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->Destroy();
    GamePlayerMgr::GetInstance().CleanUp(false);
    GameMonsterMgr::GetInstance().CleanUp(false);
    GameItemMgr::GetInstance().CleanUp(false);
    ResetRegistry::ResetAll();
}

// The text of a bundled table, content/source/csv/<name>.csv.
inline std::string BundledCsv(const std::string& name) {
    std::ifstream in(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/source/csv" / (name + ".csv"),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads table T from CSV text into the registry, as the table pack does.
template <class T>
void LoadCsv(const std::string& text) {
    CsvManager::GetInstance().AddCSVCreate(T::kNumber, T::CreateTable, "");
    const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(T::kNumber);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                          text.size()),
                            stage::TextEncoding::Utf8, T::kCsvName));
}

// The bundled table of that csv name.
template <class T>
void LoadBundled() {
    const std::string name(T::kCsvName.substr(T::kCsvName.find('/') + 1));
    const std::string text = BundledCsv(name);
    ASSERT_FALSE(text.empty()) << "no bundled " << name;
    LoadCsv<T>(text);
}

// The start-up's registration and the game's answers, as tervalo runs them.
class ComposedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        UndoInstall();
        CNetworkDLL::SetTransport(std::make_shared<stage::LoopbackTransport>());
        stage::LogCapture quiet;
        ASSERT_TRUE(GameFrame::InitDataAndModule());
        GameServices::Install();
    }
    void TearDown() override { UndoInstall(); }

    // The main role with its data blocks, past its first game.
    static std::shared_ptr<CMainRole> Role(const std::string& name, std::int32_t sex) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        if (!role) return role;
        role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        role->Name(name);
        role->Sex(sex);
        return role;
    }

    stage::WorldFixture fx;
};

}  // namespace composedtest
