// The game's answers to the skin switch, the item cell, the advert settings,
// the verification puzzles, the publisher SDK's listener and the adverts'
// data reply, as the start-up installs them: the sound manager's switches,
// the land change's after-load call, the replacement models as bone
// entities, the main role's bag, money, time stamps, advert state and
// orders, the server clock, and the device's permissions, vibration and SDK
// answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/core/LogSink.h"
#include "Stage/core/MainThreadQueue.h"
#include "Stage/device/Permissions.h"
#include "Stage/device/RecordingBridge.h"
#include "Stage/device/Vibrator.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_S_C_Ads_ParameterEx.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "Tervalo/Platform/FennicCallBackListener.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/Verify/VerifySoundBoxLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSoundTable.h"
#include "TervaloUtil/Tables/CSoundTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/HaldenEngine/Entity/BoneEntityTestSupport.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

class ScreenAnswersComposedTest : public enttest::BoneEntityTest {
protected:
    void SetUp() override {
        ResetRegistry::ResetAll();
        BoneEntityTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameServices::Install();
    }
    void TearDown() override {
        Skin::Followers() = {};
        // Before the entity kit's own teardown: the main role's model is one
        // of its entities.
        ResetRegistry::ResetAll();
        stage::Permissions::ResetInstance();
        stage::Vibrator::ResetInstance();
        BoneEntityTest::TearDown();
    }
    static std::shared_ptr<CMainRole> MakeRole() {
        return GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    }

    stage::WorldFixture world;
};

// The player's music setting is the sound manager's; the new skin mutes
// music and effects and names its own music, the old one gives the music
// back while the effects keep the skin's setting.
TEST_F(ScreenAnswersComposedTest, TheSkinSwitchesTheSoundManagerAndHearsEveryLandChange) {
    tablefixture::Install<CSoundTable, CSoundTableFixture>({{{"m_nid", "7"}, {"m_nResourceID", "3007"}}});
    Skin* skin = world.GetWorld().CreateNode("Skin")->AddComponent<Skin>();
    skin->m_music.sound = 7;
    SoundManager& sound = SoundManager::GetInstance();
    EXPECT_EQ(Skin::Started(), nullptr);

    skin->Init();
    EXPECT_EQ(Skin::Started(), skin) << "the skin hears the land change";
    skin->ChangeSkin(true);
    EXPECT_TRUE(sound.IsCloseBgMusic());
    EXPECT_TRUE(sound.IsCloseSoundEffect());
    EXPECT_EQ(SoundManager::m_iSkinBgMusicID, 3007);
    skin->ChangeSkin(false);
    EXPECT_FALSE(sound.IsCloseBgMusic()) << "the player's setting comes back";
    EXPECT_TRUE(sound.IsCloseSoundEffect());
    skin->SyncAfterChangeLand();  // not a fight map: nothing turns
}

// An open main-menu button's model is replaced by a bone entity of the pair's
// resource, which takes the old model's place once it has loaded.
TEST_F(ScreenAnswersComposedTest, AReplacementModelIsABoneEntityOfItsResource) {
    stage::World& scene = world.GetWorld();
    stage::SceneNode* menu = scene.CreateNode("BtnHero");
    stage::SceneNode* holder = scene.CreateNode("Holder");
    holder->SetParent(menu, false);
    stage::SceneNode* old = scene.CreateNode("hero_old");
    old->SetParent(holder, false);
    old->AddComponent<stage::SkinnedRenderer>();
    Skin* skin = scene.CreateNode("Skin")->AddComponent<Skin>();
    skin->bShowModel = true;
    SkinMainMenu entry;
    entry.go = menu->Ref();
    skin->MainMenus.push_back(entry);
    const std::shared_ptr<ResInfo> model = ResInfosResource::GetResInfo(40);
    ResInfosResource::m_mapAllResinfoByName.Set(model->strName, model);  // the catalogue's name index
    SkinModelPair pair;
    pair.OrigModelName = "hero_old";
    pair.NewModelName = model->strName;
    skin->ModelPairs.push_back(pair);
    skin->Init();
    skin->ChangeSkin(true);
    EXPECT_FALSE(old->ActiveSelf());
    EXPECT_EQ(holder->Children().size(), 1u) << "the model arrives later";
    Deliver();
    stage::SceneNode* made = skin->ModelPairs[0].NewGo.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->Name().find("mdl_40"), std::string::npos) << made->Name();
    EXPECT_EQ(made->Parent(), holder);
    EXPECT_TRUE(made->ActiveSelf());
}

