// The item tips screen's use button and intensify panel on the shipped
// documents of the tips and the warning box: the use dispatch by item kind
// with its checks, boxes, requests and quest step; the panel's labels, its
// confirm checks, its closing animation that closes the screen, the reply
// for a hero's equipment, the level-up page and the developer breakdown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/ui/ActiveAnimation.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Messages/MSG_S_C_AckIntensifyEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetTreasureBoxPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqIntensifyEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUseItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUseItemEx.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CPetPack.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CIntensifyTableFixture.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CSuit_LevelTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using Log = std::vector<std::string>;

// Drives the tips screen through its button handlers and judges it by queued messages, tips and
// the warning box. Items shown get the only id 500 plus their table id, so an expected "use 8501"
// means item 8001.
class ItemInfoTipsUseTest : public itemtipstest::TipsScreenFixture {
protected:
    void SetUp() override {
        TipsScreenFixture::SetUp();
        role->SetCharAttr(eCharAttr_BagCount, 50);
        // The flag is static and outlives a test, so it is cleared here and again in TearDown;
        // left set, the end of a later opening animation could close the screen.
        HeroAnim::IsCloseEquipIntensify(false);
        // Rows fill only the columns that steer a case. Pairs differ in one respect: 4002 and 4003
        // in the first number of m_strAddPro, 1004 and 3001 in the type of an item with a drop
        // list.
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strType", "Prop"}},
            {{"m_nID", "1002"}, {"m_strType", "Prop"}, {"m_nAddMeStatus", "42"}, {"m_nBagCount", "2"}},
            {{"m_nID", "1003"}, {"m_strType", "Prop"}, {"m_nBagCount", "2"}},
            {{"m_nID", "1004"}, {"m_strType", "Prop"}, {"m_bObtainItemUseDropID", "True"}},
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}, {"m_strEquipShow", "Armour"}},
            {{"m_nID", "2002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}, {"m_nSuitID", "5"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}, {"m_bObtainItemUseDropID", "True"}},
            {{"m_nID", "4001"}, {"m_strType", "DanYao"}, {"m_strChildType", "AddBuff"}},
            {{"m_nID", "4002"}, {"m_strType", "DanYao"}, {"m_strChildType", "AddPro"}, {"m_strAddPro", "2*3*10*0"}},
            {{"m_nID", "4003"},
             {"m_strName", "Vigour"},
             {"m_strType", "DanYao"},
             {"m_strChildType", "AddPro"},
             {"m_strAddPro", "1*3*10*0"}},
            {{"m_nID", "5001"}, {"m_strType", "HeJiu"}},
            {{"m_nID", "5002"}, {"m_strType", "Prop"}, {"m_strChildType", "Trap"}},
            {{"m_nID", "6001"}, {"m_strType", "Food"}, {"m_nAddTP", "5"}},
            {{"m_nID", "6002"}, {"m_strType", "Food"}, {"m_nAddHungry", "10"}},
            {{"m_nID", "7001"}, {"m_strType", "Prop"}},
            {{"m_nID", "7101"}, {"m_strType", "Prop"}},
            {{"m_nID", "7201"}, {"m_strType", "Prop"}},
            {{"m_nID", "8001"}, {"m_strName", "Ticket"}, {"m_strType", "Prop"}, {"m_strExChangeInfo", "5|3001"}},
            {{"m_nID", "9001"}, {"m_strType", "CaiLiao"}, {"m_strChildType", "DanFang"}},
            {{"m_nID", "9100"}, {"m_strName", "Iron"}, {"m_strType", "Material"}},
        });
        // Texts are short stand-alone words, so a comparison shows which string id was chosen and
        // how it was filled: id 126 with "Ticket" and 2 becomes "Ticket short by 2".
        Strings({{"10", "short of money"},
                 {"54", "need {0} x{1}"},
                 {"57", "Warning"},
                 {"60", "no hero"},
                 {"61", "max level"},
                 {"107", "Advance"},
                 {"108", "Intensify"},
                 {"123", "bag full"},
                 {"126", "{0} short by {1}"},
                 {"150", "wan"},
                 {"213", "no item"},
                 {"235", "replace x{0}?"},
                 {"236", "replace training x{0}?"},
                 {"351", "{0} at max"},
                 {"546", "{0} used up"},
                 {"681", "known"},
                 {"722", "buff held"},
                 {"767", "tp max"},
                 {"1086", "bag cells max"},
                 {"1238", "pets full"}});
        // CommonXML is a singleton shared by the tests. The two multiplier items sit in separate
        // dictionaries, each tied to its own quest id, so a running quest of one sort can be told
        // from the other.
        CommonXML& xml = CommonXML::Instance();
        xml.m_nTreasureBoxItemID = 7001;
        xml.m_nMutExpID = 492;
        xml.m_nMutLiLianQuestID = 486;
        xml.m_dicMutExpItem.Set(7101, CMutExpItem{7101, 2, 60});
        xml.m_dicMutLiLianExpItem.Set(7201, CMutExpItem{7201, 3, 30});
        xml.m_nTPMax = 100;
        // Common quality stops at level 10, while quality 6 is measured against 15; both panel
        // tests use level 10 to tell the two limits apart.
        xml.m_sEquipIntensify.nMaxLevel = 10;
        xml.m_sEquipIntensify.nMaxLevelEx = 15;
        // Rows are keyed by the level to be reached: equipment at level 2 reads row 3 and at level
        // 10 reads row 11. Level 5 finds no row 6, which is the "no next row" case.
        itemtipstest::Install<CIntensifyTable, CIntensifyTableFixture>({
            {{"m_nLevel", "3"}, {"m_nNeedItem", "9100"}, {"m_nNeedItemCnt", "5"}, {"m_nNeedMoney", "20000"},
             {"m_nReturnCnt", "4"}},
            {{"m_nLevel", "11"}, {"m_nNeedItem", "9100"}, {"m_nNeedItemCnt", "5"}, {"m_nNeedMoney", "20000"}},
        });
    }
    void TearDown() override {
        // Singletons and table statics live longer than the fixture object, so quests, the
        // developer setting and installed rows are put back before the base class tears down the
        // screen.
        GameQuestMgr::ResetInstance();
        DeveloperTools::ResetToDefaults();
        HeroAnim::IsCloseEquipIntensify(false);
        CIntensifyTable::ResetStatics();
        CQualityTable::ResetStatics();
        CSuit_LevelTable::ResetStatics();
        CEquipTable::ResetStatics();
        TipsScreenFixture::TearDown();
    }
    // A bag item of the id shown in the bag layout, in place of an earlier one.
    std::shared_ptr<CCharItem> Show(std::int32_t id, std::int32_t count = 1, std::int32_t quality = 1) {
        // The only id depends on the table id alone, so showing the same item twice in one test
        // would otherwise put two items with one only id into the bag.
        role->GetBag()->PopItemByOnlyID(500 + id);
        auto item = Hold(id, count, 500 + id);
        // Quality is set before the refresh so that the screen draws the item with it.
        item->m_nQuality = quality;
        screen.RefeashItemInfo(item, ItemShowType::eType_StorePack, nullptr, false, false);
        return item;
    }
    // The requests queued, as "use <only id>" (35), "use <only id> on <hero>"
    // (98), "box <item>" (216) and "intensify <hero> <only id>" (36); the
    // queue and the lock are emptied.
    // The quest steps the quest manager reported (request 114) as
    // "use <target> x<count>" or "intensify ...", " r" and " a" for the
    // requirement and achievement checks; kept across the other requests.
    Log& Steps() {
        // Takes the quest checks out of the queue and adds them to those gathered before. The
        // result is a reference to the member, so Steps().clear() first drains the queue and then
        // forgets everything up to that point.
        for (const auto& step : msgtest::TakeQueuedOf<Msg_C_S_ReqCheckQuest>()) {
            const char* what = step->m_nReqType == 4 ? "use " : step->m_nReqType == 9 ? "intensify " : "other ";
            // An item use with the requirement check alone reads "use 7101 x1 r"; a confirm with
            // neither check reads "intensify 0 x1".
            steps.push_back(what + std::to_string(step->m_nTargetID) + " x" + std::to_string(step->m_nCount) +
                            (step->m_bCheckRequire ? " r" : "") + (step->m_bCheckAchieve ? " a" : ""));
        }
        return steps;
    }
    // The running multiplier quest's value (the main role's quest count).
    static void Multiplier(std::int32_t nQuest, std::int32_t nValue) {
        GameQuestMgr::GetInstance().SetQuestCount(nQuest, nValue, false);
    }
    Log Sent() {
        // Quest checks must be moved aside first, because TakeQueued below empties the whole queue
        // and they would be lost to a later Steps().
        Steps();
        Log out;
        // A message of another type leaves no entry, so an empty result means none of these four
        // requests was queued, not that the queue was empty.
        for (const auto& m : msgtest::TakeQueued()) {
            if (auto* u = dynamic_cast<Msg_C_S_ReqTryUseItem*>(m.get())) out.push_back("use " + std::to_string(u->m_lOnlyID));
            if (auto* u = dynamic_cast<Msg_C_S_ReqTryUseItemEx*>(m.get()))
                out.push_back("use " + std::to_string(u->lItemOnlyID) + " on " + std::to_string(u->lHeroOnlyID));
            if (auto* b = dynamic_cast<Msg_C_S_ReqGetTreasureBoxPos*>(m.get())) out.push_back("box " + std::to_string(b->nItemID));
            if (auto* i = dynamic_cast<Msg_C_S_ReqIntensifyEquip*>(m.get()))
                out.push_back("intensify " + std::to_string(i->m_lOnlyHeroID) + " " + std::to_string(i->m_lOnlyItemID));
        }
        // A sent request leaves the lock held, and the next use would wait for it; reading the log
        // therefore also readies the screen for another press.
        LogicCommonNet::IsLock(false);
        return out;
    }
    std::string Text(stage::TextLabel* label) const { return label ? label->Text() : "<none>"; }
    ItemInfoTipsUI& Ui() { return *screen.GetItemInfoTipsUI(); }
    bool PanelShown() { return Ui().GetEquipIntensifyInfoObject()->Node()->ActiveSelf(); }
    void Use() { screen.Button_UseOnButtonClick(nullptr); }
    // The pets share one pet id and differ by only id, 1 to n, so the bag holds n separate pets.
    void FillPets(std::int32_t n) {
        for (std::int32_t i = 1; i <= n; ++i) {
            auto pet = std::make_shared<CPetInfo>();
            pet->SetPetID(1);
            pet->SetOnlyID(i);
            role->GetPetBag()->AddPet(pet);
        }
    }
    // The reference owns nothing: it can be used only while the roster keeps the hero.
    CHero& AddHero(std::int64_t onlyID) {
        S_Hero r = rostertest::Record(onlyID, 2, eHS_Normal);
        return *GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }

    // Grows across calls of Steps() and Sent() until a test clears it.
    Log steps;
};

