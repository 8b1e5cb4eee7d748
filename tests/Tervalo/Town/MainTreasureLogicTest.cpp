// The treasure house's dig screen on its shipped document: the dig counts
// and labels, the costs and their refusals, the box models and the dig
// buttons' way back, the match end's effect, the ticker and the box list,
// and the box cell.

#include <gtest/gtest.h>

#include <set>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/TreasureBoxTipsLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "TreasureScreensSupport.h"

namespace thousetest {
namespace {

// The box opening screen as the registry's stub shows it.
class BoxScreen : public Logic {
public:
    BoxScreen() : Logic(eUI_TreasureBox) {}
    // Counts the calls that show the screen; hiding leaves the count alone, and the base class is
    // not called, so no document is needed.
    void SetVisible(bool b) override { shown += b ? 1 : 0; }
    int shown = 0;
};

// Opens the dig screen beside the message box, the box tips and a stub of the opening screen.
// Tests set the stored record, drive the screen by button, direct call, server reply or UpdateUI
// time step, then read labels, button states, tips and queued requests.
class MainTreasureLogicTest : public TreasureScreensTest {
protected:
    void SetUp() override {
        TreasureScreensTest::SetUp();
        Install<CStringTable, CStringTableFixture>({{{"m_nID", "11"}, {"m_strInfo", "no silver"}},
                                                    {{"m_nID", "57"}, {"m_strInfo", "warm"}},
                                                    {{"m_nID", "123"}, {"m_strInfo", "bag full"}},
                                                    {{"m_nID", "1158"}, {"m_strInfo", "auto in {0}"}},
                                                    {{"m_nID", "1169"}, {"m_strInfo", "{0} digs"}},
                                                    {{"m_nID", "1170"}, {"m_strInfo", "no digs"}},
                                                    {{"m_nID", "1171"}, {"m_strInfo", "no box"}},
                                                    {{"m_nID", "1172"}, {"m_strInfo", "Spend {0} for {1}?"}},
                                                    {{"m_nID", "1173"}, {"m_strInfo", "{0} found {1} x{2}"}},
                                                    {{"m_nID", "1175"}, {"m_strInfo", "free"}}});
        // Only 501 and 502 exist as items here, which lets a test use 999 as an unknown one.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "501"}, {"m_strName", "Jade"}, {"m_strType", "Material"}},
            {{"m_nID", "502"}, {"m_strName", "Pearl"}, {"m_strType", "Material"}},
        });
        // A dig costs 2 items, or 2 x 100 = 200 silver when bought, so ten digs cost 2000.
        CommonXML& xml = CommonXML::Instance();
        xml.m_nBagMaxCount = 10;
        xml.m_sTHouseCfg.nDigNeedItem = 2;
        xml.m_sTHouseCfg.nItemNeedSilver = 100;
        // Boxes 1 to 3 have a quality equal to their id, which makes a sprite or cell traceable to
        // its box.
        for (int id = 1; id <= 3; ++id) {
            STHouseBoxCfg box;
            box.nBoxID = id;
            box.strIcon = "box" + std::to_string(id);
            box.nQuality = id;
            box.strName = "Box" + std::to_string(id);
            box.bGood = id == 2;
            xml.m_sTHouseCfg.sBox.push_back(box);
        }
        Open(box, "MessageBox", eUI_MessageBox);
        box.SetVisible(false);
        // The stub is registered before the dig screen opens, so the box opening lands in its
        // counter.
        logic->registry[eUI_TreasureBox] = &opening;
        Open(tips_, "TreasureBoxTips", eUI_TreasureBoxTips);
        tips_.SetVisible(false);
        Open(dig, "MainTreasure", eUI_MainTreasure);
        // The usual starting point: 7 items pay for three digs with one left over, and the free
        // dig is used up so that it can't hide a cost.
        Record().SetSpeItemCnt(7);
        Record().bDoneFreeDig = true;
    }
    void TearDown() override {
        CItemTable::m_instance = nullptr;
        CServerTime::ResetInstance();
        TreasureScreensTest::TearDown();
    }
    const MainTreasureUI& V() { return *dig.View(); }
    static std::string Text(stage::TextLabel* l) { return l != nullptr ? l->Text() : "<none>"; }
    static bool Enabled(stage::PushButton* b) { return b->IsEnabledState(); }
    // Empties the queue, so a second call lists what was sent since the first. In
    // "333|1OE=1|2VE=3" the first slot is the operation, 1 for a dig and 2 for opening, and the
    // second is the number of digs.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (auto& m : msgtest::TakeQueued()) out.push_back(msgtest::Slots(*m, "1OE 2VE"));
        return out;
    }
    void Press(stage::PushButton* b) { Click(b->Node()); }
    bool DigButtonsEnabled() {
        return Enabled(V().GetButton_OneObject()) && Enabled(V().GetButton_TenObject()) &&
               Enabled(V().GetButton_HundredObject()) && Enabled(V().GetButton_OpenBoxObject());
    }
    // Not the negation of DigButtonsEnabled: with the four buttons in mixed states both return
    // false, so a half-done switch fails either check.
    bool DigButtonsDisabled() {
        return !Enabled(V().GetButton_OneObject()) && !Enabled(V().GetButton_TenObject()) &&
               !Enabled(V().GetButton_HundredObject()) && !Enabled(V().GetButton_OpenBoxObject());
    }
    std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    // A stored record that keeps the dig items and the free dig taken.
    static S_TreasureHouseData Held(std::vector<std::int32_t> boxes = {}) {
        S_TreasureHouseData d = Server(std::move(boxes));
        d.nSpeItemCnt = 7;
        d.bDoneFreeDig = true;
        return d;
    }

    MessageBoxLogic box;
    BoxScreen opening;
    TreasureBoxTipsLogic tips_;
    MainTreasureLogic dig;
};

