// The escort carts' data: arrival, progress and time texts on the server
// clock, the reward in single precision against python3's float32 model, the
// own record in the list, the arrival tip, the robbery flag as the game's
// answers see it, the opening check, the bonus windows and the history lines.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Records/SCartHistoryInfo.h"
#include "Tervalo/Records/STournHistoryInfo.h"
#include "Tervalo/World/CartHistoryInfoCtrl.h"
#include "Tervalo/World/CartHistoryLogic.h"
#include "tests/Tervalo/UI/TypedNamesSupport.h"
#include "tests/Tervalo/World/CartSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using carttest::Cart;

// python3 with the fight tests' float32 model importable.
std::string Float32Model(const std::string& program) {
    // The program is written to a temporary file, run with the fixtures directory as its first
    // argument and deleted after its output is captured.
    const std::string file = externaltool::TempPath("cartf32").string();
    // The search path must be extended before the import, since the float32 model lives in the
    // directory passed as argv[1]. The program follows both lines and can use f32 at once.
    externaltool::WriteFile(file, "import sys\nsys.path.insert(0, sys.argv[1])\nfrom fight_float32 import f32\n" + program);
    const std::string out =
        externaltool::RunCommand(externaltool::Python() + " \"" + file + "\" \"" + TERVALO_FIXTURES_DIR + "\"").out;
    std::filesystem::remove(file);
    return out;
}

// Compares floats by their exact bit pattern. EXPECT_FLOAT_EQ accepts values a few units in the
// last place apart, which would hide a different rounding order.
std::string Bits(float f) {
    // Eight hex digits and the terminating zero.
    char out[9];
    std::snprintf(out, sizeof out, "%08x", std::bit_cast<std::uint32_t>(f));
    return out;
}

// A float's nine significant digits, which python's f32 reads back to it.
std::string Decimal(float f) {
    char out[32];
    std::snprintf(out, sizeof out, "%.9g", static_cast<double>(f));
    return out;
}

class CartDataTest : public carttest::CartFixture {};

constexpr std::int64_t T = 1893456000;  // 2030-01-01 08:00 server time

TEST_F(CartDataTest, ASpedUpCartArrivesEarlierAndCountsItsMinutesUp) {
    SCartDataServer cart = Cart(7, 2, T);
    // One speed-up is worth 600 of the 1800 seconds, so this cart arrives at T + 1200.
    cart.sDataBase->m_nAddSpeedCnt = 1;
    At(T + 600);
    const float fHalf = Data().GetCartSliderValue(&cart);
    // The speed-up counts as time already passed, and the duration stays whole: (600 + 600) /
    // 1800.
    EXPECT_FLOAT_EQ(fHalf, 0.6666667f);
    std::string strText = "caller";
    EXPECT_EQ(Data().GetCartLeftTime(&cart, strText), 600);
    EXPECT_EQ(strText, "11 min") << "10 whole minutes + 1";
    At(T + 1200 - 30);
    EXPECT_EQ(Data().GetCartLeftTime(&cart, strText), 30);
    EXPECT_EQ(strText, "1 min");
    // The added minute shows at a whole minute too: 60 seconds left give 1 + 1 = 2, while 30
    // seconds give 0 + 1.
    At(T + 1200 - 60);
    Data().GetCartLeftTime(&cart, strText);
    EXPECT_EQ(strText, "2 min");
    // At zero seconds the text switches to the arrival word instead of "1 min", and the progress
    // is exactly (1200 + 600) / 1800 = 1.
    At(T + 1200);
    EXPECT_EQ(Data().GetCartLeftTime(&cart, strText), 0);
    EXPECT_EQ(strText, "arrived");
    EXPECT_GE(Data().GetCartSliderValue(&cart), 1.0f);
    // Past the arrival the time left goes negative, 1200 - 1500 = -300, and the progress passes
    // one: (1500 + 600) / 1800.
    At(T + 1500);
    EXPECT_EQ(Data().GetCartLeftTime(&cart, strText), -300);
    const float fOver = Data().GetCartSliderValue(&cart);
    // A clock before the creation gives a negative progress: (-900 + 600) / 1800.
    At(T - 900);
    const float fBefore = Data().GetCartSliderValue(&cart);
    EXPECT_GT(fOver, 1.0f) << "not clamped";
    EXPECT_LT(fBefore, 0.0f);

    // The numerator as a float divided by the float duration, as python's float32 gives it.
    std::ostringstream golden;
    // The numerators are the three passed times from above, 600 + 600, 1500 + 600 and -900 + 600,
    // in the order in which the bits are written below.
    golden << Float32Model("from fight_float32 import bits\nfor n in (1200, 2100, -300):\n    print(bits(f32(f32(n) / f32(1800))))\n");
    std::ostringstream ours;
    for (float f : {fHalf, fOver, fBefore}) ours << Bits(f) << "\n";
    EXPECT_EQ(ours.str(), golden.str());

    // Without a Cart row for the quality: nothing to count.
    SCartDataServer unknown = Cart(8, 5, T);
    // The text is filled beforehand to show that the call leaves it untouched when the quality has
    // no row.
    strText = "caller";
    EXPECT_EQ(Data().GetCartSliderValue(&unknown), 0.0f);
    EXPECT_EQ(Data().GetCartLeftTime(&unknown, strText), 0);
    EXPECT_EQ(strText, "caller");
    EXPECT_EQ(Data().GetCartSliderValue(nullptr), 0.0f);
}

