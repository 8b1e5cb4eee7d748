// The wine-house screen on its shipped document: the refresh prices and
// items held, the refresh's shortfall tips, the alert box and the request,
// the recruit prices of a quality row, show and close, the seat photos
// moved or rebuilt, help, the shop shortcut and the countdown.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUpdateHero.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Settings/HelpLogic.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryHeroRecruit.h"
#include "Tervalo/Messages/Msg_S_C_AckTryHeroRecruitEx.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Town/WineHouseNet.h"
#include "Stage/core/ChanceSource.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "Tervalo/Town/WineHouseSceneLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"
#include "tests/Tervalo/UI/ScreenProbeSupport.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "tests/Tervalo/World/ReturnToTownSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Drives the wine-house screen through its own buttons and reads the results from label texts, the
// tips, the log of shown screens and the queue of outgoing messages. SetUp installs small tables
// and a main role, loads the message box, help and wine-house documents, and registers probes in
// place of the town and the hero panel. No server answers: a test takes the queued messages
// itself, clears the network lock or hands a reply straight to WineHouseNet. Tables and managers
// are static and shared between tests, so they are reset at both ends.
class WineHouseSceneLogicTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        ResetTables();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        // The same id 501 appears in the item table below and in GiveItems; the screen finds the
        // refresh item's name and count through it.
        CommonXML::Instance().m_nWineHouseItemID = 501;
        // Tips are built from these pieces: "no silver" is followed by X and the missing amount,
        // and "missing " by the item's name, hence its trailing space.
        Strings({{"11", "no silver"}, {"12", "missing "}, {"57", "careful"}, {"210", "good hero: refresh?"},
                 {"1188", "Wine house"}, {"1189", "Refresh and recruit."}});
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "501"}, {"m_strName", "Wine token"}}});
        Load(box, "MessageBox");
        Load(help, "Help");
        Load(wine, "WineHouseScene");
        // Only the town's main screen gets a plain probe here; its showing is what the log records
        // when the wine house closes.
        town.Add(*host, log, {eUI_GameMain});
        host->registry[eUI_HeroCommon] = &heroPanel;
        host->registry[eUI_MainProbe] = &exploration;
    }
    void TearDown() override {
        GameHeroMgr::ResetInstance();
        stage::ChanceSource::ResetInstance();
        // The role is null if SetUp stopped before creating it. It is destroyed and released
        // before the manager that created it is reset.
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        GameHeroPhotoMgr::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        LogicCommonNet::ResetInstance();
        CQualityTable::m_instance = nullptr;
        ResetTables();
        PopupFixture::TearDown();
    }
    // The tables are plain static pointers, so a table installed by one test would still be found
    // by the next unless it is cleared here.
    static void ResetTables() {
        CommonXML::ResetInstance();
        UIUpdate::ResetInstance();
        CItemTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        CHeroTable::m_instance = nullptr;
        CQualityTable::m_instance = nullptr;
    }
    static void Strings(const std::vector<std::pair<const char*, const char*>>& rows) {
        std::vector<tablefixture::Cells> cells;
        for (const auto& [id, text] : rows) cells.push_back({{"m_nID", id}, {"m_strInfo", text}});
        tablefixture::Install<CStringTable, CStringTableFixture>(cells);
    }
    void GiveItems(std::int32_t n) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = 501;
        item->m_nItemCount = n;
        item->nOnlyInt = 77;
        role->GetBag()->AddItem(item);
    }
    // "<screen>/<widget name>": the first descendant of that name.
    stage::SceneNode* Find(const std::string& path) const {
        // The path needs its slash: the part before it picks the loaded screen, and the rest is a
        // single widget name, not a longer path.
        const std::size_t slash = path.find('/');
        stage::SceneNode* root = Node(path.substr(0, slash));
        return root ? Deep(*root, path.substr(slash + 1)) : nullptr;
    }
    // Searches depth first: a child's whole subtree is looked through before its next sibling, so
    // of two widgets with one name the first in that order wins. The starting node itself is not
    // compared.
    static stage::SceneNode* Deep(stage::SceneNode& n, const std::string& name) {
        for (const auto& c : n.Children()) {
            if (c->Name() == name) return c.get();
            if (stage::SceneNode* found = Deep(*c, name)) return found;
        }
        return nullptr;
    }
    std::string Txt(const std::string& path) const {
        stage::SceneNode* n = Find(path);
        auto* label = n ? n->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Reads the node's own active flag, not its parents', so a widget can count as on inside a
    // hidden screen. A missing node counts as off.
    bool On(const std::string& path) const {
        stage::SceneNode* n = Find(path);
        return n != nullptr && n->ActiveSelf();
    }
    void Press(const std::string& path) const { UIMessageManager::GetInstance().OnClick(Find(path)); }
    stage::TextLabel* Label(const std::string& name) {
        stage::SceneNode* n = Find("WineHouseScene/" + name);
        return n ? n->GetComponent<stage::TextLabel>() : nullptr;
    }
    // The tavern's heroes, in the roster's slots at their seats.
    void Seat(const std::vector<rostertest::TavernHero>& heroes, std::vector<std::int32_t> seats = {}) {
        rostertest::SeatTavern(heroes, std::move(seats));
    }
    // Taking the messages empties the queue, so each count covers only what was sent since the
    // last take. Messages of other types are dropped uncounted.
    static std::size_t Sent32() {
        std::size_t n = 0;
        for (const auto& m : msgtest::TakeQueued()) n += dynamic_cast<Msg_C_S_ReqTryUpdateHero*>(m.get()) ? 1 : 0;
        return n;
    }
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    std::shared_ptr<CMainRole> role;
    // The screens shown, in order; the common hero panel notes the tavern
    // slot it opens on.
    Log log;
    // Declared after the log it writes to, so the log is built first and outlives it. The text
    // from the lambda ends the log entry, as in "slot 2".
    logictest::OwnerProbe<HeroCommonLogic> heroPanel{
        log, [](const HeroCommonLogic&) { return "slot " + std::to_string(HeroCommonData::GetInstance().CurSelIndex()); }};
    logictest::ScreenProbes town;
    MainProbeLogic exploration;  // the owner of the return request
    MessageBoxLogic box;
    HelpLogic help;
    WineHouseSceneLogic wine;
};

