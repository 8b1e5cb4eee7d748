// The life-skill requests and replies: the request bodies as python3's json
// reads them and the shared lock each one tests and takes, the reply tables
// (1206's by making kind), what the replies store in the main role's records
// and what the life-skill, collect and making screens show after them, the
// plot update that moves the crops in the world, and replies naming values
// outside their ranges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/LifeSkills/GrowListCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/PlotZones.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqFishResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowStart.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillGet.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillToolLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateGrowInfo.h"
#include "Tervalo/Messages/Msg_S_C_AckAllMakeLiveItem.h"
#include "Tervalo/Messages/Msg_S_C_AckFishResult.h"
#include "Tervalo/Messages/Msg_S_C_AckGrowHarvest.h"
#include "Tervalo/Messages/Msg_S_C_AckGrowStart.h"
#include "Tervalo/Messages/Msg_S_C_AckLiveSkillGet.h"
#include "Tervalo/Messages/Msg_S_C_AckMakeLiveItem.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AckUpdateGrowInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_GrowOpe.h"
#include "Tervalo/Messages/Msg_S_C_Ack_LiveSkillToolLevelUp.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "TervaloUtil/Tables/CGrowTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "TervaloUtil/Screens/LiveSkillExUI.h"
#include "TervaloUtil/Screens/LiveSkillUI.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using Log = std::vector<std::string>;

constexpr std::int32_t kMadeItem = 900;

// The fraction is cut off, not rounded, which keeps a time in seconds readable in the expected
// lists: 3.0 becomes "3".
std::string Int(float f) { return std::to_string(static_cast<int>(f)); }