// Each case shows its item, changes the state, presses use, compares requests, tips and quest
// steps, and then restores the limits. Order matters: the known recipe's live skill is not taken
// back, so the plain recipe comes first, and equipment comes last because the checks after the
// loop look at the panel it opened.
TEST_F(ItemInfoTipsUseTest, EachKindOfItemHasItsUseAndTheQuestStepFollows) {
    struct Case {
        const char* what;
        std::int32_t id;
        std::int32_t count;
        // Runs after the item is in the bag, so filling the bag cannot keep the item itself out.
        std::function<void()> setUp;
        Log sent;
        Log tip;
        // Whether this use gets as far as the quest step; false for the treasure box and for an
        // exchange stopped by a full bag. The step is seen in the queue only if no request took
        // the lock before it.
        bool questStep;
    };
    const auto none = [] {};
    // Limits are tested on both sides. The exchange info "5|3001" asks for five tickets: three are
    // short by 2, five send the request. A drop list is refused at 100 pets and sent at 99, while
    // the skill item is sent even at 100. Wine and trap send nothing here and show no tip, yet
    // still report their step.
    const std::vector<Case> cases = {
        {"treasure box", 7001, 1, none, {"box 7001"}, {}, false},
        {"exchange with a full bag", 8001, 5, [this] { logiccommontest::FullBag(*role); }, {}, {"bag full"}, false},
        {"exchange short of tickets", 8001, 3, none, {}, {"Ticket short by 2"}, true},
        {"exchange", 8001, 5, none, {"use 8501"}, {}, true},
        {"wine", 5001, 1, none, {}, {}, true},
        {"trap", 5002, 1, none, {}, {}, true},
        {"buff pill", 4001, 1, none, {"use 4501 on 0"}, {}, true},
        {"attribute pill of kind 2", 4002, 1, none, {}, {"no item"}, true},
        {"tool", 1001, 1, none, {"use 1501 on 0"}, {}, true},
        {"a buff the role cannot take, though it adds cells", 1002, 1, none, {}, {"buff held"}, true},
        {"bag cells at their maximum", 1003, 1, [] { CommonXML::Instance().m_nMaxItemBagCount = 0; }, {},
         {"bag cells max"}, true},
        {"drop list with 100 pets", 1004, 1, [this] { FillPets(100); }, {}, {"pets full"}, true},
        {"drop list with 99 pets", 1004, 1, [this] { FillPets(99); }, {"use 1504 on 0"}, {}, true},
        {"skill with a drop list and 100 pets", 3001, 1, [this] { FillPets(100); }, {"use 3501 on 0"}, {},
         true},
        {"recipe", 9001, 1, none, {"use 9501 on 0"}, {}, true},
        {"known recipe", 9001, 1, [this] { role->AddLiveSkill(17, 9001, false, false); }, {}, {"known"}, true},
        {"food with TP below the maximum", 6001, 1, none, {"use 6501 on 0"}, {}, true},
        {"food with TP at the maximum", 6001, 1, [] { CommonXML::Instance().m_nTPMax = 0; }, {}, {"tp max"},
         true},
        {"food without TP", 6002, 1, none, {}, {}, true},
        {"equipment", 2001, 1, none, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.id, c.count);
        c.setUp();
        tips->tips.clear();
        // Clearing after the setup discards steps from earlier cases and from showing the item, so
        // only this press is counted.
        Steps().clear();
        Use();
        // Sent() has to precede Steps(): it stores the quest checks and releases the lock for the
        // next case.
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(tips->tips, c.tip);
        // A use that sent its request holds the request lock, which drops
        // the quest step reported after it; a refused use reports it.
        const bool reported = c.questStep && c.sent.empty();
        // The known recipe, for example, sends nothing and so expects "use 9001 x1 r"; the plain
        // recipe sends "use 9501 on 0" and expects no step.
        EXPECT_EQ(Steps(), reported ? Log{"use " + std::to_string(c.id) + " x1 r"} : Log{});
        // Undoes what the setups change, whichever case ran: a full bag, a cell maximum of 0, a TP
        // maximum of 0 or a filled pet bag would decide the cases that follow.
        logiccommontest::RoomyBag();
        CommonXML::Instance().m_nMaxItemBagCount = 200;
        CommonXML::Instance().m_nTPMax = 100;
        role->GetPetBag()->Clear();
    }
    // Reads the state left by the last case of the table, the equipment.
    EXPECT_TRUE(PanelShown()) << "equipment opens the intensify panel";
    EXPECT_FALSE(Ui().GetItemTipsInfoObject()->ActiveSelf());

    // The lock is set by hand, as if an earlier request were still unanswered. The queue is then
    // taken directly, which covers messages of every type, quest steps included.
    LogicCommonNet::IsLock(true);
    Show(1001);
    Use();
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a use waits for the lock";
}