TEST_F(MainTreasureLogicTest, DigTitlesAndItemLabelsFollowTheItemsHeld) {
    struct Case {
        std::int32_t items;
        bool bFree;
        const char *one, *oneNeed, *ten, *tenNeed, *hundred, *hundredNeed;
    };
    // A button offers its full count or what the items cover, whichever is less: 7 / 2 gives 3
    // digs for x6 on both larger buttons, and 40 / 2 cuts the hundred to 20 for x40. With no items
    // the full 10 and 100 come back, since silver may pay. The free dig changes the single dig's
    // labels alone.
    const Case cases[] = {
        {7, false, "1 digs", "x2", "3 digs", "x6", "3 digs", "x6"},
        {0, false, "1 digs", "x2", "10 digs", "x20", "100 digs", "x200"},
        {0, true, "free", "x0", "10 digs", "x20", "100 digs", "x200"},
        {40, false, "1 digs", "x2", "10 digs", "x20", "20 digs", "x40"},
    };
    for (const Case& c : cases) {
        Record().SetSpeItemCnt(c.items);
        // The record stores whether the free dig has been taken, the opposite of the case's flag.
        Record().bDoneFreeDig = !c.bFree;
        dig.SetVisible(true);
        EXPECT_EQ(Text(V().GetLabel_OneTitleObject()), c.one) << c.items;
        EXPECT_EQ(Text(V().GetLabel_OneNeedItemObject()), c.oneNeed) << c.items;
        EXPECT_EQ(Text(V().GetLabel_TenTitleObject()), c.ten) << c.items;
        EXPECT_EQ(Text(V().GetLabel_TenNeedItemObject()), c.tenNeed) << c.items;
        EXPECT_EQ(Text(V().GetLabel_HundredTitleObject()), c.hundred) << c.items;
        EXPECT_EQ(Text(V().GetLabel_HundredNeedItemObject()), c.hundredNeed) << c.items;
        EXPECT_EQ(Text(V().GetLabel_TreacureCountObject()), std::to_string(c.items));
    }
    // Colour 15 when the items pay, 16 when not; the free dig always pays.
    const CColor_Configure& colours = CColor_Configure::Instance();
    // 7 items cover both the 2 for one dig and the 6 for the three digs offered by the second
    // button.
    Record().SetSpeItemCnt(7);
    Record().bDoneFreeDig = true;
    dig.Refresh(false);
    EXPECT_EQ(V().GetLabel_OneNeedItemObject()->GetColour(), colours.getColorex(15));
    EXPECT_EQ(V().GetLabel_TenNeedItemObject()->GetColour(), colours.getColorex(15));
    // One item is short of the 2 needed. The count then stays at 1 while the free dig is given
    // back, so the change of colour comes from the free dig.
    Record().SetSpeItemCnt(1);
    dig.Refresh(false);
    EXPECT_EQ(V().GetLabel_OneNeedItemObject()->GetColour(), colours.getColorex(16));
    Record().bDoneFreeDig = false;
    dig.Refresh(false);
    EXPECT_EQ(V().GetLabel_OneNeedItemObject()->GetColour(), colours.getColorex(15));
}

