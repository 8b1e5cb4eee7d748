/*
 * Checks how cart, collecting, hunting, buff and shop messages are written and read, using stored
 * fixtures and short JSON replies. Requests are made blank, given values and compared as JSON text
 * with a named fixture. Binary replies are decoded from a whole frame, checked field by field and,
 * for two of them, encoded again to compare bytes. ExpectFighter is shared by the binary tests and
 * relies on the fixture numbering its values by place. Later checks in a test depend on earlier
 * assertions that the nested records exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tervalo/Messages/Msg_C_S_ReqDelTrap.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetCollect.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/Messages/Msg_S_C_AckBuffList.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateHuntPos.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartListEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CartReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateBoxShop.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SetCollect.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SetHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckLevelGift.h"
#include "Stage/core/LogSink.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

using bodies::DecodeAs;
using bodies::Frame;
using bodies::Reply;

// The expected texts come from fixtures, so a change in how many places a list takes, or in what
// fills the spare ones, shows as a text difference. One list has three ids and the other twelve.
TEST(CartMessagesTest, FixedArraysArePaddedAndCut) {
    auto collect = bodies::Request<Msg_C_S_ReqSetCollect>();
    collect.lstCollectID = {31, 32, 33};
    EXPECT_EQ(bodies::Body(collect), bodies::Json("set_collect_3"));
    auto traps = bodies::Request<Msg_C_S_ReqDelTrap>();
    for (int64_t id = 1; id <= 12; ++id) traps.lstTrapID.push_back(id);
    EXPECT_EQ(bodies::Body(traps), bodies::Json("del_trap_12"));
    auto quest = bodies::Request<Msg_C_S_SetQuest>();
    quest.nTaskID = 1234;
    // The value is negative and below the 32-bit minimum of -2147483648, so losing the sign or the
    // upper half would change the text.
    quest.lValue = -9000000000LL;
    EXPECT_EQ(bodies::Body(quest), bodies::Json("set_quest"));
}

// Each value of a fighter record of the fixture is its place number plus the
// record's base; flags are the place's parity, floats half past.
void ExpectFighter(const SArenaHeroInfo& h, int32_t base) {
    // The added numbers are places in the record, not byte offsets. An array takes one place per
    // element: vAttr starts at place 4, so its element 34 is at place 38. Checking far elements as
    // well as first ones reveals an array read with the wrong length.
    EXPECT_EQ(h.nHeroID, base);
    EXPECT_EQ(h.nPosition, base + 3);
    EXPECT_EQ(h.vAttr[0], base + 4);
    EXPECT_EQ(h.vAttr[34], base + 38);
    EXPECT_EQ(h.vSkillID[5], base + 44);
    EXPECT_EQ(h.nTempFightTime, base + 47);
    // Exact comparison works here because a half added to integers of this size has an exact float
    // form.
    EXPECT_EQ(h.nExtraAttPer[0], static_cast<float>(base + 52) + 0.5f);
    EXPECT_EQ(h.nExtraCritDefPer[3], static_cast<float>(base + 119) + 0.5f);
    EXPECT_EQ(h.nCDTime, base + 120);
    // The bases used in these tests are even, so the parity comes from the place alone: 121 and
    // 143 are odd and both flags must be true.
    EXPECT_EQ(h.bStrike, (base + 121) % 2 == 1);
    EXPECT_EQ(h.bHaveSkillWeapon[1], (base + 143) % 2 == 1);
    // These are late places in the record. A field read too wide or too narrow earlier on would
    // shift them, so they guard the layout before them.
    EXPECT_EQ(h.lstSecretLevel[5], base + 190);
    EXPECT_EQ(h.nOnlyID, base + 191);
    EXPECT_EQ(h.nPetID, base + 192);
}

TEST(CartMessagesTest, CartReplyReadsTheWholeBinaryRecord) {
    const std::vector<uint8_t> frame = Frame("cart_data");
    // The cart record takes 171 + 3895 + 1470 = 5536 bytes and the whole frame 5572. The sum has
    // no room for alignment padding, so the record must be read field by field and not laid over a
    // struct.
    ASSERT_EQ(frame.size(), 17u + 4 + (171 + 5 * 779 + 30 * 49) + 1 + 2 + 4 + 8);
    auto msg = DecodeAs<Msg_S_C_Ack_CartDataEx>(frame);
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nResult, 0);
    const SCartDataServer& cart = msg->sCartData;
    // The three parts are held indirectly and may be empty. The assertion ends the test before any
    // of them is dereferenced.
    ASSERT_TRUE(cart.sDataBase && cart.sHeros && cart.sCartHistory);
    const SCartDataBase& base = *cart.sDataBase;
    EXPECT_EQ(base.m_nAccountID, 1001);
    EXPECT_EQ(base.m_szAccountName, "account1");
    EXPECT_EQ(base.m_nDBID, 2001);
    EXPECT_EQ(base.m_szCharName, "车主1");
    EXPECT_EQ(base.m_nLevel, 31);
    EXPECT_EQ(base.m_nServerChildID, 6);
    EXPECT_EQ(base.m_szGameName, "game");
    EXPECT_EQ(base.m_nCartID, 4);
    EXPECT_EQ(base.m_nCreateTime, 1700000001);
    EXPECT_EQ(base.m_nCartState, 4);
    EXPECT_EQ(base.m_lstFightDBID[0], 7001);
    // An unused fight place is still carried in the record and reads as 0.
    EXPECT_EQ(base.m_lstFightDBID[1], 0);
    ASSERT_TRUE(cart.sHeros->sHeroData);
    ASSERT_EQ(cart.sHeros->sHeroData->size(), 5u);
    // The bases run 20000, 21000 and so on to 24000, so a fighter taken from a neighbouring record
    // is off by a multiple of 1000.
    for (int i = 0; i < 5; ++i) ExpectFighter((*cart.sHeros->sHeroData)[static_cast<std::size_t>(i)], 20000 + 1000 * i);
    ASSERT_TRUE(cart.sCartHistory->sCartHistory);
    ASSERT_EQ(cart.sCartHistory->sCartHistory->size(), 30u);
    // The last of thirty records has index 29, which shows in its start time 1600000029 and its
    // name. It comes out right only if the 29 before it were read at 49 bytes each.
    const SCartHistoryInfo& last = cart.sCartHistory->sCartHistory->back();
    EXPECT_EQ(last.lStartTime, 1600000029);
    EXPECT_EQ(last.nCartID, 4);
    EXPECT_EQ(last.nHisType, 3);
    EXPECT_EQ(last.szCharName, "劫车者29");
    EXPECT_EQ(last.nDecCartMoney, 79);
    // These four fields follow the cart record, so they are right only when the record consumed
    // exactly its 5536 bytes.
    EXPECT_EQ(msg->bIsMine, 1);
    EXPECT_EQ(msg->sHisType, 3);
    EXPECT_EQ(msg->nAddMoney, 500);
    EXPECT_EQ(msg->lTargetDBID, 2001);

    // Written again, the record gives python's bytes: every place is where
    // the layout puts it.
    std::vector<uint8_t> again;
    ASSERT_TRUE(MsgCodec::Encode(*msg, again));
    EXPECT_EQ(msgtest::Hex(again), msgtest::Hex(frame));
}

TEST(CartMessagesTest, CartListReadsTenRecordsAndNothingPastItsFrame) {
    const std::vector<uint8_t> frame = Frame("cart_list");
    // Ten records are always present in the frame, used or not: 17 + 12 + 55360 = 55389 bytes.
    ASSERT_EQ(frame.size(), 17u + 12 + 10 * 5536);
    auto list = DecodeAs<Msg_S_C_Ack_CartListEx>(frame);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->nDBID, 2002);
    ASSERT_TRUE(list->m_lstData[9].sDataBase);
    int carts = 0;
    // Empty places are told by a cart id that is not above 0. The pointer is tested first because
    // a place may have no base record. Six of the ten places hold a cart.
    for (const SCartDataServer& c : list->m_lstData) carts += c.sDataBase && c.sDataBase->m_nCartID > 0;
    EXPECT_EQ(carts, 6);
    // Last fighter of the last record: base 100000 for the record plus 4000 for fighter 4.
    ExpectFighter((*list->m_lstData[9].sHeros->sHeroData)[4], 100000 + 4000);

    // One byte short: the header promises more than the frame holds.
    stage::LogCapture quiet;
    // The length field still says 55389 while the buffer holds 55388 bytes, so the frame is
    // refused on its length.
    std::vector<uint8_t> cut(frame.begin(), frame.end() - 1);
    EXPECT_EQ(MsgCodec::Decode(cut), nullptr);
    // The length made to match: the body ends inside the last record.
    LittleEndian::Store(cut.data(), static_cast<int32_t>(cut.size()));
    // With 55388 stored as the length, the length no longer gives the cut away, and the refusal
    // has to come from reading the body.
    EXPECT_EQ(MsgCodec::Decode(cut), nullptr);
}

TEST(CartMessagesTest, CartFightReadsTheComputedFightAndItsRewards) {
    const std::vector<uint8_t> frame = Frame("cart_fight");
    // Three flags, a 33-byte name, 9 fighters of 779 bytes, 100 actions of 195.
    ASSERT_EQ(frame.size(), 17u + 4 + 8 + (36 + 9 * 779 + 100 * 195) + 5 * 4 + 5 * 8);
    auto fight = DecodeAs<Msg_S_C_Ack_CartFightData>(frame);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->nResult, 1);
    EXPECT_EQ(fight->nDstDBID, 2001);
    EXPECT_FALSE(fight->sData.bMonster);
    EXPECT_TRUE(fight->sData.bCanFight);
    EXPECT_EQ(fight->sData.strCharName, "押镖人");
    ASSERT_TRUE(fight->sData.sDstData && fight->sData.sFightDetail);
    // Index 8 is the ninth and last fighter, so eight records of 779 bytes lie before it.
    ExpectFighter((*fight->sData.sDstData)[8], 58000);
    ASSERT_EQ(fight->sData.sFightDetail->size(), 100u);
    EXPECT_EQ(fight->sData.sFightDetail->back().nAttackHP, 990);
    EXPECT_EQ(fight->nMaterial[4], 5);
    // This is 2^53 + 1, which a double cannot hold. Any detour through floating point would give a
    // number ending in 992.
    EXPECT_EQ(fight->nDropItemID[4], 9007199254740993LL);
    std::vector<uint8_t> again;
    ASSERT_TRUE(MsgCodec::Encode(*fight, again));
    EXPECT_EQ(msgtest::Hex(again), msgtest::Hex(frame));
}

TEST(CartMessagesTest, RecordListsKeepOnlyRecordsWithAPositiveId) {
    auto collect = Reply<Msg_S_C_Ack_SetCollect>(
        1185, R"({"1RT":"0","2CT":[{"1CD":"0"},{"1CD":"31","2CT":"2"},{"1CD":"-4"},{"1CD":"32"}]})");
    ASSERT_TRUE(collect);
    ASSERT_EQ(collect->lstCollectMat.size(), 2u);
    EXPECT_EQ(collect->lstCollectMat[0].nCollectCnt, 2);
    // Kept records close up: 0 and -4 are dropped, so 32 moves from the fourth place sent to index
    // 1.
    EXPECT_EQ(collect->lstCollectMat[1].nCollectID, 32);

    auto hunt = Reply<Msg_S_C_Ack_SetHunt>(1186, R"({"1RT":"0","2HT":[{"1TD":"0"},{"1TD":"5","5BT":"1"},{"1TD":"-1"}]})");
    ASSERT_TRUE(hunt);
    ASSERT_EQ(hunt->lstHunt.size(), 1u);
    EXPECT_EQ(hunt->lstHunt[0].nTrapID, 5);
    EXPECT_TRUE(hunt->lstHunt[0].bIsBeHunt);

    auto buffs = Reply<Msg_S_C_AckBuffList>(1302, R"({"1BT":[{"1SD":"3","2AE":"60","3RE":"1700000000"},{"1SD":"0"}]})");
    ASSERT_TRUE(buffs);
    ASSERT_EQ(buffs->lstBuffList.size(), 1u);
    EXPECT_EQ(buffs->lstBuffList[0].dwRealStartTime, 1700000000);
    EXPECT_TRUE(Reply<Msg_S_C_AckBuffList>(1302, R"({"1BT":[]})")->lstBuffList.empty());
}

TEST(CartMessagesTest, AbsentRecordsAreMadeByTheClassesThatCreateThem) {
    auto reward = Reply<Msg_S_C_Ack_CartReward>(2333, R"({"1RT":"0","3AY":"250"})");
    ASSERT_TRUE(reward && reward->sHistory);
    ASSERT_TRUE(reward->sHistory->sCartHistory);
    // A history that was not sent is still created with its thirty places, the same count as in
    // the binary cart record.
    EXPECT_EQ(reward->sHistory->sCartHistory->size(), 30u);
    EXPECT_EQ(reward->nAddMoney, 250);

    auto hunt = Reply<Msg_S_C_AckUpdateHuntPos>(1328, R"({"1RT":"0"})");
    ASSERT_TRUE(hunt && hunt->sData);
    EXPECT_EQ(hunt->sData->nTrapID, 0);

    auto gift = Reply<Msg_S_C_AckLevelGift>(1268, R"({"2SU":"1"})");
    ASSERT_TRUE(gift && gift->levelGift);
    EXPECT_EQ(gift->levelGift->nSkillType, 0);  // no slot carries it

    // The shop is read only when it came.
    EXPECT_FALSE(Reply<Msg_S_C_Ack_CreateBoxShop>(1184, R"({"1RT":"0"})")->sShopData);
    auto shop = Reply<Msg_S_C_Ack_CreateBoxShop>(1184, R"({"1RT":"0","2SA":{"1ND":"88","2IA":[0,5,1001,2,1002]}})");
    ASSERT_TRUE(shop && shop->sShopData);
    EXPECT_EQ(shop->sShopData->nNpcID, 88);
    // The item array is read in pairs of id and count: (0, 5) is dropped for its id, (1001, 2) is
    // kept, and 1002 has no partner, which leaves one entry.
    ASSERT_EQ(shop->sShopData->dicItemData.Count(), 1);
    EXPECT_EQ(shop->sShopData->dicItemData.Get(1001), 2);
}

}  // namespace