// The replies over the game as it runs: the life-skill screen on its growing
// page over eight plots, the collect and making screens and the tips, all
// under the logic hub.
class LiveSkillNetTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::vector<tablefixture::Cells> strings;
        // Each row gets a short text of its own, so the tip text alone tells which row a reply
        // chose. Rows with {0} also show the number put into them, a gain or a level.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"282", "relogin"}, {"289", "no material"}, {"292", "no item"}, {"301", "del fail"},
                 {"400", "herb up"}, {"407", "fish up"}, {"418", "sown already"}, {"440", "max"},
                 {"567", "ore up"}, {"474", "pills +{0}"}, {"475", "carving +{0}"}, {"476", "cooking +{0}"},
                 {"478", "brewing +{0}"}, {"479", "growing +{0}"}, {"480", "carving up"}, {"481", "pills up"},
                 {"482", "cooking up"}, {"483", "growing up"}, {"484", "brewing up"}, {"689", "ripe at {0};{1}"},
                 {"690", "withered at {0};{1}"}, {"824", "cook lv {0}"}, {"825", "pill lv {0}"},
                 {"826", "carve lv {0}"}, {"827", "grow lv {0}"}, {"828", "brew lv {0}"}, {"898", "m3 cook"},
                 {"899", "m3 pill"}, {"900", "m3 brew"}, {"904", "m32 cook"}, {"905", "m32 pill"},
                 {"906", "m32 brew"}, {"948", "m8 pill"}, {"949", "m8 cook"}, {"950", "m8 brew"},
                 {"1001", "m21 pill"}, {"1002", "m21 cook"}, {"1003", "m21 brew"}, {"1004", "m21 carve"}, {"685", "the plot is dry"}})
            strings.push_back({{"m_nID", id}, {"m_strInfo", text}});
        Table<CStringTable, CStringTableFixture>(strings);
        Table<CItemTable, CItemTableFixture>({{{"m_nID", "900"}, {"m_strType", "Prop"}, {"m_strIconFile", "icon_900"}}});
        // The role is held for the whole test because the replies write into its records and the
        // checks read them back afterwards.
        role = MainRole().Role();
        ASSERT_NE(role, nullptr);
        StartScreens({"GameMain", "LiveSkill", "Collect", "LiveSkillEx", "MessageTips"});
        page = LiveSkillLogic::GetInstance();
        collect = CollectLogic::GetInstance();
        making = LiveSkillExLogic::GetInstance();
        tips = MessageTipsLogic::GetInstance();
        // Everything below uses these four pointers without testing them, so the test stops here
        // if a screen did not start.
        ASSERT_TRUE(page && collect && making && tips);
    }
    void TearDown() override {
        // The crops are removed while the role and the game still exist; the manager's instance
        // goes next, then the role, and the base fixture takes the game down last.
        GameGrowMgr::GetInstance().CleanUp(true);
        GameGrowMgr::ResetInstance();
        // googletest runs TearDown even when an assertion in SetUp has failed, so the role may
        // still be null here.
        if (role) role->Destroy();
        role.reset();
        GameFixture::TearDown();
    }
    template <class M>
    static std::vector<M*> Sent() {
        return makingtest::MakingWorld::Sent<M>();
    }
    // Requests stay in this queue until a test clears it, so the tests compare counts before and
    // after a call, or clear the queue first.
    static int SentCount() { return MsgMgrInstance::GetInstance().m_lstMsg.Count(); }
    // The reference goes straight to the main role's own block, the one the replies change. It is
    // taken without a null check, so it needs the role from SetUp.
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }

    // The life-skill screen shown on its growing page, its eight plot cells
    // made over the growing area.
    void OpenGrowPage() {
        ASSERT_NE(Show("LiveSkill"), nullptr);
        stage::SceneNode* area = fx.GetWorld().CreateNode("GrowArea");
        area->AddComponent<GrowColliderCtrl>();
        // The plot cells come from the children of the area node, so the area must have its eight
        // children before ShowGrowList is called. Eight is also the count that Screens walks over.
        for (int i = 0; i < 8; ++i) {
            stage::SceneNode* p = fx.GetWorld().CreateNode("plot" + std::to_string(i), area);
            p->GetPlacement().SetLocalPosition({static_cast<float>(i), 0.0f, 2.0f});
        }
        page->ShowGrowList(0, 0, area);
        // A failed assertion in a helper leaves just the helper; the test that called it would
        // carry on.
        ASSERT_TRUE(page->IsShow() && page->IsGrow());
    }
    template <class W>
    static stage::SceneNode* MakingNode(W* widget) {
        // Some widgets may be absent from a screen. A null widget gives a null node, which Active
        // then counts as not shown.
        return widget != nullptr ? widget->Node() : nullptr;
    }
    static bool Active(stage::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }

    // What the screens show: the reading's bar, the catch, the plot cells'
    // crops and waits, the land panel, the gathering, and the making's
    // effects, its made item and its start button.
    Log Screens() const {
        // The state of the screens is flattened to one line of text per visible thing, so two
        // snapshots can be compared line by line. A detail that may change is part of the line: a
        // crop moving from one stage to the next gives a different line for the same cell.
        Log out;
        if (page->IsStartBook()) out.push_back("reading " + Int(page->BookTotalTime()));
        if (page->CurFishState() != 0) out.push_back("fish " + std::to_string(page->CurFishState()));
        for (int n = 0; n < 8; ++n) {
            const GrowListCtrl* cell = page->GetGrowListCtrl(n);
            if (cell == nullptr) continue;
            // A cell counts as planted when its crop background is switched on; an empty plot adds
            // no line.
            if (Active(page->GetGrowListByIndex(n)->FindChild("Sprite_GrowBg")))
                out.push_back("cell " + std::to_string(n) + " " + cell->StageEffect());
            if (page->IsPlayGrowOpeAnim(n)) out.push_back("cell " + std::to_string(n) + " waits");
        }
        if (LiveSkillUI* ui = page->GetLiveSkillUI(); ui && !ui->GetLabel_CurLvObject()->Text().empty())
            out.push_back("land " + ui->GetLabel_CurLvObject()->Text());
        if (collect->IsStartCollect()) out.push_back("collecting " + Int(collect->TotalCollectTime()));
        if (collect->IsShow()) out.push_back("collect shown");
        LiveSkillExUI* ex = making->GetLiveSkillExUI();
        if (Active(MakingNode(ex->GetSprite_LianDanSuccEffObject()))) out.push_back("succ eff");
        if (Active(MakingNode(ex->GetSprite_LianDanFailEffObject()))) out.push_back("fail eff");
        // The sprite name is added to the line, so a check covers which item is shown and not
        // merely that one is.
        if (stage::ImageSprite* icon = ex->GetSprite_CookIconObject(); Active(MakingNode(icon)))
            out.push_back("item " + icon->SpriteName());
        if (Active(MakingNode(ex->GetButton_StartObject()))) out.push_back("start shown");
        if (LiveSkillExData::GetInstance().IsAllMake()) out.push_back("make-all held");
        if (UIUpdate::Instance().NeedUpdateUI()) out.push_back("screens refresh");
        return out;
    }
    // Back to a quiet state: no reading, no catch, the land panel blank,
    // the collect screen shown and idle, the making's effects and button
    // hidden and a make-all list held.
    void Settle() {
        // What a reply switches on must be off beforehand, and what it switches off must be on;
        // otherwise the comparison would see no change. The plot cells are not touched here, so
        // tests about plots prepare them on their own.
        page->SetCurFishState(0);
        page->ClearBookTime();
        if (LiveSkillUI* ui = page->GetLiveSkillUI()) ui->GetLabel_CurLvObject()->SetText("");
        collect->CloseCollect();
        // The screen is shown again after the gathering is closed, so a reply that closes it
        // appears as "gone: collect shown".
        collect->SetVisible(true);
        making->SetStartBtnVisable(false);
        LiveSkillExUI* ex = making->GetLiveSkillExUI();
        for (stage::ImageSprite* w : {ex->GetSprite_LianDanSuccEffObject(), ex->GetSprite_LianDanFailEffObject(),
                                      ex->GetSprite_CookIconObject()})
            if (stage::SceneNode* node = MakingNode(w)) node->SetActive(false);
        // A held list lets a reply that drops it show up as "gone: make-all held", and one that
        // keeps it show nothing.
        LiveSkillExData::GetInstance().IsAllMake(true);
        tips->ClearlstTipsInfo();
    }

    // The reply handled with the lock taken: the tips, what the screens
    // show after it, and whether the lock is still taken.
    struct Outcome {
        Log tips;
        Log screens;
        bool locked = false;
    };
    template <class M>
    Outcome Handle(M& msg) {
        // A reply is checked to be accepted by ProcessMsg even when it carries a refusal or a
        // value out of range; a false return would fail the test here.
        return Observe([&] { EXPECT_TRUE(LiveSkillNet::Instance().ProcessMsg(msg)); });
    }
    template <class F>
    Outcome Observe(F&& handle) {
        // The order counts: the screens are made quiet and the refresh mark is cleared before the
        // first snapshot, and the lock is taken just before the reply. A lock found free
        // afterwards was therefore released by the reply itself.
        Settle();
        UIUpdate::Instance().NeedUpdateUI(false);
        const Log before = Screens();
        LogicCommonNet::IsLock(true);
        handle();
        const Log after = Screens();
        // Only what the reply changed: what it showed, then what it took away.
        Log changed;
        // Lines present in both snapshots are left out, so an empty result means that nothing
        // watched has changed. If cell 2 goes from Fruit to Ripe, the result is "cell 2 Ripe"
        // followed by "gone: cell 2 Fruit"; new lines come first, and the expected lists rely on
        // that order.
        for (const std::string& line : after)
            if (std::find(before.begin(), before.end(), line) == before.end()) changed.push_back(line);
        for (const std::string& line : before)
            if (std::find(after.begin(), after.end(), line) == after.end()) changed.push_back("gone: " + line);
        return {Log(tips->Queue().begin(), tips->Queue().end()), changed, LogicCommonNet::IsLock()};
    }

    std::shared_ptr<CMainRole> role;
    // These screens are not owned by the fixture; the pointers come from the screens' own
    // GetInstance and are not deleted here.
    LiveSkillLogic* page = nullptr;
    CollectLogic* collect = nullptr;
    LiveSkillExLogic* making = nullptr;
    MessageTipsLogic* tips = nullptr;
};