TEST_F(WineHouseSceneLogicTest, ThePricesAndTheItemsHeldShowInTheirColours) {
    wine.RefreshMoney();
    EXPECT_EQ(Txt("WineHouseScene/Label_NeedMoneyInfo"), "60");
    ASSERT_NE(Label("Label_NeedDiamondInfo"), nullptr);
    // The label reads needed/held: one item is needed and none is held, so it is red. With three
    // held it becomes 1/3 and turns white.
    EXPECT_EQ(Txt("WineHouseScene/Label_NeedDiamondInfo"), "1/0");
    EXPECT_EQ(Label("Label_NeedDiamondInfo")->GetColour(), stage::Colour::Red());
    GiveItems(3);
    wine.RefreshMoney();
    EXPECT_EQ(Txt("WineHouseScene/Label_NeedDiamondInfo"), "1/3");
    EXPECT_EQ(Label("Label_NeedDiamondInfo")->GetColour(), stage::Colour::White());
}

TEST_F(WineHouseSceneLogicTest, ARefreshShowsItsShortfallOrAsksFirstOrSendsAtOnce) {
    role->SetSliver(45, SKW_SET, false);
    Press("WineHouseScene/Button_MoneyRefeash");
    Press("WineHouseScene/Button_DiamondRefeash");
    // The price is 60 and the role has 45, so the first tip names the 15 missing. The second press
    // finds no token in the bag. Neither press sends anything.
    EXPECT_EQ(tips->tips, (Log{"no silverX15", "missing Wine token"}));
    EXPECT_EQ(Sent32(), 0u);

    role->SetSliver(100, SKW_SET, false);
    Press("WineHouseScene/Button_MoneyRefeash");
    EXPECT_EQ(Sent32(), 1u) << "no good hero: sent at once";
    // The request just sent holds the network lock and no reply comes to release it, so it is
    // cleared by hand before the next press.
    LogicCommonNet::IsLock(false);

    // The seated hero's quality equals the alert quality exactly, which is already enough to bring
    // up the question.
    Seat({{21, 1, CommonXML::Instance().m_nAlertQuality}});
    Press("WineHouseScene/Button_MoneyRefeash");
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(Txt("MessageBox/Label_Title") + "|" + Txt("MessageBox/Label_MessageInfo"), "careful|good hero: refresh?");
    EXPECT_EQ(Sent32(), 0u) << "the box comes first";
    // The answer is given to the callback directly instead of through the box's buttons, so both
    // answers can be tried on one question.
    wine.ReturnRefeashCallBack(false);
    EXPECT_EQ(Sent32(), 0u) << "no sends nothing";
    wine.ReturnRefeashCallBack(true);
    EXPECT_EQ(Sent32(), 1u);
}