TEST_F(MainTreasureLogicTest, ADigSendsWhatTheItemsPayForOrAsksForSilver) {
    dig.SetVisible(true);
    // The ten button asks for 3 digs here, the number on its label, because 7 items pay for no
    // more.
    Press(V().GetButton_TenObject());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=1|2VE=3"}));
    EXPECT_TRUE(DigButtonsDisabled());

    // No dig items: the free dig goes at once, then silver is asked for.
    dig.RefreshDigButton(true);
    // The buttons are still off from the first dig, which got no answer, so they are switched back
    // on by hand. With 0 items the request that follows can come only from the free dig.
    Record().SetSpeItemCnt(0);
    Record().bDoneFreeDig = false;
    Press(V().GetButton_OneObject());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=1|2VE=1"}));
    EXPECT_FALSE(box.IsShow());

    dig.RefreshDigButton(true);
    Record().bDoneFreeDig = true;
    // Exactly the price of 10 x 2 x 100, so this also checks that silver equal to the cost is
    // enough.
    role->SetSliver(2000, 0, false);
    Press(V().GetButton_TenObject());
    // The request waits for the answer to the message box; until then the queue stays empty.
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(Label(box.GetRootObj(), "Label_MessageInfo")->Text(), "Spend 2000 for 10?");
    // Stands for the player agreeing in the box. The ten digs asked about must have been kept, as
    // the callback is given no count.
    dig.UseDigTreasureCallBack(true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=1|2VE=10"}));

    // One silver below the 2000 needed: the tip appears and nothing is sent.
    role->SetSliver(1999, 0, false);
    dig.TryReqDigTreasure(10);
    EXPECT_EQ(tips->tips.back(), "no silver");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MainTreasureLogicTest, TheSilverCostIsCountedIn64Bits) {
    // 2,000,000 x 100 x 20 = 4,000,000,000 wraps to a negative number in
    // 32 bits, which any silver would pass.
    CommonXML::Instance().m_sTHouseCfg.nItemNeedSilver = 2000000;
    CommonXML::Instance().m_sTHouseCfg.nDigNeedItem = 20;
    Record().SetSpeItemCnt(0);
    // The most silver a signed 32-bit number holds, still below the cost. Cut to 32 bits the cost
    // would be 4,000,000,000 - 4,294,967,296 = -294,967,296, and the dig would be offered.
    role->SetSliver(2147483647, 0, false);
    dig.SetVisible(true);
    dig.TryReqDigTreasure(100);
    EXPECT_EQ(tips->tips.back(), "no silver");
    // The silver is checked before the question is asked, so a player who can't pay doesn't see
    // the box.
    EXPECT_FALSE(box.IsShow());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MainTreasureLogicTest, RefusalsSendNothing) {
    dig.SetVisible(true);
    // The treasure bag holds as many items as the bag has free slots.
    CommonXML::Instance().m_nBagMaxCount = 1;
    // One item in the treasure bag against a limit of one slot leaves no room for a find.
    const S_TreasureHouseData full = Server({}, {{501, 1}});
    Record().SetServerData(&full);
    // Set after SetServerData, which brings its own item count. With 7 items the dig could be paid
    // for, so the refusal is down to the full bag.
    Record().SetSpeItemCnt(7);
    dig.TryReqDigTreasure(1);
    EXPECT_EQ(tips->tips.back(), "bag full");
    // The limit goes back up so that the next refusal can't come from the bag.
    CommonXML::Instance().m_nBagMaxCount = 10;
    // No items and no price for silver.
    Record().SetSpeItemCnt(0);
    // A price of 0 means that silver can't be used, not that the dig costs nothing.
    CommonXML::Instance().m_sTHouseCfg.nItemNeedSilver = 0;
    dig.TryReqDigTreasure(10);
    EXPECT_EQ(tips->tips.back(), "no digs");
    // The queue was not read earlier in this test, so one check covers both refusals.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MainTreasureLogicTest, BoxesOfADigShowAtTheOneSecondMarkAndTheButtonsReturnWithTheLast) {
    CommonXML::Instance().m_sTHouseCfg.m_fShowModelTime = 1.5f;
    dig.SetVisible(true);
    dig.TryReqDigTreasure(1);
    EXPECT_TRUE(DigButtonsDisabled());
    // The second argument is the step that counts. The reply comes 0.3 seconds after the request,
    // so its boxes are held back until 0.3 + 0.7 reaches the one-second mark.
    dig.UpdateUI(0.0f, 0.3f);
    dig.UpdateBoxModel({{1, 1}, {2, 2}});
    EXPECT_FALSE(dig.IsHaveBoxModel());
    dig.UpdateUI(0.0f, 0.7f);
    // A model stands for a kind of box, not a single box: one of kind 1 and two of kind 2 make two
    // models.
    EXPECT_EQ(dig.BoxModels().Count(), 2);
    EXPECT_TRUE(DigButtonsDisabled());
    // Both run out on the third frame; one goes per frame.
    for (int i = 0; i < 3; ++i) dig.UpdateUI(0.0f, 0.5f);
    // 3 x 0.5 uses up the 1.5 seconds of both models, but a frame removes one. The buttons stay
    // off until the fourth frame takes the second.
    EXPECT_EQ(dig.BoxModels().Count(), 1);
    EXPECT_TRUE(DigButtonsDisabled());
    dig.UpdateUI(0.0f, 0.5f);
    EXPECT_FALSE(dig.IsHaveBoxModel());
    EXPECT_TRUE(DigButtonsEnabled());
    // One request in the whole run: neither the wait nor the removal of the models sends anything.
    EXPECT_TRUE(Sent().size() == 1);
}

TEST_F(MainTreasureLogicTest, AServersBoxNumberPastTheItemRangeIsHeldAtItsEnd) {
    // Must exist before the reply is handled, or the warning would go by uncaught.
    stage::LogCapture logs;
    dig.SetVisible(true);
    dig.TryReqDigTreasure(1);
    // Takes the dig past its one-second mark, so the boxes of the reply are shown without another
    // frame.
    dig.UpdateUI(0.0f, 3.0f);
    dig.UpdateBoxModel({{70000, 1}});
    ASSERT_EQ(dig.BoxModels().Count(), 1);
    // The model keeps the drop item's key, and the item itself is looked up in the manager.
    const auto item = GameDropItemMgr::GetInstance().Get(dig.BoxModels().begin()->second.m_lItemModel);
    ASSERT_NE(item, nullptr);
    // Held at the top of the 16-bit range. Plain truncation would give 70000 - 65536 = 4464, the
    // number of some other item.
    EXPECT_EQ(item->ItemBaseID(), 65535);
    EXPECT_TRUE(item->IsTreasureDigBox());
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "dug treasure box id: 70000 is out of range"));
}