// The server's creation time at the ends of its range: the arrival holds at
// the int64 limits, the minutes left (billions, to the date range's end) and
// the seconds left at the int32 limits instead of wrapping, and the record
// is logged once until a cart screen opens again.
TEST_F(CartDataTest, ServerTimesAtTheirLimitsAreHeldAndLogged) {
    At(T);
    stage::LogCapture capture(false);
    std::string strText;
    struct Case {
        std::int64_t lCreate;
        std::int32_t nLeft;
        const char* text;
    };
    // The last case lies 1000 below the limit, so the creation time itself fits and the overflow
    // comes from adding the way to it. The smallest value goes wrong at the other end, when the
    // current time is subtracted.
    const Case cases[] = {
        {250000000000, INT32_MAX, "2147483647 min"},  // in the year 9892: ~4e9 minutes away
        {INT64_MAX, INT32_MAX, "2147483647 min"},
        {INT64_MIN, INT32_MIN, "arrived"},
        {INT64_MAX - 1000, INT32_MAX, "2147483647 min"},
    };
    for (const Case& c : cases) {
        // The cases all use cart 7, whose report is made once. Without this call the later cases
        // would log nothing and the check of the messages would fail.
        Data().StartTimeReports();
        capture.Clear();
        SCartDataServer cart = Cart(7, 2, c.lCreate);
        // Three negative speed-ups add 3 * 600 to the 1800 seconds, so the arrival is the creation
        // time + 3600.
        cart.sDataBase->m_nAddSpeedCnt = -3;  // a negative count from the server lengthens the way
        EXPECT_EQ(Data().GetCartLeftTime(&cart, strText), c.nLeft) << c.lCreate;
        EXPECT_EQ(strText, c.text) << c.lCreate;
        const float fPassed = Data().GetCartSliderValue(&cart);
        EXPECT_TRUE(std::isfinite(fPassed)) << c.lCreate;
        // The smallest creation time is the one case that counts as arrived; the far future ones
        // stay below 1.
        EXPECT_EQ(fPassed >= 1.0f, c.lCreate == INT64_MIN) << c.lCreate;
        EXPECT_EQ(Data().GetCartLeftTime(&cart, strText), c.nLeft) << "the same each second";
        // Three calls have met the out of range record by now, two for the time left and one for
        // the progress, and together they leave a single message.
        EXPECT_EQ(capture.Messages(),
                  std::vector<std::string>{"cart 7: the server's creation time " + std::to_string(c.lCreate) +
                                           " puts its arrival out of range; the time left and the progress are "
                                           "held at their limits"});
    }
}