TEST_F(LiveSkillNetTest, EachRequestTestsAndTakesTheLockAsItsKindDoes) {
    LiveSkillNet::ItemCounts one;
    // The two making requests send nothing for an empty map, so they need at least one entry to be
    // counted.
    one.Add(10, 1);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the map is
        // passed to each of them and used by those that need it.
        void (*send)(const LiveSkillNet::ItemCounts&);
        bool guarded;  // refused while the lock is taken, and takes it
    };
    const std::vector<Case> cases = {
        {"99 start", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqLiveSkillStart(2, 3001, true); }, true},
        {"105", [](const LiveSkillNet::ItemCounts& m) { LiveSkillNet::ReqLiveSkillMakeResult(true, 2, 5, 1, &m); }, true},
        {"113", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqGrowHarvest(5, 1, false); }, true},
        {"218", [](const LiveSkillNet::ItemCounts& m) { LiveSkillNet::ReqAllLiveSkillMakeResult(3, &m); }, true},
        {"99 collect", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqLiveSkillGet(6, 40, true); }, false},
        {"111", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqFishResult(false, 3); }, false},
        {"112", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqGrowStart(501, 5, 1, 7, {1, 2, 3}); }, false},
        {"219", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqLiveSkillToolLevelUp(1); }, false},
        {"220", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqAllGrowHarvest(3); }, false},
        {"221", [](const LiveSkillNet::ItemCounts&) { LiveSkillNet::ReqGrowOpe(1, 2); }, false},
    };
    for (const Case& c : cases) {
        // Each request is sent twice, first with the lock free and then with it taken. A guarded
        // one goes out once and takes the lock itself, so the count ends at before + 1. The others
        // ignore the lock both ways and end at before + 2.
        LogicCommonNet::IsLock(false);
        const int before = SentCount();
        c.send(one);
        EXPECT_EQ(SentCount(), before + 1) << c.name;
        EXPECT_EQ(LogicCommonNet::IsLock(), c.guarded) << c.name << " takes the lock";
        LogicCommonNet::IsLock(true);
        c.send(one);
        EXPECT_EQ(SentCount(), before + (c.guarded ? 1 : 2)) << c.name << " while locked";
        // The second send must not free the lock either: it stays taken whether the request was
        // refused or went out.
        EXPECT_TRUE(LogicCommonNet::IsLock()) << c.name;
    }
}

TEST_F(LiveSkillNetTest, TheRequestBodiesAsPythonReadsThem) {
    // The role stands at the origin here (it has no model): its x and z go out.
    LiveSkillNet::ReqLiveSkillStart(2, 3001, true);
    LogicCommonNet::IsLock(false);
    stage::LogCapture log;
    LiveSkillNet::ReqLiveSkillGet(6, 40, false);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "发送消息Msg_C_S_ReqLiveSkillGet"));
    const auto gets = Sent<Msg_C_S_ReqLiveSkillGet>();
    // Starting and getting share one message type, so both calls land in the same list, in the
    // order they were sent.
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(bodies::BodyPairs(*gets[0]), "1LE=\"2\" 2LD=\"3001\" 3ST=\"1\" 4PX=\"0\" 5PY=\"0\" 6HD=\"1\"\n");
    EXPECT_EQ(bodies::BodyPairs(*gets[1]), "1LE=\"6\" 2LD=\"40\" 3ST=\"0\" 4PX=\"0\" 5PY=\"0\" 6HD=\"0\"\n");

    // Three materials in the map's order (not sorted), ten recipes.
    LiveSkillNet::ItemCounts materials;
    // The keys go in as 30, 10, 20, so a body written in sorted order, or in reverse, would fail
    // the position checks below.
    materials.Add(30, 1);
    materials.Add(10, 2);
    materials.Add(20, 3);
    LogicCommonNet::IsLock(false);
    LiveSkillNet::ReqLiveSkillMakeResult(true, 3, 55, 2, &materials);
    const auto make = Sent<Msg_C_S_ReqMakeLiveItem>();
    ASSERT_EQ(make.size(), 1u);
    const std::string makeBody = bodies::BodyPairs(*make[0]);
    EXPECT_NE(makeBody.find("1LE=\"3\" 2RD=\"55\" 3NT=\"2\" 4SD=\"1\""), std::string::npos) << makeBody;
    EXPECT_NE(makeBody.find("30"), std::string::npos);
    // The quotes are part of the search, so a key is matched as a whole string and not as digits
    // inside another number.
    EXPECT_LT(makeBody.find("\"30\""), makeBody.find("\"10\"")) << makeBody;
    EXPECT_LT(makeBody.find("\"10\""), makeBody.find("\"20\"")) << makeBody;

    LiveSkillNet::ItemCounts recipes;
    // The recipes are 101 to 110 with counts 1 to 10. A tenth entry gives a two-digit position,
    // and Python confirms that the array has ten entries and that the one at index 9 names 110.
    for (int i = 1; i <= 10; ++i) recipes.Add(100 + i, i);
    LogicCommonNet::IsLock(false);
    LiveSkillNet::ReqAllLiveSkillMakeResult(3, &recipes);
    const auto all = Sent<Msg_C_S_ReqAllMakeLiveItem>();
    ASSERT_EQ(all.size(), 1u);
    const auto count = externaltool::RunCommand(externaltool::Python() + " -c \"import json,sys; d=json.loads(sys.argv[1]); "
                                                "print(len(d['2AE']), d['2AE'][9])\" '" + bodies::Body(*all[0]) + "'")
                           .out;
    // The space belongs to the comparison: "10 " would not match a length of 100.
    EXPECT_EQ(count.substr(0, 3), "10 ") << count;
    EXPECT_NE(count.find("110"), std::string::npos) << count;

    // The item number widened to 64 bits; the plot position its x and z.
    LiveSkillNet::ReqGrowStart(4000000001LL, 5, 2, 7, {1.1f, 2.0f, 3.3f});
    const auto grow = Sent<Msg_C_S_ReqGrowStart>();
    ASSERT_EQ(grow.size(), 1u);
    const std::string growBody = bodies::BodyPairs(*grow[0]);
    // 4000000001 is above the int32 limit of 2147483647, so a narrowed item number would come out
    // changed. The middle coordinate, 2.0, is not sent; 5PX holds 1.1 and 6PY holds 3.3.
    EXPECT_NE(growBody.find("1ID=\"4000000001\" 2GD=\"5\" 3GD=\"2\" 4SD=\"7\""), std::string::npos) << growBody;
    // Each float text reads back, in python, as the same float32.
    const auto same = externaltool::RunCommand(
                          externaltool::Python() +
                          " -c \"import json,struct,sys; d=json.loads(sys.argv[1]); "
                          "f=lambda v: struct.unpack('<f', struct.pack('<f', float(v)))[0]; "
                          "print(f(d['5PX']) == f(1.1) and f(d['6PY']) == f(3.3))\" '" + bodies::Body(*grow[0]) + "'")
                          .out;
    EXPECT_EQ(same, "True\n") << growBody;
}