// The same press is tried with no multiplier running, then with one, answering no and yes, and
// finally with the training multiplier.
TEST_F(ItemInfoTipsUseTest, AMultiplierAsksOnlyWhileOneIsRunning) {
    Show(7101);
    Use();
    EXPECT_EQ(Asked(), "");
    EXPECT_EQ(Sent(), Log{"use 7601"}) << "no multiplier running: used at once";

    // The box names the running quest's value, 3, and not the 2 in the item's own entry.
    Multiplier(492, 3);
    Use();
    EXPECT_EQ(Asked(), "replace x3?");
    EXPECT_TRUE(Sent().empty());
    // No closes the question without a request, so the following press has to ask afresh before
    // yes can send.
    box.Button_NoOnButtonClick(nullptr);
    EXPECT_TRUE(Sent().empty()) << "no sends nothing";
    Use();
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Sent(), Log{"use 7601"});
    // The two uses that asked reported their step; the one that sent at once
    // held the request lock, which dropped its step.
    EXPECT_EQ(Steps(), Log(2, "use 7101 x1 r"));

    // The first multiplier is set to 0 before the training one starts, so the question can come
    // only from quest 486, matching item 7201.
    Multiplier(492, 0);
    Multiplier(486, 3);
    Show(7201);
    Use();
    EXPECT_EQ(Asked(), "replace training x3?");
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(Sent(), Log{"use 7701"});
}

