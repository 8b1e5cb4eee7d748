// The item tips screen's sell, destroy and quick-sell buttons on the
// shipped documents of the tips and the warning box: which sale goes at
// once and which asks with which text, destroying that always asks, locked
// items, a confirmed sale of an item that has left the bag, and the
// quick-sell screen by item type.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/QuickSellLogic.h"
#include "Tervalo/Messages/MSG_S_C_AckIntensifyEquip.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUseItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqItemDestroy.h"
#include "Tervalo/Messages/Msg_C_S_ReqItemSell.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using Log = std::vector<std::string>;

// Each test shows an item with Show, presses a button of the tips and reads the outcome in three
// places: the question in the warning box, the requests left in the queue, and the tip texts.
// Network answers are passed straight to ItemInfoNet.
class ItemInfoTipsSellTest : public itemtipstest::TipsScreenFixture {
protected:
    void SetUp() override {
        TipsScreenFixture::SetUp();
        // Only 1001 may be sold to an NPC; the sell button of 1002 leads to destroying instead.
        // 8002 exchanges into 3002, whose name Palm the exchange tip has to show.
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strType", "Prop"}, {"m_bIsCanSellNpc", "True"}, {"m_strSellBtnDesc", "Sell"}},
            {{"m_nID", "1002"}, {"m_strType", "Prop"}, {"m_strSellBtnDesc", "Scrap"}},
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}},
            {{"m_nID", "4001"}, {"m_strType", "DanYao"}},
            {{"m_nID", "8001"}, {"m_strType", "Prop"}, {"m_strExChangeInfo", "5|3001"}},
            {{"m_nID", "3002"}, {"m_strName", "Palm"}, {"m_strType", "Skill"}},
            {{"m_nID", "8002"}, {"m_strType", "Prop"}, {"m_strExChangeInfo", "2|3002"}},
        });
        // Text 520 is filled with the sell text of the item, so 1002 asks "destroy (Scrap)?". Text
        // 125 takes a name and a count.
        Strings({{"57", "Warning"},
                 {"218", "sell quality?"},
                 {"386", "sell intensified quality?"},
                 {"387", "sell intensified?"},
                 {"520", "destroy ({0})?"},
                 {"588", "destroy intensified?"},
                 {"589", "destroy quality?"},
                 {"756", "locked destroy"},
                 {"757", "locked sell"},
                 {"125", "got {0} x{1}"}});
        // The lowest quality that asks before a sale: 3 goes through at once, 4 asks.
        CommonXML::Instance().m_nSellItemQuality = 4;
        // The bag screen shown on three other items: the tips remember the
        // cell of theirs.
        for (std::int64_t id = 1; id <= 3; ++id) Hold(1002, 1, id);
        BagScreen().SetVisible(true);
    }
    // A bag item shown in the bag layout, in place of an earlier one of the id.
    std::shared_ptr<CCharItem> Show(std::int32_t id, std::int32_t quality, std::int32_t intensify,
                                    std::int32_t count = 1) {
        // The unique id is 500 plus the table id, so 1001 becomes 1501 in the expected requests.
        // Removing the earlier item keeps one stack per id when a loop shows the same one again.
        role->GetBag()->PopItemByOnlyID(500 + id);
        auto item = Hold(id, count, 500 + id);
        item->m_nQuality = quality;
        item->m_nQiangHuaLevel = intensify;
        // Redraws the bag before the tips open, so the item already has a cell and BagCell can
        // find it.
        BagScreen().Refresh(false);
        screen.RefeashItemInfo(item, ItemShowType::eType_StorePack, nullptr, false, false);
        return item;
    }
    // The requests queued as "sell <id> x<count>" and "destroy <id>"; the queue is emptied.
    static Log Sent() {
        // Messages of other kinds are taken out of the queue as well, but leave no entry.
        Log out;
        for (const auto& m : msgtest::TakeQueued()) {
            if (auto* s = dynamic_cast<Msg_C_S_ReqItemSell*>(m.get()))
                out.push_back("sell " + std::to_string(s->m_lOnlyID) + " x" + std::to_string(s->m_nSellCount));
            if (auto* d = dynamic_cast<Msg_C_S_ReqItemDestroy*>(m.get()))
                out.push_back("destroy " + std::to_string(d->m_lOnlyID));
        }
        // A sale that was sent leaves the lock held, and the next one would wait for it. No answer
        // arrives in these tests, so the lock is released here.
        LogicCommonNet::IsLock(false);
        return out;
    }
    void Sell() { screen.Button_ItemSellOnButtonClick(nullptr); }
};