TEST_F(LiveSkillNetTest, EmptyMapsAMissingPlotOrABusyPlotSendNothing) {
    LiveSkillNet::ItemCounts empty;
    LiveSkillNet::ReqLiveSkillMakeResult(true, 2, 5, 1, nullptr);
    LiveSkillNet::ReqLiveSkillMakeResult(true, 2, 5, 1, &empty);
    LiveSkillNet::ReqAllLiveSkillMakeResult(3, nullptr);
    LiveSkillNet::ReqAllLiveSkillMakeResult(3, &empty);
    LiveSkillNet::UpdateGrowInfo(nullptr);
    EXPECT_EQ(SentCount(), 0);
    // The refusal comes before the lock is taken. A request that took the lock and then sent
    // nothing would have no reply to free it.
    EXPECT_FALSE(LogicCommonNet::IsLock());

    // In the body below the plot number comes back as 1GD, the 80 as 2HC, the event 4 as 3ED and
    // the state 2 as 4SE.
    CGrowMapInfo& plot = Master().m_pGrowData.AddGrowMapInfo(3, 5, 2, 0, 4, 80, {1, 2}, 7);
    // A plot whose tending plays on the growing page waits for its reply.
    OpenGrowPage();
    // Messages queued while the page was being opened would otherwise be counted with the update
    // request.
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    page->SetPlayGrowOpeAnim(3, true);
    ASSERT_TRUE(page->IsPlayGrowOpeAnim(3));
    LiveSkillNet::UpdateGrowInfo(&plot);
    EXPECT_EQ(SentCount(), 0);
    // With the waiting mark gone, the same call on the same plot goes out, which shows that the
    // mark alone held it back.
    page->SetPlayGrowOpeAnim(3, false);
    LiveSkillNet::UpdateGrowInfo(&plot);
    const auto sent = Sent<Msg_C_S_ReqUpdateGrowInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bodies::BodyPairs(*sent[0]), "1GD=\"3\" 2HC=\"80\" 3ED=\"4\" 4SE=\"2\"\n");
}

TEST_F(LiveSkillNetTest, TheGatheringReplyByResultKindAndInterval) {
    // The level-up tip depends on comparing the reply's level with the record, so the starting
    // levels matter: herbs at 2 and ore at 4. The cases run in order on the same records, and a
    // case may rely on the level stored by an earlier one.
    Master().m_pCollectData.SetData(2, 10);
    Master().m_pCollectKuangData.SetData(4, 10);
    struct Case {
        int result, kind, interval, progress, level;
        Log tips, screens;
        const char* note;
    };
    // A nonzero interval marks a start and zero marks a result. For a reading the interval is used
    // as it stands, 30 giving "reading 30", while a gathering divides it by a thousand: 3000 gives
    // 3 seconds, and 30 gives 0.03, too short to run.
    const std::vector<Case> cases = {
        {0, 2, 30, 0, 0, {}, {"reading 30"}, "a reading starts"},
        {0, 3, 3000, 0, 0, {}, {"collecting 3"}, "a gathering starts, its interval in thousandths"},
        {0, 3, 30, 0, 0, {}, {"gone: collect shown"}, "a gathering under a second closes the screen"},
        {0, 4, 30, 0, 0, {}, {"gone: collect shown"}, "a search runs on the map: the screen closes"},
        {0, 6, 30, 0, 0, {}, {"gone: collect shown"}, "an NPC operation with no operation row closes it"},
        {0, 0, 30, 0, 0, {}, {}, "fishing has no start here"},
        {0, 2, 0, 0, 0, {}, {"screens refresh"}, "a reading's result only marks the screens"},
        {0, 6, 0, 0, 0, {}, {}, ""},
        {33, 3, 0, 1, 2, {}, {}, "herb level unchanged: no tip"},
        {33, 3, 0, 1, 3, {"herb up"}, {}, ""},
        {33, 3, 0, 2, 5, {"ore up"}, {}, ""},
        {33, 3, 0, 9, 5, {}, {}, "other progress values do nothing"},
        {7, 2, 0, 0, 0, {"del fail"}, {}, ""},
        {5, 2, 0, 0, 0, {"relogin"}, {}, ""},
        {5, 42, 0, 0, 0, {"relogin"}, {}, "a kind out of range only tips"},
        {0, 42, 30, 0, 0, {}, {}, ""},
    };
    for (const Case& c : cases) {
        Msg_S_C_AckLiveSkillGet msg;
        msg.nResult = c.result;
        msg.nLiveType = c.kind;
        msg.nLiveSkillID = 3001;
        msg.nIntervalTime = c.interval;
        msg.nProgress = c.progress;
        msg.nCurExp = 77;
        msg.nLevel = c.level;
        stage::LogCapture log;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, c.tips) << c.result << "/" << c.kind << " " << c.note;
        EXPECT_EQ(o.screens, c.screens) << c.result << "/" << c.kind << " " << c.note;
        // The lock is freed in every case, including the kinds out of range; otherwise the guarded
        // requests would stay refused.
        EXPECT_FALSE(o.locked) << c.note;
        if (c.interval == 0) {
            EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "发送消息Msg_S_C_AckLiveSkillGet：" + std::to_string(c.result) +
                                                                "," + std::to_string(c.kind)));
        }
    }
    // The herb record ends at level 3 with the reply's 77 as its experience. The later ore and
    // progress 9 replies carried level 5 and did not reach it.
    EXPECT_EQ(Master().m_pCollectData.GetLevel(), 3);
    EXPECT_EQ(Master().m_pCollectData.GetExp(), 77);
    EXPECT_EQ(Master().m_pCollectKuangData.GetLevel(), 5);
}