// Walks through the refusals in turn: no main hero, the pill's count used up, and the attribute at
// its maximum, with one accepted use in between.
TEST_F(ItemInfoTipsUseTest, AnAttributePillForAHeroIsCheckedAgainstItsQuality) {
    // Three pills and ten attribute points are allowed at quality 1, so a hero who has taken none
    // is below both limits.
    itemtipstest::Install<CQualityTable, CQualityTableFixture>(
        {{{"m_nQuality", "1"}, {"m_nMaxCount", "3"}, {"m_nSingleProMaxPoint", "10"}}});
    Show(4003);
    Use();
    EXPECT_EQ(tips->tips, Log{"no hero"}) << "no main hero";
    tips->tips.clear();

    AddHero(12);
    const GameHeroMgr::HeroPtr mainHero = GameHeroMgr::Instance().FindHero(12, true);
    ASSERT_NE(mainHero, nullptr);
    // Being in the roster is not enough; the pill goes to the hero marked as main, whose only id
    // 12 then appears in the request.
    mainHero->IsMainHero(true);  // the roster's main hero
    Use();
    EXPECT_EQ(Sent(), Log{"use 4503 on 12"}) << "below the quality's attribute maximum";
    const auto row = CItemTable::Instance()->GetItemPair(4003);
    // Three pills taken meets m_nMaxCount of 3, so the next use is refused with the pill's name in
    // the text.
    mainHero->AddDanYaoCount(*row, 3, true);
    Use();
    EXPECT_EQ(tips->tips, Log{"Vigour used up"});
    EXPECT_TRUE(Sent().empty());

    // Sets the count back to 0, so the refusal below comes from the attribute maximum and not from
    // the count.
    mainHero->AddDanYaoCount(*row, 0, true);
    // Installing again replaces the row: the count limit stays 3, but a point maximum of 0 leaves
    // no room for the attribute.
    itemtipstest::Install<CQualityTable, CQualityTableFixture>(
        {{{"m_nQuality", "1"}, {"m_nMaxCount", "3"}, {"m_nSingleProMaxPoint", "0"}}});
    tips->tips.clear();
    // Called directly to check the return value as well: a refused pill gives false along with its
    // tip.
    EXPECT_FALSE(screen.TryUseDanYaoPro(mainHero, screen.CurICharItem(), row.get()));
    EXPECT_EQ(tips->tips, Log{"Vigour at max"});
    EXPECT_TRUE(Sent().empty());
}

