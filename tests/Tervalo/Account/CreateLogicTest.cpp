// Role creation on the shipped document: the name test, the sex choice,
// the previews, request 88 and the answers of reply 1183.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "HaldenEngine/Config/UndueWordXML.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/RecordingBridge.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Account/CreateLogic.h"
#include "Tervalo/Account/CreateNet.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreate.h"
#include "Tervalo/Messages/Msg_S_C_Ack_Create.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CGeniusTableFixture.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Stage/TempDir.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace {

using tablefixture::Install;

// The fixture prepares what a successful reply reads: a main role whose save holds a main hero,
// the advert component, a name list and a banned word. The hero, genius and talent tables are left
// to the tests that need them.
class CreateLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        Strings({57, 282, 320, 323, 341, 342, 572});
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        UIUpdate::ResetInstance();
        BaiJiaXingXML::ResetInstance();
        // Two surnames, one male given name and three female ones. No given name is in both lists,
        // so the ending of a drawn name tells which list it came from.
        BaiJiaXingXML::Instance().LoadXML(stage::NullableString(
            "<r><root_Xing><i str=\"张\"/><i str=\"李\"/></root_Xing><root_Ming_Boy><i str=\"三\"/></root_Ming_Boy>"
            "<root_Ming_Gril><i str=\"花\"/><i str=\"月\"/><i str=\"雪\"/></root_Ming_Gril></r>"));
        UndueWordXML::ResetInstance();
        UndueWordXML::Instance().LoadXML(stage::NullableString("<r><word str=\"坏\"/></r>"));
        GameHeroMgr::ResetInstance();
        // The roster of the created role, in its record: its main hero with
        // two genius slots.
        GameHeroMgr::Instance().InitHeroMgr();
        S_Hero main = rostertest::Record(501, 0, eHS_Fight);
        main.bMainRole = true;
        // The list and each slot are optional values and have to be filled before use; the reply
        // writes its genius into slot 0, which must exist by then.
        main.vGenius.emplace();
        for (int slot = 0; slot < 2; ++slot) main.vGenius->emplace_back().emplace();
        hero = GameHeroMgr::Instance().AddHero(&main, eHS_Fight);
        // The main role's save holds it: the reply's roster set-up reads it there.
        const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a missing
        // role.
        ASSERT_NE(master, nullptr);
        ASSERT_NE(master->GetCharInfo().m_heroinfo, nullptr);
        // The same shared object as in the hero manager, not a copy, so a change made through
        // either place shows in `hero`.
        master->GetCharInfo().m_heroinfo->m_lstHero.push_back(hero);
        fx.GetWorld().CreateNode("Tervalo")->AddComponent<TouTiaoAds>();
        Load(screen, "Create");
        Load(login, "Login");
        screen.SetVisible(false);
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        TouTiaoAds::ResetStatics();
        BaiJiaXingXML::ResetInstance();
        UndueWordXML::ResetInstance();
        UIUpdate::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        LogicCommonNet::IsLock(false);
        // Tables installed by a test are static. Clearing them lets the next test start without
        // rows.
        CHeroTable::m_instance = nullptr;
        CGeniusTable::m_instance = nullptr;
        CGeniusProTable::m_instance = nullptr;
        AccountFixture::TearDown();
    }
    std::string Name() const { return Node("Create/Label_InputName")->GetComponent<stage::TextField>()->Value(); }
    void SetName(const std::string& n) const { Node("Create/Label_InputName")->GetComponent<stage::TextField>()->SetValue(n); }
    static std::size_t Queued() { return QueuedMsgs().size(); }
    // Hands a finished reply straight to CreateNet, with no connection involved. Name, sex and
    // genius are the same for every result code, so a test varies the code alone.
    static void Reply(std::int32_t nResult) {
        Msg_S_C_Ack_Create ack;
        ack.nResult = nResult;
        ack.strName = "张三";
        ack.nSex = 1;
        ack.nGeniusID = 3002;
        CreateNet::Instance().ProcessMsg(ack);
    }
    // The row ids 0 and 1 are the two values of the sex. Each entry is a range written low*high in
    // hundredths. Row 0 has equal ends throughout, which makes its previews exact; row 1 has one
    // real range, 10*20.
    static void Heroes() {
        Install<CHeroTable, CHeroTableFixture>({
            {{"m_nID", "0"}, {"m_strGrowUpAttr", "100*100|1250*1250|300*300|400*400|500*500"},
             {"m_strInitWuXue", "1200*1200|2*2|3*3|4*4|5*5|6*6|7*7"}},
            {{"m_nID", "1"}, {"m_strGrowUpAttr", "1*1|2*2|3*3|4*4|5*5"}, {"m_strInitWuXue", "10*20|2*2|3*3|4*4|5*5|6*6|7*7"}},
        });
    }

    CreateLogic screen;
    LoginLogic login;
    // Kept so that a test can look at the hero after the reply has changed it.
    std::shared_ptr<CHero> hero;
};