TEST_F(LiveSkillNetTest, ARefusedMakingShowsItsRowByKindAndDropsTheMakeAllList) {
    // Cooking is raised to 6 while the other kinds stay at 1, so the tip for result 13 shows that
    // the level comes from the record of the kind named in the reply.
    Master().m_pCookData.SetData(6, 0);
    // Row by result (3, 4, 8, 13, 21, 32, other) and kind (1 to 5); "" shows nothing.
    const std::vector<std::pair<int, std::vector<std::string>>> table = {
        {3, {"", "m3 pill", "m3 cook", "", "m3 brew"}},
        {4, {"no material", "no material", "no material", "no material", "no material"}},
        {8, {"", "m8 pill", "m8 cook", "", "m8 brew"}},
        {13, {"carve lv 1", "pill lv 1", "cook lv 6", "grow lv 1", "brew lv 1"}},
        {21, {"m21 carve", "m21 pill", "m21 cook", "", "m21 brew"}},
        {32, {"", "m32 pill", "m32 cook", "", "m32 brew"}},
        {99, {"relogin", "relogin", "relogin", "relogin", "relogin"}},
    };
    for (const auto& [result, rows] : table) {
        for (int kind = 1; kind <= 5; ++kind) {
            Msg_S_C_AckMakeLiveItem msg;
            msg.nResult = result;
            msg.nLiveType = kind;
            const Outcome o = Handle(msg);
            // The kinds count from 1 and the row's entries from 0, so kind 3 reads entry 2.
            const std::string& want = rows[static_cast<std::size_t>(kind - 1)];
            EXPECT_EQ(o.tips, want.empty() ? Log{} : Log{want}) << result << "/" << kind;
            // The list is dropped and the refresh asked for on every refusal, even where the table
            // has no tip for the kind.
            EXPECT_EQ(o.screens, (Log{"screens refresh", "gone: make-all held"})) << result << "/" << kind;
            EXPECT_FALSE(o.locked);
            EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
        }
    }
    // A kind out of range: the tip and the lock only.
    Msg_S_C_AckMakeLiveItem msg;
    msg.nResult = 4;
    // For the kinds 1 to 5, result 4 tips "no material". With kind 9 the general tip appears
    // instead, so the kind is tested before the result is looked at.
    msg.nLiveType = 9;
    const Outcome o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"relogin"});
    EXPECT_TRUE(o.screens.empty());
    EXPECT_FALSE(o.locked);
}

TEST_F(LiveSkillNetTest, AnAcceptedMakingUpdatesTheRecordShowsTheGainAndTheItem) {
    struct Case {
        int kind;
        bool succeed, levelUp;
        Log tips, screens;
        bool hunger;
    };
    // No "gone: make-all held" appears here, so an accepted making keeps the held list, unlike a
    // refused one.
    const Log made = {"succ eff", "item icon_900", "start shown", "screens refresh"};
    // The fifth case shows that growing land still gets the effect, the item and the button but no
    // tips, although its reply says the level rose. The last case is a making that failed: no gain
    // tip despite the 15 in the message, and no item.
    const std::vector<Case> cases = {
        {1, true, false, {"carving +15"}, made, false},
        {2, true, true, {"pills +15", "pills up"}, made, false},
        {3, true, true, {"cooking +15", "cooking up"}, made, true},
        {5, true, false, {"brewing +15"}, made, false},
        // Growing land has no making record: no gain tip.
        {4, true, true, {}, made, false},
        {3, false, false, {}, {"fail eff", "start shown", "screens refresh"}, false},
    };
    // A fed fighting hero takes the cooking level's hunger buff only when the
    // roster's hunger check recomputes it: each case gives the buff a new
    // value, which the hero shows only after a recompute.
    const S_Hero record = rostertest::Record(31, 2, eHS_Fight);
    const GameHeroMgr::HeroPtr fed = GameHeroMgr::Instance().AddHero(&record, record.bState);
    ASSERT_NE(fed, nullptr);
    // The hunger of 50 makes the hero a fed one, as the check on the buff needs.
    fed->SetHungry(50, false);
    // The row is for level 8 because the reply sets the cooking level to 8, and the hunger buff is
    // read from the row of the cooking level.
    Table<CExp_CollectTable, CExp_CollectTableFixture>({{{"m_nLevel", "8"}, {"m_nHungryBuffID", "2001"}}});
    int value = 0;
    for (const Case& c : cases) {
        // The table is installed anew for each case with a higher figure for attribute 3: "3*1",
        // then "3*2", and so on. A hero that is not recomputed keeps the old figure, so the
        // attribute changes in the successful cooking case alone.
        Table<CAltarBuffTable, CAltarBuffTableFixture>(
            {{{"m_nID", "2001"}, {"m_strAddProLV2", "3*" + std::to_string(++value)}}});
        const std::int32_t before = fed->GetAttribute(3);
        Msg_S_C_AckMakeLiveItem msg;
        msg.nLiveType = c.kind;
        msg.bSucceed = c.succeed;
        msg.nGetExp = 15;
        msg.bLvUp = c.levelUp;
        msg.nLiveExp = 40;
        msg.nLiveLv = 8;
        msg.nDropItemID = 900;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, c.tips) << c.kind << c.succeed;
        EXPECT_EQ(o.screens, c.screens) << c.kind << c.succeed;
        EXPECT_EQ(fed->GetAttribute(3) != before, c.hunger) << c.kind << c.succeed;
        EXPECT_FALSE(o.locked);
    }
    EXPECT_EQ(Master().m_pDiaoZhuoData.GetLevel(), 8);
    // The record takes the reply's total of 40 and its level 8 as they are; the gain of 15 serves
    // just for the tip.
    EXPECT_EQ(Master().m_pDiaoZhuoData.GetExp(), 40);
}

TEST_F(LiveSkillNetTest, TheMakeAllReplyKeepsItsListWhenRefused) {
    // The tip for result 13 names the level in the record, 4, not the 5 that the reply carries.
    Master().m_pLianDanData.SetData(4, 0);
    struct Case {
        int result;
        Log tips, screens;
    };
    // The refusals change nothing on the screens, so the held list stays and no refresh is asked
    // for. They carry the same gain and level-up mark as the accepted reply, which shows that
    // these are read for result 0 only.
    const std::vector<Case> cases = {
        {13, {"pill lv 4"}, {}},
        {4, {"no material"}, {}},
        {9, {"relogin"}, {}},
        {0, {"pills +15", "pills up"}, {"succ eff", "start shown", "screens refresh"}},
    };
    for (const Case& c : cases) {
        Msg_S_C_AckAllMakeLiveItem msg;
        msg.nResult = c.result;
        msg.nLiveType = 2;
        msg.nGetExp = 15;
        msg.bLvUp = true;
        msg.nLiveExp = 3;
        msg.nLiveLv = 5;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, c.tips) << c.result;
        EXPECT_EQ(o.screens, c.screens) << c.result;
        EXPECT_FALSE(o.locked);
    }
    EXPECT_EQ(Master().m_pLianDanData.GetLevel(), 5);
}