TEST_F(MainTreasureLogicTest, AHiddenDigScreenHoldsItsBoxesAndItsDigWait) {
    dig.SetVisible(true);
    // Shorter than the five hidden seconds below, so a timer that ran on while hidden would bring
    // the buttons back and fail the test.
    dig.SetDigSafetyTime(2.0f);
    dig.TryReqDigTreasure(1);
    dig.UpdateBoxModel({{1, 1}});
    dig.SetVisible(false);
    for (int i = 0; i < 5; ++i) dig.UpdateUI(0.0f, 1.0f);
    EXPECT_FALSE(dig.IsHaveBoxModel()) << "no box is made while hidden";
    EXPECT_TRUE(DigButtonsDisabled()) << "nor does the safety wait run out";
    dig.SetVisible(true);
    // The wait goes on from where it stood: this first visible second reaches the mark, and the
    // box held since the reply appears.
    dig.UpdateUI(0.0f, 1.0f);
    EXPECT_EQ(dig.BoxModels().Count(), 1);
}

TEST_F(MainTreasureLogicTest, TheDigButtonsComeBackWithoutBoxes) {
    dig.SetVisible(true);
    // A failed dig or one without new boxes.
    dig.TryReqDigTreasure(1);
    // Frees the buttons at once, with no frame in between; the one-second mark matters only for
    // boxes that are to be shown.
    dig.DigAnsweredWithoutBoxes();
    EXPECT_TRUE(DigButtonsEnabled());
    // A late reply shows its boxes at once.
    dig.TryReqDigTreasure(1);
    dig.UpdateUI(0.0f, 3.0f);
    dig.UpdateBoxModel({{3, 1}});
    EXPECT_EQ(dig.BoxModels().Count(), 1);
    // Clears the model so that the safety wait below starts from a screen without boxes.
    dig.RemoveBoxModel();
    // No answer at all: back after the safety time.
    dig.SetDigSafetyTime(10.0f);
    dig.TryReqDigTreasure(1);
    // Nine steps of one second stay under the ten-second wait; the tenth step reaches it and the
    // buttons return.
    for (int i = 0; i < 9; ++i) dig.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(DigButtonsDisabled());
    dig.UpdateUI(0.0f, 1.0f);
    EXPECT_TRUE(DigButtonsEnabled());
}