TEST_F(CreateLogicTest, TheNameTestInItsOrder) {
    const std::string cjk15 = "张张张张张张张张张张张张张张张";
    const std::string cjk14 = "张张张张张张张张张张张张张张";
    struct Case {
        std::string name;
        const char* box;
        bool sent;
    };
    // The last row is both too long and holds the banned word; it gets T320, so the word is
    // checked before the length. 14 characters pass and 15 give T323. A Latin letter or a digit
    // gives T572, and a plain or a full-width space T320. An empty name sends nothing and opens no
    // box.
    const Case cases[] = {
        {"", "", false},
        {"坏人", "T320", false},
        {cjk15, "T323", false},
        {cjk14, "", true},
        {"张a", "T572", false},
        {"张7", "T572", false},
        {"张 三", "T320", false},
        {"张\u3000三", "T320", false},
        {cjk15 + "坏", "T320", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that the count after the click is 0 or 1.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        SetName(c.name);
        Click("Create/Button");
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_EQ(Queued(), c.sent ? 1u : 0u);
        // A box left open would be read again by the next row that expects none.
        if (*c.box) CloseBox();
    }
    // The result is true for a name to be refused and false for one that may be used.
    EXPECT_TRUE(CreateLogic::CheckName("张\u3000"));
    EXPECT_FALSE(CreateLogic::CheckName("张三"));
}

TEST_F(CreateLogicTest, Request88CarriesNameSexAndGeniusAndEachPressQueuesOne) {
    SetName("张三");
    screen.Genius(3001);
    Click("Create/Sprite_Female");
    // Choosing a sex draws a new name into the input, so the wanted one has to be typed again
    // after that click.
    SetName("张三");
    Click("Create/Button");
    Click("Create/Button");
    ASSERT_EQ(Queued(), 2u);
    // Creating a role does not take the lock, which is why the second press was not held back and
    // two requests are queued.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    auto* req = dynamic_cast<Msg_C_S_ReqCreate*>(QueuedMsgs().back());
    ASSERT_NE(req, nullptr);
    req->WriteJson();
    std::string body;
    req->WriteJsonBody(body);
    // A folder of this run's own: test programs run side by side.
    const stagetest::TempDir dir;
    const std::filesystem::path file = dir.Write("tervalo_req88.json", body);
    // The body is read back by Python's own JSON parser, so the check does not depend on spacing
    // or member order. Output is set to UTF-8 for the Chinese name, and the path is a raw string
    // so that backslashes in it are not taken as escapes.
    const std::string script = "import json, sys; sys.stdout.reconfigure(encoding='utf-8'); d = json.load(open(r'" + file.string() +
                               "', encoding='utf-8')); print(d['1NE'], d['2SX'], d['3GD'], d['4WW'], len(d))";
    // The final 4 is the number of members, which rules out extra ones.
    EXPECT_EQ(logictest::PythonText(script.c_str()), "张三 1 3001 0 4\n") << body;
}

TEST_F(CreateLogicTest, TheRepliesTipsAndTheLockIsReleasedEveryTime) {
    // Shown first, so that IsShow() in the loop proves a refusal leaves the screen open.
    screen.SetVisible(true);
    struct Case {
        std::int32_t result;
        const char* tip;
    };
    for (const Case& c : {Case{25, "T342"}, Case{26, "T320"}, Case{27, "T341"}, Case{28, "T323"}, Case{99, "T282"}}) {
        // Set before each reply, as no request was sent that could have taken it.
        LogicCommonNet::IsLock(true);
        Reply(c.result);
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(screen.IsShow());
    }
    // After five refusals the role is still unnamed and no scene has been entered.
    EXPECT_EQ(role->Name(), "");
    EXPECT_TRUE(world.empty());
    LogicCommonNet::IsLock(true);
    Reply(0);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(CreateLogicTest, AckCreateNamesTheRoleSetsTheMainHeroAndEnters) {
    // Given before the reply, because the advert report reads the id while the reply is handled.
    role->OnlyID(1001);
    Reply(0);
    // The advert network's role report, with the role's only id.
    std::vector<std::string> reported;
    for (const auto& call : fx.Bridge().CallsTo("TTADS_CreateGameRolee")) {
        reported.push_back(stage::BridgeAs<std::string>(call.args.back()));
    }
    EXPECT_EQ(reported, std::vector<std::string>{"1001"});
    EXPECT_EQ(hero->ID(), 1) << "the sex is the main hero's table id";
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusID(0), 3002);
    EXPECT_EQ(role->Name(), "张三");
    EXPECT_EQ(role->Sex(), 1);
    // The order counts: the step before the scene change must come ahead of entering the city.
    EXPECT_EQ(world, (std::vector<std::string>{"EnterScene_Before", "EnterMainCity 11"}));
    // A record without a main hero.
    role->GetCharInfo().m_heroinfo->m_lstHero.clear();
    // The hero is held by the save and by the manager, so both are emptied to leave no main hero
    // to find.
    GameHeroMgr::ResetInstance();
    world.clear();
    // Has to exist before the reply, since it records what is logged from here on. The missing
    // hero is logged as an error, yet the role still enters the city.
    stage::LogCapture log;
    Reply(0);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "mainhero is null"));
    EXPECT_EQ(world.back(), "EnterMainCity 11");
    NoMainRole();
    world.clear();
    // With no main role at all the reply goes no further: not even the first scene step is
    // recorded.
    Reply(0);
    EXPECT_TRUE(world.empty());
}