TEST_F(LiveSkillNetTest, FishingHarvestToolAndTendingReplies) {
    // Crop 5 with an icon for each stage the plots here stand in.
    Table<CGrowTable, CGrowTableFixture>({{{"m_nID", "5"}, {"m_nItemID", "501"}, {"m_strBoZhongIcon", "Sown"},
                                           {"m_strKaiHuaIcon", "Flower"}, {"m_strChengShuIcon", "Ripe"}}});
    Master().m_pFishData.SetData(2, 0, 0);
    OpenGrowPage();
    // Fishing: 0 and 33 update the record; only 0 reaches the page; the lock stays.
    for (const auto& [result, fail, level, tips, screens] : std::vector<std::tuple<int, bool, int, Log, Log>>{
             {0, true, 2, {}, {"fish 5", "screens refresh"}},
             {0, false, 3, {"fish up"}, {"fish 4", "screens refresh"}},
             {33, false, 3, {}, {"screens refresh"}},
             {4, false, 9, {"no material"}, {"screens refresh"}},
             {7, false, 9, {"del fail"}, {"screens refresh"}},
             {2, false, 9, {"relogin"}, {"screens refresh"}}}) {
        Msg_S_C_AckFishResult msg;
        msg.nResult = result;
        msg.bFail = fail;
        msg.nFishCount = 6;
        msg.nExp = 12;
        msg.nLevel = level;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result;
        EXPECT_EQ(o.screens, screens) << result;
        EXPECT_TRUE(o.locked) << "fishing leaves the lock alone";
    }
    EXPECT_EQ(Master().m_pFishData.GetCount(), 6);
    EXPECT_EQ(Master().m_pFishData.GetLevel(), 3);

    // Sowing: the plot enters the role's records and its cell on the page.
    for (const auto& [result, plot, tips, screens] : std::vector<std::tuple<int, int, Log, Log>>{
             {31, 2, {"sown already"}, {}},
             {4, 2, {"no material"}, {}},
             {1, 2, {"relogin"}, {}},
             {0, 8, {}, {}},
             {0, 2, {}, {"cell 2 Sown"}}}) {
        Msg_S_C_AckGrowStart msg;
        msg.nResult = result;
        msg.nGrowID = 5;
        msg.nGrowMapID = plot;
        msg.nStationID = 7;
        msg.fPosX = 4.5f;
        msg.fPosY = 9.5f;
        msg.lStartTime = 1700000000;
        msg.nEventID = 3;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result << "/" << plot;
        EXPECT_EQ(o.screens, screens) << result << "/" << plot;
        EXPECT_FALSE(o.locked);
    }
    const CGrowMapInfo* sown = Master().m_pGrowData.GetGrowMapInfo(2);
    ASSERT_NE(sown, nullptr);
    EXPECT_EQ(sown->GetGrowID(), 5);
    EXPECT_EQ(sown->GetStationID(), 7);
    EXPECT_EQ(sown->GetEventID(), 3);
    EXPECT_EQ(sown->GetTime(), 1700000000);
    EXPECT_FLOAT_EQ(sown->GetPos().x, 4.5f);
    EXPECT_FLOAT_EQ(sown->GetPos().y, 9.5f);
    // Plots count from 0 to 7. The reply for plot 8 had result 0 and still left no record behind.
    EXPECT_EQ(Master().m_pGrowData.GetAllGrowMapInfo().Count(), 1) << "plot 8 is past the eight plots";

    // Harvest and clearing: the ripe plot 1 leaves the records and the page.
    for (const auto& [result, remove, plot, tips, screens] : std::vector<std::tuple<int, bool, int, Log, Log>>{
             {0, true, 1, {}, {"gone: cell 1 Ripe"}},
             {0, false, 1, {"growing up"}, {"gone: cell 1 Ripe"}},
             {33, true, 1, {"growing up"}, {"gone: cell 1 Ripe"}},
             {1, false, 1, {"no item"}, {}},
             {6, false, 1, {"relogin"}, {}},
             {0, false, -1, {}, {}}}) {
        // Earlier rows may have removed the plot, so it is put back ripe for each one, and the
        // page is refreshed before the reply so that the first snapshot holds "cell 1 Ripe".
        Master().m_pGrowData.AddGrowMapInfo(1, 5, 6, 0, 0, 100, {1, 2}, 7);
        page->RefreshGrow();
        Msg_S_C_AckGrowHarvest msg;
        msg.nResult = result;
        msg.bRemove = remove;
        msg.nGrowMapID = plot;
        msg.nExp = 20;
        msg.nLevel = 4;
        msg.bLevelUp = true;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result << "/" << remove;
        EXPECT_EQ(o.screens, screens) << result << "/" << remove;
        EXPECT_FALSE(o.locked);
        // The record and the page must agree: the plot is gone from the records exactly when its
        // cell has gone from the page.
        EXPECT_EQ(Master().m_pGrowData.GetGrowMapInfo(1) == nullptr, !o.screens.empty()) << result << "/" << remove;
    }
    EXPECT_EQ(Master().m_pGrowData.GetExp(), 20);
    EXPECT_EQ(Master().m_pGrowData.GetLevel(), 4);

    // Tool levels: the slot of the kind, the land panel for growing land.
    for (const auto& [result, kind, slot, tips, screens] : std::vector<std::tuple<int, int, int, Log, Log>>{
             {0, 1, 3, {}, {"screens refresh"}},
             {0, 2, 2, {}, {"screens refresh"}},
             {0, 3, 1, {}, {"screens refresh"}},
             {0, 4, 5, {}, {"land 6", "screens refresh"}},
             {0, 5, 4, {}, {"screens refresh"}},
             {4, 1, 0, {"no material"}, {}},
             {6, 1, 0, {"no material"}, {}},
             {8, 1, 0, {"max"}, {}},
             {3, 1, 0, {"relogin"}, {}},
             {0, 7, 0, {}, {}}}) {
        Master().ClearLiveSkillToolLv();
        Msg_S_C_Ack_LiveSkillToolLevelUp msg;
        msg.nResult = result;
        msg.nLiveType = kind;
        msg.nZaoTaiLv = 6;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result << "/" << kind;
        EXPECT_EQ(o.screens, screens) << result << "/" << kind;
        // All five slots are read, so a level written to a second slot as well would be noticed.
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(Master().GetLiveSkillToolLv(s), s == slot ? 6 : 0) << kind << " slot " << s;
        EXPECT_FALSE(o.locked);
    }

    // Tending plot 3, whose cell waits for the reply: an accepted one
    // stores the plot's new state, a refusal frees the plot on the page
    // again; the lock stays.
    for (const auto& [result, plot, tips, screens] : std::vector<std::tuple<int, int, Log, Log>>{
             {4, 3, {"no material"}, {"gone: cell 3 waits"}},
             {5, 3, {"relogin"}, {"gone: cell 3 waits"}},
             {4, 12, {"no material"}, {}},
             {0, 3, {}, {}}}) {
        Master().m_pGrowData.AddGrowMapInfo(3, 5, 1, 0, 2, 100, {1, 2}, 7);
        page->RefreshGrow();
        page->SetPlayGrowOpeAnim(3, true);
        Msg_S_C_Ack_GrowOpe msg;
        msg.nResult = result;
        msg.nGrowMapID = plot;
        msg.nEventID = 2;
        msg.nState = 4;
        msg.lTime = 1700000100;
        msg.nFeiCount = 1;
        const Outcome o = Handle(msg);
        EXPECT_EQ(o.tips, tips) << result;
        EXPECT_EQ(o.screens, screens) << result;
        EXPECT_TRUE(o.locked);
    }
    const CGrowMapInfo* tended = Master().m_pGrowData.GetGrowMapInfo(3);
    ASSERT_NE(tended, nullptr);
    // The record had event 2 and the reply names 2 as well, yet the event ends at 0: accepted
    // tending clears it. State and time come from the reply, and the health drops from 100 to the
    // reply's count of 1.
    EXPECT_EQ(tended->GetEventID(), 0);
    EXPECT_EQ(tended->GetState(), 4);
    EXPECT_EQ(tended->GetTime(), 1700000100);
    EXPECT_EQ(tended->GetHealth(), 1);
}