TEST_F(MainTreasureLogicTest, TheDigReplyTellsTheScreenWhenItBringsNoBox) {
    dig.SetVisible(true);
    dig.TryReqDigTreasure(1);
    // The first argument of Reply is the result: 15 stands for a failure and 0 for success. The
    // test goes through ProcessMsg, so it covers the way from the network handler to the screen.
    MainTreasureNet::Instance().ProcessMsg(*Reply(15, eTHOT_Dig));
    EXPECT_TRUE(DigButtonsEnabled()) << "a failed dig";
    dig.TryReqDigTreasure(1);
    // This reply succeeds but brings an empty box list, so nothing has risen and the screen must
    // be told to free its buttons.
    MainTreasureNet::Instance().ProcessMsg(*Reply(0, eTHOT_Dig, Held()));
    EXPECT_TRUE(DigButtonsEnabled()) << "a dig without a new box";
    dig.TryReqDigTreasure(1);
    dig.UpdateUI(0.0f, 3.0f);
    // The list is ordered by box id from 1, so {0, 2} means two boxes of kind 2. They make one
    // model, shown at once as the dig is already past its mark.
    MainTreasureNet::Instance().ProcessMsg(*Reply(0, eTHOT_Dig, Held({0, 2})));
    EXPECT_EQ(dig.BoxModels().Count(), 1) << "the late reply's box at once";
}

// The dig sound plays for new boxes only, and not while the big minimap's
// switch turns the treasure-house sounds off.
TEST_F(MainTreasureLogicTest, ADigShowsItsNewBoxesAndPlaysItsSoundUnlessTheMinimapMutesIt) {
    BigMinimapLogic minimap;
    Open(minimap, "BigMinimap", eUI_BigMinimap);
    dig.SetVisible(true);
    // Plays one dig from start to reply. Old models are removed first, so the count afterwards is
    // that of this reply alone, and the 3 seconds let its boxes appear without a further frame.
    const auto DigFor = [this](std::vector<std::int32_t> boxes) {
        dig.RemoveBoxModel();
        dig.TryReqDigTreasure(1);
        dig.UpdateUI(0.0f, 3.0f);
        MainTreasureNet::Instance().ProcessMsg(*Reply(0, eTHOT_Dig, Held(std::move(boxes))));
    };
    // Stores a starting record with one box of kind 3; new boxes are found by comparing the next
    // reply with it.
    MainTreasureNet::Instance().ProcessMsg(*Reply(0, eTHOT_ReqData, Held({0, 0, 1})));
    // Kind 3 goes from 1 to 4 and kind 6 from 0 to 1: two kinds rose, so two models appear, yet
    // the sound is heard once for the whole dig.
    DigFor({0, 0, 4, 0, 0, 1});
    EXPECT_EQ(dig.BoxModels().Count(), 2) << "boxes 3 and 6";
    EXPECT_EQ(sound->Heard(), (std::vector<std::string>{"4100 group 1 once 1.000000"}));

    // The minimap takes over the state of the sound effects when CheckTHouseSound runs. They are
    // switched back on straight after, so the silence of the next dig is due to the minimap's own
    // switch.
    SoundManager::GetInstance().IsCloseSoundEffect(true);
    minimap.CheckTHouseSound();
    SoundManager::GetInstance().IsCloseSoundEffect(false);
    ASSERT_TRUE(minimap.IsCloseTHouseSound());
    // Kind 1 goes from 0 to 1 and the rest is unchanged, which gives one model. Heard keeps its
    // entries, so a size still at 1 means no new sound.
    DigFor({1, 0, 4, 0, 0, 1});
    EXPECT_EQ(dig.BoxModels().Count(), 1) << "the boxes still go";
    EXPECT_EQ(sound->Heard().size(), 1u);

    // Runs with the sound effects on, so the minimap's switch opens again. In the reply that
    // follows kind 3 falls from 4 to 2 and nothing rises, so the silence is now due to the lack of
    // new boxes.
    minimap.CheckTHouseSound();
    DigFor({1, 0, 2, 0, 0, 1});
    EXPECT_FALSE(dig.IsHaveBoxModel()) << "only lowered or unchanged";
    EXPECT_EQ(sound->Heard().size(), 1u);
}