// Needs come from the row of the next level, and each label pairs what is held with what is
// needed, coloured by whether it suffices.
TEST_F(ItemInfoTipsUseTest, ThePanelShowsTheNextLevelsNeedsInTheirColours) {
    auto helm = Show(2001);
    // Level 2 selects row 3: five of item 9100 and 20000 money.
    helm->m_nQiangHuaLevel = 2;
    Hold(9100, 3, 900);
    role->SetMoney(150000, SKW_SET, false);
    Use();
    ASSERT_TRUE(PanelShown());
    // The colour tag covers only the held amount, since "[-]" ends it before the slash. Three of
    // five takes the not-met colour; five of five, like the 150000 money written as "15wan", takes
    // c20.
    const std::string notMet = "[c" + std::to_string(CC_NotMeet_Color) + "]";
    EXPECT_EQ(Text(Ui().GetItem_IntensifyNeedItemDecObject()), notMet + "3[-]/5");
    EXPECT_EQ(Text(Ui().GetItem_IntensifyNeedMoneyObject()), "[c20]15wan[-]/20000");
    EXPECT_EQ(Text(Ui().GetLabel_EquipDetailInfoObject()), "Intensify +2");
    EXPECT_EQ(Text(Ui().GetLabel_NextEquipDetailInfoObject()), "Intensify +3");
    EXPECT_EQ(Text(Ui().GetItem_EquipTypeObject()), "Armour");

    // The stack is changed in place, which does not redraw the panel; the labels follow only after
    // RefeashIntensify.
    role->GetBag()->GetItemByOnlyeID(900)->m_nItemCount = 5;
    screen.RefeashIntensify();
    EXPECT_EQ(Text(Ui().GetItem_IntensifyNeedItemDecObject()), "[c20]5[-]/5");

    // Quality 6 at the common maximum may still go to its own.
    helm->m_nQiangHuaLevel = 10;
    // At level 10 the common maximum is reached, but quality 6 is allowed on to row 11, which also
    // needs five of the material.
    helm->m_nQuality = 6;
    screen.RefeashIntensify();
    EXPECT_EQ(Text(Ui().GetLabel_NextEquipDetailInfoObject()), "Intensify +11");
    EXPECT_EQ(Text(Ui().GetItem_IntensifyNeedItemDecObject()), "[c20]5[-]/5");
    // One quality lower, the same level is final: the next level and the material both read "max
    // level", and the money need falls to 0.
    helm->m_nQuality = 5;
    screen.RefeashIntensify();
    EXPECT_EQ(Text(Ui().GetLabel_NextEquipDetailInfoObject()), "max level");
    EXPECT_EQ(Text(Ui().GetItem_IntensifyNeedItemDecObject()), "max level");
    EXPECT_EQ(Text(Ui().GetItem_IntensifyNeedMoneyObject()), "0");
}