TEST_F(LiveSkillNetTest, APlotUpdateRebuildsTheCropOnlyWhenItsModelChanges) {
    // Crop 5: one model for fruiting and ripe, another withered.
    Table<CGrowTable, CGrowTableFixture>({
        {{"m_nID", "5"}, {"m_nBoZhongModelID", "601"}, {"m_nFaYaModelID", "602"}, {"m_nJieGuoModelID", "605"},
         {"m_nChengShuModelID", "605"}, {"m_nKuWeiModelID", "607"}, {"m_strBoZhongIcon", "Sown"},
         {"m_strFaYaIcon", "Sprout"}, {"m_strJieGuoIcon", "Fruit"}, {"m_strChengShuIcon", "Ripe"},
         {"m_strKuWeiIcon", "Dead"}},
    });
    // The reference stays on the stored record, so the checks further down see what the reply
    // wrote, and the test can set the state back through it.
    CGrowMapInfo& plot = Master().m_pGrowData.AddGrowMapInfo(2, 5, 5, 0, 0, 100, {31.7f, -8.9f}, 7);
    OpenGrowPage();
    // The crop in the world is made in the same state 5 as the record, so the first update starts
    // from a matching pair.
    GameGrowMgr::GetInstance().CreateGrow(2, 5, 5, 31.7f, -8.9f, 0.0f);
    const std::uint64_t uid = GameGrowMgr::UidOfPlot(2);
    // Holding the crop by shared pointer keeps it alive after it is replaced. A new crop can then
    // not sit at the old address, and comparing the pointers tells for certain whether it was
    // rebuilt.
    const std::shared_ptr<CGrow> first = GameGrowMgr::GetInstance().Get(uid);
    ASSERT_NE(first, nullptr);

    Msg_S_C_Ack_AckUpdateGrowInfo msg;
    msg.nGrowMapID = 2;
    msg.nState = 6;
    msg.lTime = 1700000500;
    Outcome o = Handle(msg);
    // The place is cut toward zero, so 31.7 shows as 31 and -8.9 as -8, not -9.
    EXPECT_EQ(o.tips, Log{"ripe at 31;-8"});
    EXPECT_EQ(o.screens, (Log{"cell 2 Ripe", "gone: cell 2 Fruit"})) << "the page shows the new stage";
    EXPECT_TRUE(o.locked) << "the plot update leaves the lock alone";
    EXPECT_EQ(GameGrowMgr::GetInstance().Get(uid), first) << "same model: the crop stays";
    // States 5 and 6 share model 605, so the crop in the world is left alone and still reports
    // fruiting, while the record and the page have moved on to ripe.
    EXPECT_EQ(first->CurGrowState(), eGrowState_JieGuo);
    EXPECT_EQ(plot.GetState(), 6);
    EXPECT_EQ(plot.GetTime(), 1700000500);

    // Withered, with a new event: the crop is rebuilt in the new state and
    // the event's effect lands on the new crop.
    plot.SetState(5);
    page->RefreshGrow();
    msg.nState = 7;
    msg.nEventID = 3;
    o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"withered at 31;-8"});
    const std::shared_ptr<CGrow> second = GameGrowMgr::GetInstance().Get(uid);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->CurGrowState(), eGrowState_KuWei);
    // The old crop is gone from the manager and the new one sits under the same id, as the id
    // follows from the plot number.
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 1);
    // State 7 is above 5: no effect.
    EXPECT_EQ(o.screens, (Log{"cell 2 Dead", "gone: cell 2 Fruit"}));
    EXPECT_EQ(second->EffectOnlyID(), 0u);

    // A drought has an effect (its tip comes with it).
    CommonXML::Instance().m_nGanHanEffID = 7;
    plot.SetState(1);
    // The event is cleared so that event 4 in the reply counts as new. The step from state 1 to 2
    // changes the model from 601 to 602, so this crop is rebuilt as well.
    plot.SetEventID(0);
    page->RefreshGrow();
    msg.nState = 2;
    msg.nEventID = 4;
    o = Handle(msg);
    const std::shared_ptr<CGrow> third = GameGrowMgr::GetInstance().Get(uid);
    EXPECT_NE(third, second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->CurGrowState(), eGrowState_FaYa);
    EXPECT_EQ(o.tips, Log{"the plot is dry"}) << "the new event's effect and its tip";
    EXPECT_EQ(o.screens, (Log{"cell 2 Sprout", "gone: cell 2 Sown"}));

    // A plot or a crop row that is missing stops the update.
    msg.nGrowMapID = 6;
    stage::LogCapture log;
    o = Handle(msg);
    EXPECT_TRUE(o.screens.empty());
    EXPECT_TRUE(o.tips.empty());
    // Crop 99 has no row in the table. Nothing is shown and no tip appears, but the record already
    // holds the reply's state 2.
    Master().m_pGrowData.AddGrowMapInfo(4, 99, 1, 0, 0, 100, {1, 1}, 7);
    msg.nGrowMapID = 4;
    o = Handle(msg);
    EXPECT_TRUE(o.screens.empty());
    EXPECT_EQ(Master().m_pGrowData.GetGrowMapInfo(4)->GetState(), 2) << "the record is stored before the row is looked up";
}