TEST_F(MainTreasureLogicTest, NearTheMatchEndTheEffectPlaysOnceAndThenTheBoxesOpen) {
    // Sets the server clock to a known time, from which Now() and the match ends below are
    // reckoned.
    ASSERT_TRUE(CServerTime::Instance().SetServerTime("Tue Jan 01 10:00:00 2030"));
    dig.SetVisible(true);
    const S_TreasureHouseData held = Server({1});
    Record().SetServerData(&held);
    // Four seconds is near enough to the end for the effect, while the 60 seconds used later is
    // not. The label shows the same difference, "auto in 4".
    Record().lMatchOverTime = Now() + 4;
    dig.UpdateTime();
    EXPECT_TRUE(dig.NeedShowEff());
    EXPECT_TRUE(V().GetPanel_OpenBoxEffObject()->ActiveSelf());
    EXPECT_FALSE(Enabled(V().GetButton_OpenBoxObject()));
    EXPECT_EQ(Text(V().GetLabel_AutoOpenTimeObject()), "auto in 4");
    // Called by hand in place of the effect's end: it shows the opening screen and hides the
    // effect's panel.
    dig.OpenBoxEffCallBack();
    EXPECT_EQ(opening.shown, 1);
    EXPECT_FALSE(V().GetPanel_OpenBoxEffObject()->ActiveSelf());

    // Farther away the button takes the dig buttons' state.
    Record().lMatchOverTime = Now() + 60;
    // Puts the dig buttons off first, so that UpdateTime has a state to carry over to the open
    // button.
    dig.RefreshDigButton(false);
    dig.UpdateTime();
    EXPECT_FALSE(dig.NeedShowEff());
    EXPECT_FALSE(Enabled(V().GetButton_OpenBoxObject()));
    // Without boxes the dig state and the button come back.
    const S_TreasureHouseData none = Server();
    Record().SetServerData(&none);
    // The match ended a second ago and no boxes are held, so there is nothing to open: digging is
    // allowed again although it was switched off above, and the countdown is emptied.
    Record().lMatchOverTime = Now() - 1;
    dig.UpdateTime();
    EXPECT_TRUE(dig.IsDiging());
    EXPECT_TRUE(Enabled(V().GetButton_OpenBoxObject()));
    EXPECT_EQ(Text(V().GetLabel_AutoOpenTimeObject()), "");

    // Opening by hand: the request and the screen, or the tip.
    dig.TryOpenTreasureBox();
    // The record still has no boxes, so the tip appears and no opening is asked for.
    EXPECT_EQ(tips->tips.back(), "no box");
    Record().SetServerData(&held);
    dig.TryOpenTreasureBox();
    // The queue is read here for the first time in this test, so the single entry also shows that
    // the effect's end sent no request. The opening screen has now been shown twice, once by the
    // effect and once by hand.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"333|1OE=2|2VE=0"}));
    EXPECT_EQ(opening.shown, 2);
}

TEST_F(MainTreasureLogicTest, TheTickerPlaysThreeLinesAtATimeAndNeverRunsDry) {
    THouseData& data = THouseData::Instance();
    // The ticker is filled while the screen is hidden, so it doesn't depend on the screen being
    // open.
    dig.SetVisible(false);
    data.InitPlayerData();
    ASSERT_EQ(data.GetBullData().size(), 20u);
    // Of the 20 bulletin lines three go straight to the slots, and 17 wait.
    EXPECT_EQ(dig.WaitingTips().size(), 17u) << "the new visit's bulletin starts on the ticker";
    for (std::int32_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(dig.GetTipsObjByIndex(k)->ActiveSelf()) << k;
        EXPECT_FALSE(dig.GetTipsLableByIndex(k)->Text().empty()) << k;
    }
    // A finished slot is hidden and emptied but takes no new line yet; the next three start
    // together once the whole batch is done.
    dig.TipsCallBack(0);
    EXPECT_FALSE(dig.GetTipsObjByIndex(0)->ActiveSelf());
    EXPECT_EQ(dig.GetTipsLableByIndex(0)->Text(), "");
    // The third slot finishing before the second rests the third.
    dig.TipsCallBack(2);
    EXPECT_TRUE(dig.GetTipsObjByIndex(1)->ActiveSelf());
    EXPECT_FALSE(dig.GetTipsLableByIndex(1)->Text().empty());
    EXPECT_FALSE(dig.GetTipsObjByIndex(2)->ActiveSelf());
    dig.TipsCallBack(1);  // the batch is done: the next one starts
    // The new batch took three lines from the 17.
    EXPECT_EQ(dig.WaitingTips().size(), 14u);
    EXPECT_TRUE(dig.GetTipsObjByIndex(2)->ActiveSelf());
    // A slot's tween finishing is what calls back.
    stage::PositionTween* tween = dig.GetTipsObjByIndex(0)->GetComponent<stage::PositionTween>();
    ASSERT_NE(tween, nullptr);
    // Ten seconds runs the tween to its end, and the slot goes to rest without a direct call to
    // TipsCallBack.
    tween->Advance(10.0f);
    EXPECT_FALSE(dig.GetTipsObjByIndex(0)->ActiveSelf());

    // A real find cuts the waiting lines to three before its own.
    stage::OrderedMap<std::int32_t, std::int32_t> finds;
    finds.Set(501, 2);
    // 14 lines are waiting. They are cut to 3 and the player's find is added behind them, which
    // makes 4 and lets the find come up soon.
    dig.CheckInsertBullItem(finds);
    ASSERT_EQ(dig.WaitingTips().size(), 4u);
    EXPECT_NE(dig.WaitingTips().back().find(" x2"), std::string::npos);
    // Taking the last waiting line refills the list.
    while (dig.WaitingTips().size() > 1) {
        // Finishing all three slots starts the next batch, so a round takes the 4 waiting lines
        // down to 1. Calling back a slot already at rest does no harm.
        for (int k = 0; k < 3; ++k) dig.TipsCallBack(k);
    }
    for (int k = 0; k < 3; ++k) dig.TipsCallBack(k);
    // A refill brings 20 lines; the bound of 17 still holds if the three slots have taken theirs
    // from it.
    EXPECT_GE(dig.WaitingTips().size(), 17u);
}