// Each confirm reports an intensify step, even when it is refused before a request is sent.
TEST_F(ItemInfoTipsUseTest, EveryConfirmRunsTheQuestStepAndShortfallsAreRefused) {
    auto helm = Show(2001);
    Use();
    Hold(9100, 3, 900);
    // 15000 against a need of 20000 gives the "X5000" in the money tips.
    role->SetMoney(15000, SKW_SET, false);
    struct Case {
        const char* what;
        std::int32_t level;
        std::int32_t quality;
        std::int32_t material;
        Log tip;
        Log sent;
    };
    // With 15000 money the "material short" case lacks both, yet shows only the material tip, 5 -
    // 3 = 2, so the material decides first. The last case gets past the level check to row 11 and
    // is stopped by money.
    for (const Case& c : std::vector<Case>{
             {"no next row", 5, 1, 5, {"max level"}, {}},
             {"at the common maximum", 10, 1, 5, {"max level"}, {}},
             {"material short", 2, 1, 3, {"need Iron x2"}, {}},
             {"money short", 2, 1, 5, {"short of moneyX5000"}, {}},
             {"quality 6 past the common maximum", 10, 6, 5, {"short of moneyX5000"}, {}},
         }) {
        SCOPED_TRACE(c.what);
        helm->m_nQiangHuaLevel = c.level;
        helm->m_nQuality = c.quality;
        role->GetBag()->GetItemByOnlyeID(900)->m_nItemCount = c.material;
        tips->tips.clear();
        Steps().clear();
        screen.Button_EquipIntensifyOKOnButtonClick(nullptr);
        EXPECT_EQ(tips->tips, c.tip);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(Steps(), Log{"intensify 0 x1"});
    }
    // Exactly the needed sum is enough. The helm keeps the last case's level 10, quality 6 and
    // five pieces of material, so this confirm is for level 11.
    role->SetMoney(20000, SKW_SET, false);
    screen.Button_EquipIntensifyOKOnButtonClick(nullptr);
    EXPECT_EQ(Sent(), Log{"intensify 0 2501"}) << "a bag item names no hero";
}

// Opening and closing both play an animation on the panel; the static flag in HeroAnim tells which
// ending should close the screen.
TEST_F(ItemInfoTipsUseTest, TheCloseButtonsAnimationEndsByClosingTheScreen) {
    Show(2001);
    Use();
    ASSERT_TRUE(PanelShown());
    stage::SceneNode* panel = Ui().GetEquipIntensifyInfoObject()->Node();
    auto* playing = panel->GetComponent<stage::ActiveAnimation>();
    ASSERT_NE(playing, nullptr) << "the opening animation plays";
    // Finish ends the animation at once, with no frames to run. The flag is still false here, so
    // the screen stays open.
    playing->Finish();
    EXPECT_TRUE(screen.IsShow()) << "the opening animation closes nothing";

    screen.Button_IntensifyCloseOnButtonClick(nullptr);
    EXPECT_TRUE(screen.IsShow()) << "the screen waits for the animation";
    EXPECT_TRUE(HeroAnim::IsCloseEquipIntensify());
    // The animation is fetched again after the close button started it. Its end closes the screen
    // and clears the flag, so the next opening starts afresh.
    panel->GetComponent<stage::ActiveAnimation>()->Finish();
    EXPECT_FALSE(screen.IsShow());
    EXPECT_FALSE(HeroAnim::IsCloseEquipIntensify());
}