TEST_F(CartDataTest, TheRewardFollowsTheFloat32Model) {
    // The fields are in the order base, scale, count, as the python function takes them.
    // GetRewardMoney takes the count before the scale, so the two calls below differ in their
    // order.
    struct Case {
        std::int32_t nBase, nScale, nCount;
        float fLoss;
    };
    // The rows cover a base of 0, a negative scale, no robbery at all and a loss of 3 * 40 = 120
    // percent, besides fractions that float32 cannot hold exactly.
    const std::vector<Case> cases = {{1000, 20, 2, 5.0f}, {777, 13, 3, 2.5f}, {0, 50, 0, 0.0f},  {1000, -50, 0, 5.0f},
                                     {900, 0, 3, 40.0f},  {12345, 7, 1, 3.3f}, {999999, 1, 2, 0.1f}};
    std::ostringstream program, ours;
    // The model rounds to float32 after each step and truncates twice, once for the scaled base
    // and once for the result. Doing the arithmetic in another order or in double can change the
    // last unit of the money.
    program << "def reward(base, scale, count, loss):\n"
               "    if base < 1: return 0\n"
               "    scale = max(scale, 0)\n"
               "    l = f32(f32(loss) * f32(count)) if count >= 1 else 0.0\n"
               "    scaled = int(f32(f32((scale + 100) * base) / f32(100)))\n"
               "    return max(int(f32(f32(f32(f32(100) - l) * f32(scaled)) / f32(100))), 0)\n";
    for (const Case& c : cases) {
        // The loss per robbery is a shared setting and not an argument, so it has to be set before
        // each call.
        CommonXML::Instance().m_fDecCartScale = c.fLoss;
        ours << Data().GetRewardMoney(c.nBase, c.nCount, c.nScale) << "\n";
        program << "print(reward(" << c.nBase << ", " << c.nScale << ", " << c.nCount << ", "
                << Decimal(c.fLoss) << "))\n";
    }
    EXPECT_EQ(ours.str(), Float32Model(program.str()));
    CommonXML::Instance().m_fDecCartScale = 5.0f;
    // 1000 with 20 percent more is 1200; two robberies at 5 percent take 10 percent of it, which
    // leaves 1080.
    EXPECT_EQ(Data().GetRewardMoney(1000, 2, 20), 1080);
    CommonXML::Instance().m_fDecCartScale = 2.5f;
    // 777 * 113 / 100 is cut to 878 first. Three robberies take 7.5 percent, and 878 * 92.5 / 100
    // = 812.15 is cut to 812.
    EXPECT_EQ(Data().GetRewardMoney(777, 3, 13), 812);
    EXPECT_EQ(Data().GetRewardMoney(777, 0, 13), 878) << "the scaled base alone";
    EXPECT_EQ(Data().GetRewardMoney(0, 0, 500), 0);
    EXPECT_EQ(Data().GetRewardMoney(1000, 0, -50), 1000) << "a negative scale counts as 0";
    // Two robberies at 60 percent make 120, so the remaining share would be -20 percent; the
    // result is held at 0.
    CommonXML::Instance().m_fDecCartScale = 60.0f;
    EXPECT_EQ(Data().GetRewardMoney(1000, 2, 0), 0) << "a loss above 100";
    // The product is taken in 64 bits: no wrap into a negative reward.
    CommonXML::Instance().m_fDecCartScale = 0.0f;
    // (100 + 100) * 30000000 is 6000000000, which does not fit into 32 bits.
    EXPECT_GT(Data().GetRewardMoney(30000000, 0, 100), 0);
}