// A refill writes its lines over the ticker's kept strings: each reads as a
// line made new (the name escaped, the item in its colour, the count drawn
// in bulletin order), and the same buffers go round, refill after refill.
TEST_F(MainTreasureLogicTest, ARefilledLineReadsAsANewOneInTheSameKeptStrings) {
    // The name lists are replaced by single entries with brackets in them, so whichever names are
    // drawn, the lines have something to escape.
    BaiJiaXingXML::ResetInstance();
    BaiJiaXingXML::Instance().LoadXML(stage::NullableString(
        R"(<root><root_Xing><n str="[ff0000]欧阳"/></root_Xing><root_Ming_Boy><n str="[b]小明[-]"/></root_Ming_Boy>)"
        R"(<root_Ming_Gril><n str="美[url=x]"/></root_Ming_Gril></root>)"));
    THouseData& data = THouseData::Instance();
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    dig.SetVisible(false);
    data.InitPlayerData();
    auto turn = [&] {
        // The slots in use are counted before the first callback, because the last one of a batch
        // starts the next and would change the count. A short batch, such as the last two lines,
        // fills fewer than three slots.
        std::int32_t shown = 0;
        while (shown < 3 && dig.GetTipsObjByIndex(shown)->ActiveSelf()) ++shown;
        for (std::int32_t k = 0; k < shown; ++k) dig.TipsCallBack(k);
    };
    auto buffers = [&] {
        // Collects the addresses of the text, not the text itself. The labels are included because
        // a line's string may be in a slot instead of the waiting list at that moment.
        std::set<const char*> out;
        for (const std::string& line : dig.WaitingTips()) out.insert(line.data());
        for (std::int32_t k = 0; k < 3; ++k) out.insert(dig.GetTipsLableByIndex(k)->Text().data());
        return out;
    };
    std::set<const char*> kept;
    // From 17 or 20 waiting lines, rounds of three bring the list down to 2, and the next turn
    // empties it and sets off the refill.
    for (int refill = 0; refill < 2; ++refill) {
        while (dig.WaitingTips().size() > 3) turn();
        // Copied before the refill, so the expected lines are built from the bulletin as it stood
        // then, whatever the refill does to it.
        const std::vector<THouseBull> bulls(data.GetBullData().begin(), data.GetBullData().end());
        ASSERT_EQ(bulls.size(), 20u);
        // The same seed is set before the expected lines are made and again before the refill.
        // Both then draw the same counts, provided the refill draws once per bulletin line and in
        // the same order.
        chance.Seed(100 + refill);
        std::vector<std::string> want;
        for (const THouseBull& bull : bulls) {
            want.push_back(TableText::Format(1173, "{0} found {1} x{2}", stage::Markup::Escape(bull.strPlayerName),
                                             LogicCommon::GetItemColorNameEx(bull.nRandItemID), chance.Range(1, 3)));
        }
        chance.Seed(100 + refill);
        turn();  // takes the last waiting lines: the refill
        ASSERT_EQ(dig.WaitingTips().size(), want.size()) << refill;
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(dig.WaitingTips()[i], want[i]) << refill << " " << i;
        // Checks the expected text itself. Both sides use the same escaping, so without bracketed
        // names the comparison above would pass and prove nothing.
        EXPECT_NE(want.front().find("\xE2\x80\x8D"), std::string::npos) << "a name's brackets are escaped";
        // Taken after the first refill, when the strings have been written once; the second refill
        // must end with exactly this set.
        if (refill == 0) kept = buffers();
    }
    EXPECT_EQ(buffers(), kept) << "the second refill wrote into the strings of the first";
}