// The plot's place is the server's: a place past int32 or not a number
// shows in the tip held at the limit (NaN as 0), logged.
TEST_F(LiveSkillNetTest, APlotPlaceOutOfRangeShowsHeldInTheTip) {
    // The crop needs a row, though a bare one is enough: without it the update would stop before
    // the tip.
    Table<CGrowTable, CGrowTableFixture>({{{"m_nID", "5"}}});
    Master().m_pGrowData.AddGrowMapInfo(2, 5, 5, 0, 0, 100, {std::nanf(""), -1e20f}, 7);
    Msg_S_C_Ack_AckUpdateGrowInfo msg;
    msg.nGrowMapID = 2;
    msg.nState = 6;
    stage::LogCapture log;
    const Outcome o = Handle(msg);
    EXPECT_EQ(o.tips, Log{"ripe at 0;-2147483648"});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "grow plot x: NaN is out of range, held at 0"));
    // The logged number is the float nearest to -1e20, which is why its later digits are not
    // zeros.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning,
                             "grow plot y: -1.00000002004088E+20 is out of range, held at -2147483648"));
}

TEST_F(LiveSkillNetTest, PythonBuiltReplyBodiesComeThroughTheRoutes) {
    Master().m_pNiangJiuData.SetData(7, 0);
    Table<CGrowTable, CGrowTableFixture>({{{"m_nID", "5"}, {"m_strBoZhongIcon", "Sown"}, {"m_strChengShuIcon", "Ripe"}}});
    OpenGrowPage();
    // The router is reset first, so the life-skill routes are installed on a fresh instance; it is
    // reset once more at the end so that they do not stay for other tests.
    JasonMsgRouter::ResetInstance();
    LiveSkillNet::InstallReplies();
    std::istringstream lines(
        externaltool::RunCommand(externaltool::Python() + " \"" + externaltool::Fixture("liveskill_bodies.py") + "\"")
            .out);
    struct Want {
        int number;
        Log tips, screens;
    };
    // The expectations stand in the order in which the script prints its replies, one for each
    // line.
    const std::vector<Want> wants = {
        {1197, {}, {"reading 30"}},
        {1206, {"brewing +15", "brewing up"}, {"succ eff", "item icon_900", "start shown", "screens refresh"}},
        {1211, {"fish up"}, {"fish 5", "screens refresh"}},
        {1212, {}, {"cell 2 Sown"}},
        {1213, {"growing up"}, {"gone: cell 1 Ripe"}},
        {1329, {"no material"}, {}},
        {1330, {}, {"land 6", "screens refresh"}},
        {1331, {}, {}},
        {1332, {"no material"}, {"gone: cell 3 waits"}},
    };
    std::size_t seen = 0;
    for (std::string line; std::getline(lines, line);) {
        // A line is the message number, a space and the body. It is cut at the first space, so
        // spaces inside the body stay part of it.
        const std::size_t space = line.find(' ');
        const int number = std::stoi(line.substr(0, space));
        std::unique_ptr<MsgBase> msg =
            MsgCodec::Decode(msgtest::JsonFrame(static_cast<std::int16_t>(number), line.substr(space + 1)));
        ASSERT_TRUE(msg) << number;
        if (auto* get = dynamic_cast<Msg_S_C_AckLiveSkillGet*>(msg.get())) {
            // Some replies are checked right after decoding, before any handler runs. 9000000000
            // does not fit in 32 bits, so a narrowed time field would fail here.
            EXPECT_EQ(get->lRefreshTime, 9000000000LL);
        }
        if (auto* sown = dynamic_cast<Msg_S_C_AckGrowStart*>(msg.get())) {
            EXPECT_FLOAT_EQ(sown->fPosX, 4.5f);
            EXPECT_FLOAT_EQ(sown->fPosY, -9.25f);
        }
        if (auto* update = dynamic_cast<Msg_S_C_Ack_AckUpdateGrowInfo*>(msg.get())) {
            EXPECT_EQ(update->lTime, 9000000002LL);
        }
        // This stops the test before an extra line could read past the end of the expectations.
        ASSERT_LT(seen, wants.size());
        const Want& want = wants[seen++];
        EXPECT_EQ(number, want.number);
        // Ripe plot 1 to harvest, plot 3 waiting for its tending.
        Master().m_pGrowData.AddGrowMapInfo(1, 5, 6, 0, 0, 100, {1, 2}, 7);
        // Both plots are prepared again for every reply, since the one before may have harvested
        // plot 1 or freed plot 3. The redraw comes before the waiting mark is set, and both come
        // before the first snapshot in Observe.
        Master().m_pGrowData.AddGrowMapInfo(3, 5, 1, 0, 2, 100, {1, 2}, 7);
        page->RefreshGrow();
        page->SetPlayGrowOpeAnim(3, true);
        const Outcome o = Observe([&] {
            // The message goes through the router's handler table as its base type rather than
            // straight to ProcessMsg, so the installed route is part of what is checked.
            EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::LiveSkillNet_ProcessMsg, *msg, nullptr));
        });
        EXPECT_EQ(o.tips, want.tips) << number;
        EXPECT_EQ(o.screens, want.screens) << number;
    }
    // If the script printed nothing, the loop would not run and none of its checks would fail; the
    // count catches that.
    EXPECT_EQ(seen, wants.size());
    // Brewing began at level 7, so the 8 was stored from the decoded making reply.
    EXPECT_EQ(Master().m_pNiangJiuData.GetLevel(), 8);
    JasonMsgRouter::ResetInstance();
}

}  // namespace