// The developer console's game answers reach the main role: money through
// the server set, the switches, the HP and the bag.
TEST_F(ScreenAnswersComposedTest, TheDeveloperConsoleReachesTheMainRole) {
    EXPECT_FALSE(ChatCommand::ServerCommand("#addmoney 500")) << "no main role";
    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    role->SetMoney(100, SKW_SET, false);
    EXPECT_TRUE(ChatCommand::ServerCommand("#addmoney 500"));
    EXPECT_EQ(role->GetMoney(), 600);
    EXPECT_TRUE(ChatCommand::ClientCommand("/OpenModel 9 1", true));
    EXPECT_TRUE(ChatCommand::ClientCommand("/OpenModel 11 1", true));
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_FALSE(role->IsOpenDuBoNPC());
    EXPECT_TRUE(role->IsOpenAltar());
    EXPECT_TRUE(ChatCommand::ClientCommand("/boom", false));
    EXPECT_TRUE(role->m_bBoomStopMove);
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = 1001;
    item->m_nItemCount = 3;
    item->nOnlyInt = 77;
    role->GetBag()->AddItem(item);
    auto stored = std::make_shared<CCharItem>();
    stored->m_nItemID = 1001;
    stored->m_nItemCount = 3;
    stored->nOnlyInt = 78;
    role->GetBagByType(eType_Spoil)->AddItem(stored);
    EXPECT_TRUE(ChatCommand::ClientCommand("/ClearBag", false));
    EXPECT_EQ(role->GetBag()->GetItemCount(1001, false), 0);
    EXPECT_EQ(role->GetBagByType(eType_Spoil)->GetItemCount(1001, false), 3) << "the warehouse keeps its items";
    EXPECT_TRUE(ChatCommand::ClientCommand("/ClearStoreBag", false));
    EXPECT_EQ(role->GetBagByType(eType_Spoil)->GetItemCount(1001, false), 0);
    EXPECT_TRUE(ChatCommand::ClientCommand("/addsuit 1", true));
    EXPECT_TRUE(role->GetBag()->GetPackItems().empty()) << "no suit table";
}

TEST_F(ScreenAnswersComposedTest, TheItemCellCountsTheMainRolesBagAndMoney) {
    EXPECT_EQ(UICommon::MainRoleBag(), nullptr) << "no main role yet";
    EXPECT_EQ(UICommon::MainRoleMaterial(eCharAttr_Money), 0);

    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = 1001;
    item->m_nItemCount = 3;
    item->nOnlyInt = 77;
    role->GetBag()->AddItem(item);
    role->SetMoney(250, SKW_SET, false);
    ASSERT_EQ(UICommon::MainRoleBag(), role->GetBag());
    EXPECT_EQ(UICommon::MainRoleBag()->GetItemCount(1001, false), 3);
    EXPECT_EQ(UICommon::MainRoleMaterial(eCharAttr_Money), 250);
    EXPECT_EQ(UICommon::MainRoleMaterial(1001), 0) << "an item is no money kind";
}

TEST_F(ScreenAnswersComposedTest, TheMoneyBarAndTheAutoSaveReadTheMainRole) {
    EXPECT_FALSE(UIUpdate::HasMainRole());
    EXPECT_EQ(UIUpdate::MainRoleMoney().money, 0);

    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    role->SetMoney(250, SKW_SET, false);
    role->SetSliver(40, SKW_SET, false);
    role->SetSecretMoney(7, SKW_SET, false);
    EXPECT_TRUE(UIUpdate::HasMainRole());
    const UIUpdateSources::Money money = UIUpdate::MainRoleMoney();
    EXPECT_EQ(money.money, 250);
    EXPECT_EQ(money.sliver, 40);
    EXPECT_EQ(money.tp, role->GetTP());
    EXPECT_EQ(money.secretMoney, 7);
    ASSERT_NE(role->GetCharInfo().m_baseinfo, nullptr);
    role->GetCharInfo().m_baseinfo->m_bFirstGame = true;
    EXPECT_TRUE(UIUpdate::Sources().isFirstGame()) << "the first game never saves";
    role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
    EXPECT_FALSE(UIUpdate::Sources().isFirstGame());
    EXPECT_FALSE(UIUpdate::CheckYoung()) << "the minors' check is off";
}

// The exploration screen's advert buff has ended without a main role, with
// its switch off, or once the server clock reaches its end time.
TEST_F(ScreenAnswersComposedTest, TheAdvertBuffEndsWithoutARoleWithItsSwitchOffOrAtItsEndTime) {
    EXPECT_TRUE(MainProbeLogic::IsEndAdsBuff()) << "no main role, no buff";
    const std::shared_ptr<CMainRole> role = MakeRole();
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(CServerTime::Instance().SetServerTime("Tue Jan 01 10:00:00 2030"));
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    struct Case {
        bool buffSwitch;
        std::int64_t endTime;
        bool ended;
    };
    const Case cases[] = {
        {false, now + 600, true},
        {true, now + 600, false},
        {true, now, true},
        {true, 0, true},
    };
    for (const Case& c : cases) {
        role->IsOpenAdsBuff(c.buffSwitch);
        role->SetTime(MainProbeLogic::eRT_AdsBuffEndTime, c.endTime, false);
        EXPECT_EQ(MainProbeLogic::IsEndAdsBuff(), c.ended) << c.buffSwitch << " " << c.endTime - now;
    }
}