TEST_F(MainTreasureLogicTest, TheBoxListDrawsKindsWithoutBoxesBlackAndOpensTheirTips) {
    // Two boxes of kind 1 and none of kinds 2 and 3. A cell is still drawn for each of the three
    // configured kinds.
    const S_TreasureHouseData held = Server({2});
    Record().SetServerData(&held);
    dig.SetVisible(true);
    ASSERT_EQ(dig.BoxCells().size(), 3u);
    stage::SceneNode* first = dig.BoxCells()[0].Get();
    stage::SceneNode* second = dig.BoxCells()[1].Get();
    // The node's name is the cell's index from 0, and the click handler reads the box from it.
    EXPECT_EQ(first->Name(), "0");
    EXPECT_EQ(Label(first, "Label_Count")->Text(), "2");
    EXPECT_TRUE(Shown(first, "Label_Count"));
    EXPECT_FALSE(Shown(second, "Label_Count"));
    EXPECT_EQ(second->FindChild("Item_Icon")->GetComponent<stage::ImageSprite>()->GetColour(), stage::Colour::Black());
    EXPECT_EQ(first->FindChild("Item_Icon")->GetComponent<stage::ImageSprite>()->GetColour(), stage::Colour::White());

    BoxItems({{1, 501, 4, 10, false}});
    // The name is what counts, not the place in the list: the second cell renamed "3" opens the
    // tips of box 3 + 1 = 4.
    second->SetName("3");
    Click(second);
    EXPECT_EQ(tips_.BoxID(), 4);
    // Hidden again so that the checks below see whether a bad name opens the tips, not that they
    // were left open.
    tips_.SetVisible(false);
    // No number, an empty name and an index below zero: a click on such a cell is ignored.
    for (const char* name : {"x", "", "-1"}) {
        second->SetName(name);
        Click(second);
        EXPECT_FALSE(tips_.IsShow()) << name;
    }
    // Skipped while box models show.
    dig.UpdateBoxModel({{1, 1}});
    const S_TreasureHouseData none = Server();
    Record().SetServerData(&none);
    // The record is now empty, but the cell keeps its old "2": the list is not redrawn over models
    // still on show.
    dig.RefreshTreasureBoxList(false);
    EXPECT_EQ(Label(first, "Label_Count")->Text(), "2");
}

TEST_F(MainTreasureLogicTest, TheBoxCellTintsItsBoxAndPricesItsItem) {
    dig.SetVisible(true);
    // One cell serves both uses in turn, as a box and then as an item, so the later checks also
    // cover what the earlier calls left on it.
    stage::SceneNode* cell = dig.BoxCells()[0].Get();
    Icon_BoxCtrl* ctrl = cell->GetComponent<Icon_BoxCtrl>();
    ASSERT_NE(ctrl, nullptr);
    const STHouseBoxCfg* boxCfg = THouseData::GetBoxCfg(2);
    auto colourOf = [&](const char* child) {
        return cell->FindChild(child)->GetComponent<stage::ImageSprite>()->GetColour();
    };
    // With no boxes and the last argument false the cell is blacked out; the same count of 0 with
    // true keeps its colours.
    ctrl->UpdateIcon(boxCfg, 0, false);
    EXPECT_EQ(colourOf("Item_Icon"), stage::Colour::Black());
    EXPECT_EQ(colourOf("Item_Quality"), stage::Colour::Black());
    EXPECT_FALSE(Shown(cell, "Label_Count"));
    ctrl->UpdateIcon(boxCfg, 0, true);
    EXPECT_EQ(colourOf("Item_Icon"), stage::Colour::White());
    // The sprite's name ends in the quality, which is 2 for box 2.
    EXPECT_EQ(cell->FindChild("Item_Quality")->GetComponent<stage::ImageSprite>()->SpriteName(), "QualityBg2");

    CTreasureHouseBoxItemPair row;
    row.m_nItemID = 501;
    row.m_nCount = 3;
    row.m_nPriceScore = 7;
    ctrl->UpdateItemIcon(&row);
    // The price covers the whole stack: 7 for one, times a count of 3. A count of 0 brings it to 0
    // instead of keeping the 21.
    EXPECT_EQ(ctrl->GetPrice(), 21);
    EXPECT_TRUE(Shown(cell, "Item_Icon"));
    row.m_nCount = 0;
    ctrl->UpdateItemIcon(&row);
    EXPECT_EQ(ctrl->GetPrice(), 0);
    // An item the table doesn't know hides the icon and blacks out the quality frame, so the Jade
    // drawn before doesn't stay in the cell.
    row.m_nItemID = 999;  // not in the item table
    row.m_nCount = 1;
    ctrl->UpdateItemIcon(&row);
    EXPECT_FALSE(Shown(cell, "Item_Icon"));
    EXPECT_EQ(colourOf("Item_Quality"), stage::Colour::Black());
}

}  // namespace
}  // namespace thousetest