TEST_F(WineHouseSceneLogicTest, TheRecruitPricesFollowTheSelectedSlotsQualityRow) {
    // Quality 5 has only an m_nSprice of 200, so its slot shows one price label and hides the
    // other. Quality 2 has 0 in both prices, and its slot hides the recruit button altogether.
    tablefixture::Install<CQualityTable, CQualityTableFixture>(
        {{{"m_nQuality", "5"}, {"m_nMprice", "0"}, {"m_nSprice", "200"}},
         {{"m_nQuality", "2"}, {"m_nMprice", "0"}, {"m_nSprice", "0"}}});
    tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "22"}, {"m_strName", "Mo"}}});
    Seat({{21, 1, 2}, {22, 2, 5}});
    wine.SetVisible(true);
    wine.SelIndex(1);
    wine.SetOpeBtnVisable(true);
    EXPECT_FALSE(On("WineHouseScene/Label_MoneyInfo"));
    EXPECT_TRUE(On("WineHouseScene/Label_DiamondInfo"));
    EXPECT_EQ(Txt("WineHouseScene/Label_DiamondInfo"), "200");
    EXPECT_TRUE(On("WineHouseScene/Button_Recruit"));
    wine.SelIndex(0);
    wine.SetOpeBtnVisable(true);
    EXPECT_FALSE(On("WineHouseScene/Button_Recruit"));

    // The roster asks before it spends the silver, then sends the slot.
    role->SetSliver(300, SKW_SET, false);
    // Anything queued so far is discarded, so the single message expected below can only come from
    // the recruitment.
    msgtest::TakeQueued();
    wine.SelIndex(1);
    Press("WineHouseScene/Button_Recruit");
    ASSERT_TRUE(box.IsShow());
    Press("MessageBox/Button_Yes");
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    const auto* recruit = dynamic_cast<Msg_C_S_ReqTryHeroRecruit*>(sent[0].get());
    ASSERT_NE(recruit, nullptr);
    // The request carries the zero-based slot that was selected, not the hero's id, which is 22.
    EXPECT_EQ(recruit->m_nIndex, 1);
    // The hero arrives with the server's hero record, then the recruit reply.
    const S_Hero hired = rostertest::Record(4242, 22, eHS_Normal);
    GameHeroMgr::GetInstance().AddHero(&hired, eHS_Normal);
    Msg_S_C_AckTryHeroRecruitEx reply;
    // This is the accepted case: result 0, with lOnlyID naming the record 4242 that was added just
    // above. The record goes in first, so the hero is already in the roster when the reply is
    // processed.
    reply.nResult = 0;
    reply.lOnlyID = 4242;
    WineHouseNet::Instance().ProcessMsg(reply);
    EXPECT_FALSE(wine.IsShow()) << "a recruitment from here hides the screen";
}

TEST_F(WineHouseSceneLogicTest, ShowingGivesNewSeatsAndClosingReturnsToTheTown) {
    Seat({{21, 1, 2}, {22, 2, 2}, {23, 3, 2}, {24, 4, 2}}, {0, 0, 0, 0});
    // The draws must be queued before the screen is shown, because showing it uses them up in slot
    // order: slot 0 gets seat 3, slot 1 seat 0, slot 2 seat 2 and slot 3 seat 1.
    stage::ChanceSource::GetInstance().QueueDraws({3, 0, 2, 1});
    wine.SelIndex(2);
    wine.SetVisible(true);
    EXPECT_EQ(role->GetCharInfo().m_heroinfo->m_lstShopHeroPos, (std::vector<std::int32_t>{3, 0, 2, 1}));
    // Slot 2 was selected before the screen was shown; showing clears it to -1, and closing does
    // the same to slot 3 below.
    EXPECT_EQ(wine.SelIndex(), -1);
    wine.SelIndex(3);
    Press("WineHouseScene/Button_Close");
    EXPECT_EQ(wine.SelIndex(), -1);
    EXPECT_FALSE(wine.IsShow()) << "back to the town";
    msgtest::TakeQueued();
    Press("WineHouseScene/Button_ReturnCity");
    EXPECT_EQ(returntest::QueuedReturnFlags(), (Log{"0000"})) << "a plain return";
    Press("WineHouseScene/Button_Look3");
    // The look buttons count from 1 and the slots from 0, so Button_Look3 opens the panel on slot
    // 2. The entry "show 6" is the town's main screen.
    EXPECT_EQ(log, (Log{"show 6", "show " + std::to_string(eUI_HeroCommon) + " slot 2"}));
}