// The count puzzle mutes the music and keeps the effects while it shows, and
// gives both back; the vibration needs the device's permission.
TEST_F(ScreenAnswersComposedTest, TheCountPuzzleSwitchesTheSoundManagerAndAsksTheDevice) {
    SoundManager& sound = SoundManager::GetInstance();
    sound.IsCloseSoundEffect(true);
    VerifySoundBoxLogic puzzle;
    puzzle.SetVisible(true);
    EXPECT_TRUE(sound.IsCloseBgMusic());
    EXPECT_FALSE(sound.IsCloseSoundEffect());
    puzzle.CloseVerfityBox();
    EXPECT_FALSE(sound.IsCloseBgMusic());
    EXPECT_TRUE(sound.IsCloseSoundEffect());

    IVerifyPlatform& device = HostSlot<IVerifyPlatform>::Get();
    const std::string vibrate = VerifySoundBoxLogic::kVibratePermission;
    EXPECT_FALSE(device.HasPermission(vibrate));
    device.RequestPermission(vibrate);
    EXPECT_EQ(stage::Permissions::GetInstance().Requested(), std::vector<std::string>{vibrate});
    stage::MainThreadQueue::GetInstance().Drain();
    EXPECT_TRUE(device.HasPermission(vibrate)) << "granted at the next frame";
    puzzle.PlayVerifyShake();
    EXPECT_EQ(stage::Vibrator::GetInstance().Count(), 1);

    EXPECT_FALSE(device.GetActiveInfo());
    world.Bridge().SetAnswer(FennicSDKBridge::FullClassName("FennicSDK"), "GetActiveInfo", true);
    EXPECT_TRUE(device.GetActiveInfo()) << "the SDK's answer over the platform bridge";
}

// Reply 2715 (the adverts' data) comes during the first data's load, before
// any screen is made: from start-up it is let in and taken quietly.
TEST_F(ScreenAnswersComposedTest, TheAdvertsDataIsTakenInTheFirstDataLoadBeforeAnyScreen) {
    GameMain::GetInstance().SetGameState(GameMain::eLoadGameFirstData);
    ASSERT_EQ(SystemSettingLogic::GetInstance(), nullptr);
    Msg_S_C_Ads_ParameterEx sent;
    sent.Init(0);
    sent.szData = "d";
    sent.szDataEx = "e";
    sent.szDataEx1 = "e1";
    sent.szDataEx2 = "e2";
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(sent, frame));
    const std::unique_ptr<MsgBase> reply = MsgCodec::Decode(frame);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(NetworkHelper::CanDoProcessMsg(Msg_S_C_Ads_ParameterEx::kMsgType)) << "the state lets it in";
    {
        const stage::LogCapture log;
        EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*reply));
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    }
}

// The publisher SDK's synced charges reach the main role: a pay type other
// than 0 resets its order wait, 0 records the order, whose id must be a
// whole number; without a main role, or on a failed charge, nothing is done.
TEST_F(ScreenAnswersComposedTest, TheSyncedChargesReachTheMainRole) {
    const struct {
        const char* info;
        int payType;
        bool success;
        bool role;
        bool resets;
        bool refused;
    } cases[] = {
        {"1234567890123", 1, true, false, false, false}, {"12x", 0, true, false, false, false},
        {"1234567890123", 1, true, true, true, false},   {"1234567890123", 0, true, true, false, false},
        {"", 0, true, true, false, true},                {"12x", 0, true, true, false, true},
        {"x", 0, true, true, false, true},               {"99999999999999999999", 0, true, true, false, true},
        {"12x", 0, false, true, false, false},
    };
    FennicCallBackListener listener;
    for (const auto& c : cases) {
        if (c.role && GameMain::MainPlayer() == nullptr) {
            ASSERT_NE(MakeRole(), nullptr);
        }
        const stage::LogCapture capture;
        listener.Handle("OnSyncCharge", {std::string(c.info), c.payType, c.success});
        EXPECT_EQ(capture.Contains(stage::LogLevel::Info, "ReSetOrderWaitState"), c.resets) << c.info << c.payType;
        EXPECT_EQ(capture.Contains(stage::LogLevel::Error, "order id is no number"), c.refused) << c.info;
    }
}

}  // namespace