TEST_F(CreateLogicTest, ChoosingTheFemaleSpriteDrawsANewNameEachTime) {
    auto* female = Node("Create/Sprite_Sel_Female")->GetComponent<stage::ScaleTween>();
    auto* male = Node("Create/Sprite_Sel_Male")->GetComponent<stage::ScaleTween>();
    ASSERT_TRUE(female && male);
    std::set<std::string> names;
    // The draw is random and may repeat a name, so the test asks for more than one name in 40
    // draws and not for a change at each click. The lists allow 2 * 3 = 6 female names.
    for (int i = 0; i < 40; ++i) {
        // Cleared in each pass, so that the flag seen afterwards was raised by this click.
        UIUpdate::Instance().NeedUpdateUI(false);
        Click("Create/Sprite_Female");
        EXPECT_EQ(screen.Sex(), 1);
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
        names.insert(Name());
    }
    EXPECT_GT(names.size(), 1u);
    for (const std::string& n : names) EXPECT_TRUE(n.ends_with("花") || n.ends_with("月") || n.ends_with("雪")) << n;
    // The chosen sprite's tween runs forward; the other is stopped and put back to its start at
    // factor 0.
    EXPECT_TRUE(female->Enabled());
    EXPECT_EQ(female->Direction(), 1);
    EXPECT_FALSE(male->Enabled());
    EXPECT_EQ(male->TweenFactor(), 0.0f);
}

TEST_F(CreateLogicTest, ThePreviewsShowTheShortestDecimalOfTheRange) {
    Heroes();
    // Both ends of the range are 3001, so the random choice of a genius has one possible result.
    // The tables must be in place before the screen is shown, since showing it makes that choice.
    Install<CGeniusTable, CGeniusTableFixture>({{{"m_nLevel", "1"}, {"m_strRange", "3001|3001"}}});
    Install<CGeniusProTable, CGeniusProTableFixture>({{{"m_nID", "3001"}, {"m_strName", "G"}, {"m_strDescription", "D"}}});
    screen.SetVisible(true);
    EXPECT_EQ(screen.Genius(), 3001);
    EXPECT_EQ(Text("Create/Label_Gunius"), "G");
    EXPECT_EQ(Text("Create/Label_GuniusPro"), "D");
    // The table numbers are divided by 100 and written without trailing zeros: 1250 gives "12.5",
    // 100 gives "1", 1200 gives "12" and 6 gives "0.06".
    EXPECT_EQ(Text("Create/Label_Genius_BiLi"), "12.5");
    EXPECT_EQ(Text("Create/Label_Genius_GenGu"), "1");
    EXPECT_EQ(Text("Create/Label_BoxingGenius"), "12");
    EXPECT_EQ(Text("Create/Label_NeiGongGenius"), "0.06");
    // The female row has the range 10*20, so the text lies between "0.1" and "0.2", with values
    // such as "0.15" between them. The value is drawn anew, hence the 20 rounds and a check on the
    // form, not on one number.
    for (int i = 0; i < 20; ++i) {
        Click("Create/Sprite_Female");
        screen.Refresh();
        const std::string knife = Text("Create/Label_BoxingGenius");
        EXPECT_TRUE(knife == "0.1" || knife.starts_with("0.1") || knife == "0.2") << knife;
    }
    CHeroTable::m_instance = nullptr;
    // Taken after the table is gone but before the refresh, so the comparison shows that the old
    // text was kept and not blanked.
    const std::string before = Text("Create/Label_BoxingGenius");
    screen.Refresh();
    EXPECT_EQ(Text("Create/Label_BoxingGenius"), before) << "no hero row changes nothing";
}

TEST_F(CreateLogicTest, WithoutANameListTheInputStaysEmpty) {
    // Drops the list that SetUp loaded. Showing the screen still works; it just has no name to
    // draw.
    BaiJiaXingXML::ResetInstance();
    screen.SetVisible(true);
    EXPECT_EQ(Name(), "");
}

}  // namespace