TEST_F(ItemInfoTipsSellTest, ASaleGoesAtOnceOrAsksByIntensifyAndQuality) {
    struct Case {
        std::int32_t quality;
        std::int32_t intensify;
        const char* asked;  // "" sells at once
    };
    // The four cases cover both conditions: neither, quality alone, intensify alone, and both,
    // which has a text of its own.
    for (const Case& c : std::vector<Case>{{3, 0, ""},
                                           {4, 0, "sell quality?"},
                                           {3, 1, "sell intensified?"},
                                           {5, 2, "sell intensified quality?"}}) {
        // Hidden first, so that a question left open by the previous case is not taken for one of
        // this case.
        box.SetVisible(false);
        Show(1001, c.quality, c.intensify, 5);
        Sell();
        const std::string what = std::to_string(c.quality) + "/" + std::to_string(c.intensify);
        EXPECT_EQ(Asked(), c.asked) << what;
        if (c.asked[0] != '\0') {
            EXPECT_TRUE(Sent().empty()) << what << ": nothing before yes";
            box.Button_YesOnButtonClick(nullptr);
        }
        EXPECT_EQ(Sent(), Log{"sell 1501 x5"}) << what << ": the whole stack";
        ASSERT_GE(BagCell(1501), 0) << what;
        EXPECT_EQ(screen.RefreshIndex(), BagCell(1501)) << what << ": the cell to select next";
        // Back to none, or the next case could pass on the index this one left.
        screen.RefreshIndex(-1);
    }
    Show(1001, 4, 0);
    Sell();
    box.Button_NoOnButtonClick(nullptr);
    EXPECT_TRUE(Sent().empty()) << "no sends nothing";

    // Quality 1 without intensify would sell at once, so only the lock can hold this sale back.
    Show(1001, 1, 0)->m_bIsLock = true;
    Sell();
    EXPECT_EQ(tips->tips, Log{"locked sell"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemInfoTipsSellTest, AnItemNotForSaleIsDestroyedAfterAsking) {
    struct Case {
        std::int32_t quality;
        std::int32_t intensify;
        const char* asked;
    };
    // Destroying has no silent case: even the plain item of the last row asks, with its own sell
    // text in the question. Intensify and high quality have a wording each.
    for (const Case& c : std::vector<Case>{{1, 1, "destroy intensified?"},
                                           {6, 0, "destroy quality?"},
                                           {1, 0, "destroy (Scrap)?"}}) {
        box.SetVisible(false);
        Show(1002, c.quality, c.intensify);
        Sell();
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_TRUE(Sent().empty());
        box.Button_YesOnButtonClick(nullptr);
        EXPECT_EQ(Sent(), Log{"destroy 1502"});
    }
    Show(1002, 1, 0)->m_bIsLock = true;
    Sell();
    EXPECT_EQ(tips->tips, Log{"locked destroy"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemInfoTipsSellTest, AConfirmedSaleOfAnItemThatLeftTheBagClosesTheScreen) {
    // Quality 4 makes the sale wait for an answer, which leaves time to take the item out of the
    // bag between the question and the yes.
    Show(1001, 4, 0);
    Sell();
    role->GetBag()->PopItemByOnlyID(1501);
    // Cleared, so that the flag checked below must come from the failed confirmation.
    UIUpdate::Instance().NeedUpdateUI(false);
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.CurICharItem(), nullptr);
    EXPECT_EQ(screen.LastOnlyID(), 0);
    EXPECT_EQ(screen.RefreshIndex(), -1);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());

    LogicCommonNet::IsLock(true);
    // Quality 1 needs no confirmation, so the empty queue is due to the lock and not to an open
    // question.
    Show(1001, 1, 0);
    Sell();
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "a sale waits for the lock";
}

TEST_F(ItemInfoTipsSellTest, QuickSellOpensForEquipmentAndSkillsOnly) {
    ASSERT_NE(screendoc::LoadScreen("QuickSell"), nullptr);
    // A local object that the registry knows only by address, so its entry is erased before the
    // test ends.
    QuickSellLogic sell;
    sell.InitLogic("QuickSell");
    host->registry[eUI_QuickSell] = &sell;
    // Equipment opens type 10, skills 11; 0 opens nothing.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {{2001, 10}, {3001, 11}, {4001, 0}, {1001, 0}};
    for (const auto& [id, type] : cases) {
        sell.SetVisible(false);
        Show(id, 1, 0);
        screen.Button_QuickSellOnButtonClick(nullptr);
        EXPECT_EQ(sell.IsShow(), type != 0) << id;
        if (type != 0) {
            EXPECT_EQ(sell.CurItemType(), type) << id;
        }
    }
    host->registry.erase(eUI_QuickSell);
}

TEST_F(ItemInfoTipsSellTest, AConfirmedIntensifySetsTheBagItemsLevelAndRedrawsTheForging) {
    // The cap used below: a confirmed level of 14 ends as 10.
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 10;
    ASSERT_NE(screendoc::LoadScreen("Equip"), nullptr);
    EquipLogic forge;
    forge.InitLogic("Equip");
    host->registry[eUI_Equip] = &forge;
    stage::SceneNode* effect = forge.GetEquipUI()->GetSprite_IntensifyEffObject()->Node();
    // Off beforehand, so the effect can only be started by the answer.
    forge.ShowIntensifyEff(false);
    const auto helm = Show(2001, 3, 2);
    MSG_S_C_AckIntensifyEquip ok;
    ok.m_lEquipOnlyID = helm->nOnlyInt;
    ok.m_nCurIntensifyLv = 3;
    // Stands for the lock of the request that is being answered; handling the answer has to
    // release it.
    LogicCommonNet::IsLock(true);
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_EQ(helm->m_nQiangHuaLevel, 3);
    EXPECT_TRUE(effect->ActiveSelf()) << "the forging screen plays its intensify effect";
    EXPECT_FALSE(LogicCommonNet::IsLock());

    ok.m_nCurIntensifyLv = 14;
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_EQ(helm->m_nQiangHuaLevel, 10) << "capped at the quality's maximum";
    // Turned off again, so that the two answers that find nothing can be seen not to start it.
    forge.ShowIntensifyEff(false);
    // Hero 99 does not exist. The hero id then goes back to 0, so that the second answer fails on
    // the unknown item and not on the hero.
    ok.m_lHeroOnlyID = 99;
    ItemInfoNet::Instance().ProcessMsg(ok);
    ok.m_lHeroOnlyID = 0;
    ok.m_lEquipOnlyID = 12345;
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_FALSE(effect->ActiveSelf()) << "a hero or an item that is missing changes nothing";
    host->registry.erase(eUI_Equip);
}

TEST_F(ItemInfoTipsSellTest, AConfirmedExchangeNamesItsTargetAndAUsedUpItemClosesTheTips) {
    const auto page = Show(8002, 1, 0);
    // Read before the answer, to compare with the index the tips remember afterwards.
    const std::int32_t at = BagCell(page->nOnlyInt);
    ASSERT_GE(at, 0);
    MSG_S_C_AckTryUseItem ok;
    // An answer takes effect only while a use is waiting, so each ProcessMsg that should act needs
    // its own request first.
    ASSERT_TRUE(ItemInfoNet::ReqUseItem(page->nOnlyInt));
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_EQ(tips->tips, Log{"got Palm x1"});
    EXPECT_EQ(screen.RefreshIndex(), at);
    EXPECT_TRUE(screen.IsShow()) << "an exchange leaves the closing to the bag's refresh";

    Show(1001, 1, 0);
    ASSERT_TRUE(ItemInfoNet::ReqUseItem(1501));
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_TRUE(screen.IsShow()) << "one is still held";
    const std::int32_t left = BagCell(1501);
    ASSERT_GE(left, 0);
    // The item leaves the bag's data, but the bag screen is not redrawn, so the cell it was shown
    // in can still be remembered.
    role->GetBag()->PopItemByOnlyID(1501);
    ASSERT_TRUE(ItemInfoNet::ReqUseItem(1501));
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.RefreshIndex(), left) << "the cell it left";
    // An answer with no use waiting acts on nothing.
    tips->tips.clear();
    Show(8002, 1, 0);
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_TRUE(tips->tips.empty());
}

TEST_F(ItemInfoTipsSellTest, ALateUseAnswerActsOnTheUsedItemNotTheOneShownSince) {
    // The last of the single-use item is used, and the tips then show the
    // exchange item before the answer comes.
    const auto used = Show(1001, 1, 0);
    // The request fixes which item the answer belongs to. Had the answer gone by the shown item,
    // 8002 would be announced as an exchange for Palm, and the tips could be closed for an item
    // that is still held.
    ASSERT_TRUE(ItemInfoNet::ReqUseItem(used->nOnlyInt));
    Show(8002, 1, 0);
    role->GetBag()->PopItemByOnlyID(used->nOnlyInt);
    MSG_S_C_AckTryUseItem ok;
    ItemInfoNet::Instance().ProcessMsg(ok);
    EXPECT_TRUE(tips->tips.empty()) << "no exchange of the shown item is told";
    EXPECT_TRUE(screen.IsShow()) << "the tips of the item shown since stay";
    EXPECT_EQ(screen.CurICharItem()->m_nItemID, 8002);
}

}  // namespace
