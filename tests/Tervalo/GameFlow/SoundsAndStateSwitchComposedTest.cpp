// The composed game's sounds and the logic hub's game answers: a sound the
// screens ask for by its number plays the voice of the bundled sound table's
// resource (and the log names it), and a state switch moves the main role to the
// map's position and logs the position to the server.

#include "ComposedGameTestSupport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"
#include "tests/TestPaths.h"

namespace {

std::vector<std::uint8_t> BundledRes(const std::string& name) {
    std::ifstream in(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/res" / (name + ".bundle"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GameSoundTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        SoundManager::GetInstance().InitModule();
        GameServices::Install();
        composedtest::LoadBundled<CSoundTable>();
        // The bundled catalogue's sound records, their bundles as the package holds them.
        for (const auto& [id, name] : {std::pair<std::uint32_t, std::string>{205, "mus_click"}, {206, "mus_create"}}) {
            ResInfosResource::m_mapAllResinfo.Set(id, Info(id, name, eRT_Sound));
            slot->bundles[name] = BundledRes(name);
            ASSERT_FALSE(slot->bundles[name].empty()) << name;
        }
    }
    void TearDown() override {
        composedtest::UndoInstall();
        LogicCommon::ResetInstance();
        GameLogicManager::ResetInstance();
        SoundWorldTest::TearDown();
    }
};

TEST_F(GameSoundTest, TheSoundsTheScreensAskForPlayTheBundledTablesVoices) {
    struct Case {
        const char* what;
        std::function<std::uint32_t()> play;
        const char* clip;
        SoundGroup group;
        bool loop;
    };
    const std::vector<Case> cases{
        {"a button press", [] { return GameSound::PlaySound(7, nullptr, false, 1.0f); }, "click",
         eSG_UI, false},
        {"the role creation's music",
         [] {
             LogicCommon::Instance().PlayFrontBgSound(false, 40);
             return LogicCommon::Instance().CurBGSoundHandler();
         },
         "create_theme", eSG_BG, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::LogCapture log;
        const std::uint32_t handle = c.play();
        ASSERT_NE(handle, GameSound::kNoSound);
        Deliver();
        EXPECT_EQ(GameSound::GetSoundState(handle), GameSound::SoundState::Playing);
        const stage::SoundVoice* voice = Source(handle);
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->Clip(), c.clip);
        EXPECT_EQ(voice->Loop(), c.loop);
        EXPECT_EQ(Sound(handle)->eSG, c.group);
        bool named = false;
        for (const std::string& line : log.Messages()) named = named || line.find(std::string("voice \"") + c.clip) != std::string::npos;
        EXPECT_TRUE(named) << "the log names the voice";
    }
    EXPECT_EQ(GameSound::PlaySound(99, nullptr, false, 1.0f), GameSound::kNoSound)
        << "a number the table lacks";
}

using composedtest::ComposedGameTest;

std::vector<const Msg_C_S_ReqChangeMainRolePos*> PositionLogs() {
    std::vector<const Msg_C_S_ReqChangeMainRolePos*> out;
    const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    for (int i = 0; i < queue.Count(); ++i) {
        if (auto* m = dynamic_cast<const Msg_C_S_ReqChangeMainRolePos*>(queue.Get(i).get())) out.push_back(m);
    }
    return out;
}

// The bundled world map's 1001 is the main city with its born point at
// (12.5, 8): entering the game there puts the role at its saved position,
// or at the born point when nothing is saved; a map without a row puts it
// at map 0's origin.
TEST_F(ComposedGameTest, AStateSwitchPlacesTheMainRoleAndLogsItsPosition) {
    composedtest::LoadBundled<CWorldMapCfgTable>();
    const std::shared_ptr<CMainRole> role = Role("Lin", 0);
    ASSERT_NE(role, nullptr);
    role->IsOpenRolePosLog(true);
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    struct Case {
        std::int32_t map;
        stage::Vector3 saved;
        std::int32_t placedMap;
        float x, z;
        const char* tag;
    };
    for (const Case& c : {Case{1001, {3.0f, 0.0f, 4.0f}, 1001, 3.0f, 4.0f, "SwitchGameStateUI-ChangeMapIDAndPos1"},
                          Case{1001, {0.0f, 0.0f, 0.0f}, 1001, 12.5f, 8.0f, "SwitchGameStateUI-ChangeMapIDAndPos1"},
                          Case{77, {3.0f, 0.0f, 4.0f}, 0, 0.0f, 0.0f, "SwitchGameStateUI-ChangeMapIDAndPos3"}}) {
        SCOPED_TRACE(c.map);
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        base.m_vecPos = c.saved;
        GameState::GetInstance().SetCurMapID(c.map);
        GameLogicManager::GetInstance().SwitchGameStateUI(GameMain::eGame, false);
        EXPECT_EQ(role->GetCharAttr(eCharAttr_CurMapID), c.placedMap);
        EXPECT_FLOAT_EQ(base.m_vecPos.x, c.x);
        EXPECT_FLOAT_EQ(base.m_vecPos.z, c.z);
        const auto logs = PositionLogs();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0]->strInfo, stage::NullableString(c.tag));
        EXPECT_FLOAT_EQ(logs[0]->fPosX, c.x);
        EXPECT_FLOAT_EQ(logs[0]->fPosY, 0.0f) << "the height, not z";
    }
    // Without the server's position-log switch nothing is sent.
    role->IsOpenRolePosLog(false);
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    GameLogicManager::GetInstance().SwitchGameStateUI(GameMain::eGame, false);
    EXPECT_TRUE(PositionLogs().empty());
}

}  // namespace