// Feeds the server's reply straight to the handler and follows it to the hero's equipment and to
// the open forging screen.
TEST_F(ItemInfoTipsUseTest, AnIntensifiedHerosEquipmentRecomputesThatHero) {
    ASSERT_NE(screendoc::LoadScreen("Equip"), nullptr);
    EquipLogic forge;
    forge.InitLogic("Equip");
    // The registry holds a plain pointer to the local forge, so the entry is erased at the end of
    // the test, before forge goes out of scope.
    host->registry[eUI_Equip] = &forge;
    // Hidden first, so that finding the effect active later shows the reply switched it on.
    forge.ShowIntensifyEff(false);
    CHero& hero = AddHero(12);
    // 7001 is this sword's only id; it has nothing to do with the treasure box's table id of the
    // same number.
    auto sword = Item(2001, 1, 7001);
    sword->m_nQiangHuaLevel = 2;
    ASSERT_TRUE(hero.AddEquip(0, sword.get()));
    MSG_S_C_AckIntensifyEquip ok;
    ok.m_lHeroOnlyID = 12;
    ok.m_lEquipOnlyID = 7001;
    // The reply carries the level reached, not a step to add: 3 replaces the sword's 2.
    ok.m_nCurIntensifyLv = 3;
    ItemInfoNet::Instance().ProcessMsg(ok);
    // Read back through the hero instead of through sword, so the check holds for whatever object
    // the hero keeps in the slot.
    ASSERT_NE(hero.GetEquip(0), nullptr);
    EXPECT_EQ(hero.GetEquip(0)->m_nQiangHuaLevel, 3);
    const stage::NodeComponent* effect = forge.GetEquipUI()->GetSprite_IntensifyEffObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->Node()->ActiveSelf()) << "the forging screen plays its intensify effect";
    host->registry.erase(eUI_Equip);
}

TEST_F(ItemInfoTipsUseTest, TheLevelUpPageSumsPickedSuitItemsOfQualityFourAndUp) {
    // The quality 3 item shown reads "10/80": its own degree over the need in the row of quality
    // 4, not the 50 of its own row.
    itemtipstest::Install<CSuit_LevelTable, CSuit_LevelTableFixture>({
        {{"m_nID", "1"}, {"m_nSuit_Quality", "3"}, {"m_nNeedExp", "50"}, {"m_nGetExp", "5"}},
        {{"m_nID", "2"}, {"m_nSuit_Quality", "4"}, {"m_nNeedExp", "80"}, {"m_nGetExp", "30"}},
    });
    auto shown = Show(2002, 1, 3);
    shown->m_nDegree = 10;
    auto low = Hold(2002, 1, 601);
    low->m_nQuality = 3;
    auto high = Hold(2002, 1, 602);
    high->m_nQuality = 4;
    // The rows copy the template, given the equipment cell's selection mark.
    stage::SceneNode* mark = fx.GetWorld().CreateNode("Sprite_SelItem");
    mark->AddComponent<stage::ImageSprite>();
    // The mark must hang on the template before the page is made visible, because the rows are
    // copied from it then.
    mark->SetParent(Ui().GetEquipNeedItemObject()->Node(), false);
    screen.SetEquipLevelUpVisable(true);
    ASSERT_EQ(screen.EquipLevelUpRows().size(), 2u) << "the other suit items";
    // Rows are looked up by the item's only id, 601 or 602 here.
    const auto click = [&](std::int64_t id) { screen.EquipLevelUpOnBtnClick(screen.EquipLevelUpRows()[id].Get()); };
    // A missing row or mark counts as not picked.
    const auto picked = [&](std::int64_t id) {
        stage::SceneNode* row = screen.EquipLevelUpRows()[id].Get();
        stage::SceneNode* mark = row ? row->FindChild("Sprite_SelItem") : nullptr;
        return mark != nullptr && mark->ActiveSelf();
    };
    EXPECT_EQ(Text(Ui().GetValue_RecruitCountObject()), "10/80");

    // Row 3 offers 5 experience, but an item below quality 4 is picked without being summed.
    click(601);
    EXPECT_EQ(Text(Ui().GetValue_RecruitCountObject()), "10/80") << "quality 3 adds nothing";
    EXPECT_TRUE(picked(601));
    click(602);
    // The quality 4 item gives 30, so 10 + 30 = 40 of 80, which also puts the slider at 0.5.
    EXPECT_EQ(Text(Ui().GetValue_RecruitCountObject()), "40/80");
    EXPECT_TRUE(picked(602));
    EXPECT_FLOAT_EQ(Ui().GetSlider_LevelUpObject()->Value(), 0.5f);
    click(602);
    EXPECT_EQ(Text(Ui().GetValue_RecruitCountObject()), "10/80") << "a second click unpicks";
    EXPECT_FALSE(picked(602));
    EXPECT_TRUE(picked(601));

    // Item 601 leaves the bag while still picked. The first click can unpick it without the item;
    // the second would have to find it in the bag and so leaves the selection empty.
    role->GetBag()->PopItemByOnlyID(601);
    click(601);
    EXPECT_FALSE(picked(601)) << "unpicked";
    click(601);
    EXPECT_FALSE(picked(601)) << "an item no longer held is not picked again";
    EXPECT_EQ(screen.SelItems().size(), 0u);
}