TEST_F(CartDataTest, TheOwnRecordGoesInFrontOfTheListAndArrivesOnce) {
    // Without a quality from the server the current cart is 1, the same as for a stored quality of
    // 1.
    EXPECT_EQ(Data().GetCurCartID(), 1);
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_CartQuality, 1);
    EXPECT_EQ(Data().GetCurCartID(), 1);
    GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_CartQuality, 3);
    EXPECT_EQ(Data().GetCurCartID(), 3);

    // The clock stays here for the rest of the test. A quality 2 cart created at T arrived at T +
    // 1800, while those created from T + 4000 on are still under way.
    At(T + 5000);
    // The first own record marks an arrived cart and shows the arrival tip.
    Data().SetMyCartData(Cart(1, 2, T));
    EXPECT_TRUE(Data().GetCartDataList().empty()) << "an empty list stays empty";
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nCartState, CartData::kStateArrived);
    EXPECT_EQ(Tips(), std::vector<std::string>{"cart home"});
    EXPECT_TRUE(Data().IsMyCart(1));
    EXPECT_FALSE(Data().IsMyCart(2));

    SCartDataServer none = Cart(4, 0);
    // Carts 4 and 3 have the qualities 0 and -1, so carts 2 and 5 remain.
    Data().SetCartList({Cart(2, 2, T + 4900), none, Cart(3, -1), Cart(5, 2, T + 4000)});
    ASSERT_EQ(Data().GetCartDataList().size(), 2u) << "qualities of 0 or less are dropped";
    Data().SetMyCartData(Cart(1, 2, T + 4800));
    ASSERT_EQ(Data().GetCartDataList().size(), 3u);
    EXPECT_EQ(Data().GetCartDataList()[0].sDataBase->m_nDBID, 1) << "inserted in front";
    // The list already holds cart 1, so its entry is replaced in place and the size stays at
    // three.
    Data().SetMyCartData(Cart(1, 2, T + 4700));
    ASSERT_EQ(Data().GetCartDataList().size(), 3u);
    EXPECT_EQ(Data().GetCartDataList()[0].sDataBase->m_nCreateTime, T + 4700) << "replaced";
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nCartState, CartData::kStateEscort) << "only the first call checks";

    // Another arrival: the listed cart and the own one change state, no second tip.
    Data().FinishCartData(5);
    EXPECT_EQ(Data().GetCartData(5)->sDataBase->m_nCartState, CartData::kStateArrived);
    // The own cart exists twice, as the own record and as a list entry, and the arrival has to
    // reach both.
    Data().FinishCartData(1);
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nCartState, CartData::kStateArrived);
    EXPECT_EQ(Data().GetCartData(1)->sDataBase->m_nCartState, CartData::kStateArrived);
    EXPECT_TRUE(Tips().empty()) << "the arrival tip shows once while the program runs";

    // A record of a cart that is not listed is not added.
    Data().SetCartData(Cart(9, 2));
    EXPECT_EQ(Data().GetCartData(9), nullptr);
    // A listed cart is replaced by the new record, matched by its id.
    SCartDataServer changed = Cart(2, 2, T);
    changed.sDataBase->m_nBeFightCnt = 2;
    Data().SetCartData(changed);
    EXPECT_EQ(Data().GetCartData(2)->sDataBase->m_nBeFightCnt, 2);

    // A speed-up and the reward reach the own record and its list entry.
    Data().SetCartSpeed(1);
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nAddSpeedCnt, 1);
    EXPECT_EQ(Data().GetCartDataList()[0].sDataBase->m_nAddSpeedCnt, 1);
    SCartHistory history;
    // The reward ends the own cart: its record loses its cart id, while the list entry stays and
    // is marked as rewarded.
    Data().SetCartReward(history, 350);
    EXPECT_EQ(Data().GetMyCartData().sDataBase->m_nCartID, 0);
    EXPECT_EQ(Data().GetCartDataList()[0].sDataBase->m_nCartState, CartData::kStateRewarded);
    EXPECT_EQ(Tips(), std::vector<std::string>{"gained 350"});
}

TEST_F(CartDataTest, TheRobberyFlagNeedsTheSwitchAndReachesTheGamesHosts) {
    EXPECT_FALSE(Data().IsCartFight());
    // Setting a target is what turns the flag on; the role's switch must be on as well. The
    // monsters, the role and the attack state each give their own answer, so each is asked.
    Data().SetCartTargetDBID(77);
    EXPECT_TRUE(Data().IsCartFight());
    EXPECT_TRUE(CMonster::IsArenaFight());
    EXPECT_EQ(role->GetCurVipAddSpeed(), CMainRole::kSpecialFightSpeedStep) << "the role's fight speed step";
    EXPECT_TRUE(AttackState::IsArenaFight()) << "the attack state asks the escort carts";
    // The flag is worked out on each question, so the switch alone turns it off without a new
    // target being set.
    role->IsOpenCart(false);
    EXPECT_FALSE(Data().IsCartFight()) << "the switch is off, the target stays";
    EXPECT_FALSE(CMonster::IsArenaFight());
    EXPECT_FALSE(AttackState::IsArenaFight());
    // The switch goes back on so that the flag's end below comes from forgetting the fight and not
    // from the switch.
    role->IsOpenCart(true);

    // Leaving the formation during a robbery reopens the cart screen in town.
    Data().ForgetCartFight();
    EXPECT_FALSE(Data().IsCartFight());
    EXPECT_TRUE(Data().IsNeedShowCart());
}