TEST_F(WineHouseSceneLogicTest, HelpShowsItsTextsAndTheShopWithoutARowDoesNothing) {
    Press("WineHouseScene/Button_WineHouseHelp");
    EXPECT_TRUE(help.IsShow());
    EXPECT_EQ(Txt("Help/Label_HelpTitle") + "|" + Txt("Help/Label_HelpInfo"), "Wine house|Refresh and recruit.");
    Press("WineHouseScene/Button_Shop");
    // Both kinds of probe write to this log, so an empty log means that the shop press opened
    // neither the town nor the hero panel.
    EXPECT_TRUE(log.empty());
}

TEST_F(WineHouseSceneLogicTest, ASeatPhotoIsMovedForTheSameModelAndRebuiltForAnother) {
    // Heroes 21 and 22 share model resource 7 while 23 has 8; the resource, not the hero id,
    // decides whether a photo is kept.
    tablefixture::Install<CHeroTable, CHeroTableFixture>(
        {{{"m_nID", "21"}, {"m_nResID", "7"}}, {{"m_nID", "22"}, {"m_nResID", "7"}}, {{"m_nID", "23"}, {"m_nResID", "8"}}});
    Seat({{21, 1, 2}}, {1});
    wine.ShowWineHeroPhotoModel();
    CPhotoPlayer* first = wine.HeroPhoto(0);
    ASSERT_NE(first, nullptr);
    // The photo hangs under the parent for its slot and seat together, here slot 0 and seat 1.
    EXPECT_EQ(first->ParterObj(), wine.GetHeroPhotoParentObj(0, 1));
    EXPECT_EQ(first->WineHouseHeroPos(), 1);

    Seat({{22, 2, 2}}, {3});
    wine.ShowWineHeroPhotoModel();
    EXPECT_EQ(wine.HeroPhoto(0), first) << "same model resource: moved";
    EXPECT_EQ(first->HeroID(), 22);
    EXPECT_EQ(first->WineHouseHeroPos(), 3);

    Seat({{23, 3, 2}}, {3});
    wine.ShowWineHeroPhotoModel();
    ASSERT_NE(wine.HeroPhoto(0), nullptr);
    // Only the old address is compared; the old photo is not read again, since a rebuild need not
    // keep it alive.
    EXPECT_NE(wine.HeroPhoto(0), first) << "another resource: rebuilt";
    EXPECT_EQ(wine.HeroPhoto(0)->HeroID(), 23);

    // One hero is seated, in slot 0, so only the first look button has a photo to belong to.
    wine.UpdateLookOpePos();
    EXPECT_TRUE(On("WineHouseScene/Button_Look1"));
    EXPECT_FALSE(On("WineHouseScene/Button_Look2"));
}

TEST_F(WineHouseSceneLogicTest, TheCountdownRunsToTheStoredResetTimeAndADay) {
    const stage::DateTime now(2026, 3, 1, 10, 0, 0);
    CServerTime& clock = CServerTime::Instance();
    clock.m_NowRealServerTime = now;
    clock.m_NowServerTime = now;
    clock.m_bInit = true;
    const std::int64_t stamp = stage::DateTime::FromServerTime(now).ToUnixTimeSeconds();
    // The countdown ends one day after the stored time. Stored is now minus 86400 plus 10800 plus
    // 61 seconds, so adding the day leaves 10861 seconds, which reads 03:01:01.
    role->SetTime(WineHouseSceneLogic::kResetKind, stamp - 86400 + 3 * 3600 + 61, false);
    wine.SetVisible(true);
    EXPECT_EQ(Txt("WineHouseScene/Label_NeedTimeInfo"), "03:01:01");
    // TearDown above does not reset the server clock, so the fixed time is dropped here to keep it
    // out of later tests.
    CServerTime::ResetInstance();
}

}  // namespace