// The game's rows are hero equipment cells that keep the bag's own items.
TEST_F(ItemInfoTipsUseTest, TheGamesLevelUpRowsAreEquipmentCellsOfTheBagsItems) {
    Show(2002, 1, 3);
    auto held = Hold(2002, 1, 602);
    held->m_nQuality = 4;
    screen.SetEquipLevelUpVisable(true);
    ASSERT_EQ(screen.EquipLevelUpRows().size(), 1u);
    stage::SceneNode* row = screen.EquipLevelUpRows()[602].Get();
    ASSERT_NE(row, nullptr);
    const HeroEquipItemCtrl* cell = row->GetComponent<HeroEquipItemCtrl>();
    ASSERT_NE(cell, nullptr);
    // Compares the pointers, so an equal copy of the item would not pass.
    EXPECT_EQ(cell->GetEquipItem(), held);
    screen.EquipLevelUpOnBtnClick(row);
    EXPECT_EQ(screen.SelItems().size(), 1u);
    // Showing the page again must refill the existing row node; row is still used below, and a
    // second cell on it would make the count 2.
    screen.SetEquipLevelUpVisable(true);
    EXPECT_EQ(row->GetComponents<HeroEquipItemCtrl>().size(), 1u) << "a row is filled again, not given a second cell";
}

// The same call is made with the setting off, where nothing may change, and on, where money,
// material, bag and screen all change.
TEST_F(ItemInfoTipsUseTest, TheBreakdownActsOnlyWithTheDeveloperSetting) {
    // Minimum and maximum are both 2, which makes the drawn amount fixed.
    itemtipstest::Install<CEquipTable, CEquipTableFixture>(
        {{{"m_nID", "2001"}, {"m_nResolveItemID", "9100"}, {"m_nResolveItemCntMin", "2"}, {"m_nResolveItemCntMax", "2"}}});
    auto helm = Show(2001);
    // Level 3 brings in the m_nReturnCnt of 4 from the intensify row of that level.
    helm->m_nQiangHuaLevel = 3;
    role->SetMoney(100, SKW_SET, false);
    screen.ResolveEquipInfo();
    EXPECT_EQ(role->GetMoney(), 100);
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(2501));
    EXPECT_TRUE(screen.IsShow());

    DeveloperTools::SetOn(true);
    screen.ResolveEquipInfo();
    EXPECT_EQ(role->GetMoney(), 101);
    // 2 drawn + 4 returned = 6; none of item 9100 was held before.
    EXPECT_EQ(role->GetItemCount(9100), 6) << "two drawn and the level's four returned";
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(2501));
    EXPECT_FALSE(screen.IsShow());
}

}  // namespace