TEST_F(CartDataTest, TheOpeningCheckShowsWhyNot) {
    // Level 25 is the first that may open the carts, so 25 and 24 test both sides of the limit.
    MainHeroLevel(25);
    EXPECT_TRUE(Data().CanOpenCart(true, false));
    MainHeroLevel(24);
    // The first argument asks for a tip and the second picks the robbery's wording. Three refused
    // calls therefore leave two tips, in call order, and the third call stays silent.
    EXPECT_FALSE(Data().CanOpenCart(true, true));
    EXPECT_FALSE(Data().CanOpenCart(true, false));
    EXPECT_FALSE(Data().CanOpenCart(false, false));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"rob at 25", "opens at 25"}));
    EXPECT_FALSE(CartData::GetInstance().CanOpenCart(true, false)) << "the NPC operation checks with tips";
    EXPECT_EQ(Tips(), std::vector<std::string>{"opens at 25"});
    MainHeroLevel(0);
    EXPECT_FALSE(Data().CanOpenCart(true, false));
    EXPECT_TRUE(Tips().empty()) << "no main hero, no tip";
    // The main hero's level is still 0, which gave no tip just above. That "closed" appears now
    // shows the switch is checked before the level.
    role->IsOpenCart(false);
    EXPECT_FALSE(Data().CanOpenCart(true, true));
    EXPECT_EQ(Tips(), std::vector<std::string>{"closed"});
}

TEST_F(CartDataTest, TheBonusWindowIsTheFirstNotEndedElseTheLast) {
    CCartPair& row = Row(3, 600, "Gold cart");
    EXPECT_EQ(CartData::RewardWindow(row, 100), nullptr) << "no windows";
    // Windows are given in seconds of the day with the bonus last: 10:00 to 12:00 with 20 and
    // 18:00 to 20:00 with 30.
    row.m_lstRewardScale = {{36000, 43200, 20}, {64800, 72000, 30}};
    EXPECT_EQ(CartData::RewardWindow(row, 100)->m_nScale, 20);
    // The end second belongs to the window; one second later, at 43201, the next window is taken.
    EXPECT_EQ(CartData::RewardWindow(row, 43200)->m_nScale, 20);
    EXPECT_TRUE(CartData::InWindow(*CartData::RewardWindow(row, 43200), 43200));
    // RewardWindow also returns a window that has not begun yet, so a caller needs InWindow to
    // learn whether the bonus applies now.
    EXPECT_FALSE(CartData::InWindow(*CartData::RewardWindow(row, 100), 100));
    EXPECT_EQ(CartData::RewardWindow(row, 43201)->m_nScale, 30);
    EXPECT_EQ(CartData::RewardWindow(row, 80000)->m_nScale, 30) << "all ended: the last";
    // T is 08:00 at the server, so four hours and 61 seconds later the day's count is 12 * 3600 +
    // 61 = 43261.
    At(T + 4 * 3600 + 61);  // 12:01:01 server time
    EXPECT_EQ(CartData::MomentOfDay(), 43261);
}

TEST_F(CartDataTest, HistoryLinesWalkTheSlotsDownAndSkipTheEmptyOnes) {
    SCartDataServer cart = Cart(1, 2);
    // The slots are optionals, and this reference writes straight into the cart that is passed to
    // ShownEntries below.
    auto& slots = *cart.sCartHistory->sCartHistory;
    ASSERT_EQ(slots.size(), 30u);
    for (int i = 0; i <= 4; ++i) {
        slots[static_cast<std::size_t>(i)].emplace();
        // Slot 2 holds an entry whose start time is 0, which counts as empty just like a slot
        // without a value.
        slots[static_cast<std::size_t>(i)]->lStartTime = i == 2 ? 0 : T + i;
    }
    slots[7].reset();
    std::vector<std::int64_t> order;
    for (const SCartHistoryInfo* e : CartHistoryLogic::ShownEntries(cart)) order.push_back(e->lStartTime);
    EXPECT_EQ(order, (std::vector<std::int64_t>{T + 4, T + 3, T + 1, T}));
    // With a start time the same entry is shown, so the time alone decided about slot 2.
    slots[2]->lStartTime = T + 2;
    EXPECT_EQ(CartHistoryLogic::ShownEntries(cart).size(), 5u);
    EXPECT_EQ(CartHistoryLogic::ShownEntries(cart).front()->lStartTime, T + 4) << "slot 4 first";
    EXPECT_TRUE(CartHistoryLogic::ShownEntries(Cart(2, 2)).size() <= 30u);
    SCartDataServer bare = Cart(3, 2);
    // A cart without any history record gives an empty list.
    bare.sCartHistory.reset();
    EXPECT_TRUE(CartHistoryLogic::ShownEntries(bare).empty());
}

// The names in the history are other players': each shows as typed.
TEST_F(CartDataTest, HistoryTextsShowOtherPlayersNamesAsTyped) {
    for (const std::string& name : typednames::Names()) {
        SCartHistoryInfo entry;
        entry.nHisType = 3;
        entry.nDecCartMoney = 350;
        entry.szCharName = name;
        STournHistoryInfo tourn;
        tourn.nHisType = 4;
        tourn.szDstCharaName = name;
        tourn.nWinWinning = 3;
        tourn.stGetPrestige = 12;
        // Both formatters are checked with the same name, since each inserts it on its own: the
        // robbery line for the carts and the victory line for the tournament.
        for (const auto& [text, want] : {std::pair{CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), "took 350 from " + name},
                                         std::pair{CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, true),
                                                   "beat " + name + ": 3 wins 12 fame"}}) {
            EXPECT_EQ(typednames::Visible(text), want) << text;
            EXPECT_TRUE(typednames::Plain(text)) << text;
        }
    }
}

TEST_F(CartDataTest, HistoryTextsFollowTheTypeTables) {
    SCartHistoryInfo entry;
    entry.nHisType = 5;
    entry.nCartID = 2;
    entry.nDecCartMoney = 350;
    // The cart's name is looked up by its id. Id 0 has no name, so the text below begins with the
    // space that follows the placeholder.
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), "Silver cart home with 350");
    entry.nCartID = 0;
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), " home with 350");
    // The name looks like placeholders itself. It must come out unchanged, so inserted values are
    // not formatted a second time.
    entry.szCharName = "{1}{0}";
    entry.nHisType = 3;
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), "took 350 from {1}{0}") << "a name is no pattern";
    entry.nHisType = 2;
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), "{1}{0} failed");
    // A type without a text gives an empty line, and so does a null entry.
    entry.nHisType = 6;
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), "");
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(nullptr), "");

    STournHistoryInfo tourn;
    tourn.nHisType = 4;
    tourn.szDstCharaName = "Lin";
    tourn.nWinWinning = 3;
    tourn.stGetPrestige = 12;
    // Type 4 picks its text by the flag, victory or defeat. Type 5 gives the defeat text even when
    // the flag is true.
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, true), "beat Lin: 3 wins 12 fame");
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, false), "lost to Lin 12 fame");
    tourn.nHisType = 5;
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, true), "lost to Lin 12 fame");
    // Type 6 names no opponent, and type 0 is a fixed text without values.
    tourn.nHisType = 6;
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, false), "3 wins 12 fame");
    tourn.nHisType = 0;
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, false), "round one");
    tourn.nHisType = 9;
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, true), "Lin: 12");
    tourn.nHisType = 10;
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(&tourn, true), "");
    EXPECT_EQ(CartHistoryInfoCtrl::GetTournHistoryTypeString(nullptr, true), "");

    // Type 1 takes its text from string 1054. The pattern asks for {3}, which is not supplied, so
    // the result is empty instead of a half filled line.
    Strings({{"1054", "{0} took {3}"}});
    entry.nHisType = 1;
    stage::LogCapture quiet;
    EXPECT_EQ(CartHistoryInfoCtrl::GetCartHistoryTypeString(&entry), "") << "a text that does not format";
}

TEST_F(CartDataTest, HistoryTimesAreServerZoneTextsAsPythonWritesThem) {
    std::vector<std::int64_t> instants;
    // Each instant moves on by an hour, a minute and a second, so all three fields change.
    // Starting at 08:00 server time, the 24 of them also cross midnight.
    for (int h = 0; h < 24; ++h) instants.push_back(T + h * 3600 + h * 61 + 7);
    instants.push_back(951782400);  // a leap day
    // At UTC+8 this instant is 23:59:59 on 31 December, where a wrong offset would change the date
    // as well as the hour.
    instants.push_back(1704038399);  // the last second of a year in UTC
    std::ostringstream program, ours;
    // The zone is a fixed offset of eight hours, so the expected texts do not depend on the time
    // zone of the machine running the test.
    program << "from datetime import datetime, timezone, timedelta\nz = timezone(timedelta(hours=8))\n";
    for (std::int64_t t : instants) {
        program << "print(datetime.fromtimestamp(" << t << ", z).strftime('%m/%d %H:%M:%S'))\n";
        ours << CartHistoryInfoCtrl::GetTimeText(t) << "\n";
    }
    const std::string file = externaltool::TempPath("carttimes").string();
    externaltool::WriteFile(file, program.str());
    const std::string golden = externaltool::RunCommand(externaltool::Python() + " \"" + file + "\"").out;
    std::filesystem::remove(file);
    EXPECT_EQ(ours.str(), golden);
}

}  // namespace
