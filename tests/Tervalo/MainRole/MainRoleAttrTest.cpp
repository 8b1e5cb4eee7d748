// The main role's attribute slots against the python struct model, the Set
// family's one rule walked over its table, the silver warning, water's cap,
// sect points, temporary money, walking speed, times and sound switches.

#include <sstream>

#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Tests a role built directly, with no manager around it. The base fixture supplies the string
// table helper and the host, whose tips list shows what the player would have been told.
class MainRoleAttrTest : public logiccommontest::LogicCommonFixture {
protected:
    // The data blocks are registered before the role is constructed, and the item rows supply the
    // currency names that the tips below are built from.
    void SetUp() override {
        LogicCommonFixture::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        logiccommontest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1"}, {"m_strName", "Gold"}, {"m_strType", "Gold"}},
            {{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Gold"}},
            {{"m_nID", "3"}, {"m_strName", "LiLian"}, {"m_strType", "Gold"}},
        });
        role = std::make_unique<CMainRole>(1001);
    }
    // The role goes first, then the table and flags that single tests change, so that a test which
    // leaves them set does not affect the next.
    void TearDown() override {
        role.reset();
        CCharModulusTable::m_instance = nullptr;
        CommonDefine::m_bComCore = false;
        SoundManager::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    // Writes the slot as the server's value changes do; money and silver
    // pass the silver warning, whose tips are dropped here.
    void Slot(enumCharAttr kind, std::int64_t value) {
        role->SetCharAttr(kind, value);
        host->tips.clear();
    }
    // Returns all 64 bits, whereas getters such as GetMoney read only the low half.
    std::int64_t Slot(enumCharAttr kind) const { return role->GetCharAttr(kind); }
    // Runs one setter of the family by its table entry.
    void Run(CMainRole::Setter which, std::int64_t n, int mode, bool tips = true) { role->Set(which, n, mode, tips); }

    std::unique_ptr<CMainRole> role;
};

TEST_F(MainRoleAttrTest, SlotFormsMatchThePythonStructModel) {
    // The script prints one case per line in four fields: form, slot in hex, argument and expected
    // result.
    std::istringstream lines(externaltool::RunCommand(externaltool::Python() + " " +
                                                      externaltool::Fixture("main_role_slots.py"))
                                 .out);
    int cases = 0;
    for (std::string form, slotHex, arg, expected; lines >> form >> slotHex >> arg >> expected; ++cases) {
        SCOPED_TRACE(form + " " + slotHex + " " + arg);
        // Parsed as unsigned and then cast, because a slot with its top bit set would be out of
        // range for a signed parse.
        const auto slot = static_cast<std::int64_t>(std::stoull(slotHex, nullptr, 16));
        // A lambda, so that the hex parse runs only in branches whose expected field is a whole
        // slot; other forms give decimal numbers or a flag there.
        const auto slotOut = [&] { return static_cast<std::int64_t>(std::stoull(expected, nullptr, 16)); };
        if (form == "read_i32") {
            Slot(eCharAttr_Money, slot);
            EXPECT_EQ(role->GetMoney(), std::stoll(expected));
        } else if (form == "read_f32") {
            // Compares bit patterns instead of floats, so NaN and negative zero are checked
            // exactly too.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(mainrole_slot::Float(slot)), std::stoul(expected, nullptr, 16));
        } else if (form == "read_flag") {
            Slot(eCharAttr_UnLockMutDamage, slot);
            EXPECT_EQ(mainrole_slot::Flag(slot), expected == "1");
        } else if (form == "write_i32") {
            Slot(eCharAttr_AddMoveSpeed, slot);
            role->SetAddMoveSpeed(std::stoi(arg));
            // The whole slot is compared, which also proves that writing the low 32 bits leaves
            // the high half alone.
            EXPECT_EQ(Slot(eCharAttr_AddMoveSpeed), slotOut());
        } else if (form == "write_f32") {
            EXPECT_EQ(mainrole_slot::WithFloat(slot, std::stof(arg)), slotOut());
        } else if (form == "add_i32") {
            Slot(eCharAttr_Money, slot);
            role->SetMoney(std::stoi(arg), SKW_SETADD, false);
            EXPECT_EQ(role->GetMoney(), std::stoll(expected));
            // Shifted as unsigned so that no sign bits are pulled in. An addition that overflows
            // the low half must not carry into the high one.
            EXPECT_EQ(static_cast<std::uint64_t>(Slot(eCharAttr_Money)) >> 32, static_cast<std::uint64_t>(slot) >> 32);
        } else if (form == "add_i64") {
            Slot(eCharAttr_SecretMoney, slot);
            // Secret money uses all 64 bits, so the full sum is compared and there is no separate
            // high half to keep.
            role->SetSecretMoney(std::stoll(arg), SKW_SETADD, false);
            EXPECT_EQ(Slot(eCharAttr_SecretMoney), std::stoll(expected));
        } else {
            ADD_FAILURE() << "unknown form";
        }
    }
    // If the script failed and printed nothing, the loop would pass without a single check; this
    // count catches that.
    EXPECT_GT(cases, 100);
}

TEST_F(MainRoleAttrTest, EverySetterFollowsTheOneRuleWithItsOwnKindAndTexts) {
    // Set far above the amounts used here, so the water cap does not disturb the shared rule.
    CommonXML::Instance().m_nWaterMax = 1000000;
    Strings({{"255", "+{0}x{1}"}, {"1044", "Cart"}, {"1101", "Secret"}, {"810", "luck+{0}"}, {"811", "charm+{0}"},
             {"812", "spirit+{0}"}, {"813", "knowledge+{0}"}, {"814", "wisdom+{0}"}, {"815", "wine+{0}"},
             {"623", "prestige+{0}"}, {"622", "points+{0}"}});
    // Keyed by the rule's name. A setter that is missing from this map is expected to add without
    // showing a tip.
    const std::map<std::string, std::string> addTip = {
        {"SetMoney", "Gold+7"},       {"SetSliver", "Silver+7"},   {"SetCartMoney", "+Cartx7"},
        {"SetSecretMoney", "+Secretx7"}, {"SetLiLian", "LiLian+7"}, {"SetLuck", "luck+7"},
        {"SetCharm", "charm+7"},      {"SetSpirit", "spirit+7"},  {"SetKnowledge", "knowledge+7"},
        {"SetWisdom", "wisdom+7"},    {"SetWine", "wine+7"},      {"SetPrestige", "prestige+7"},
        {"SetSectsPoints", "points+7"}};
    const auto& rules = CMainRole::SetRules();
    // Asserted, not just expected, because the loop below is only meaningful for the full table.
    ASSERT_EQ(rules.size(), 18u);
    std::set<int> kinds;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CMainRole::SetRule& rule = rules[i];
        SCOPED_TRACE(rule.name);
        kinds.insert(rule.kind);
        // The position in the table doubles as the Setter value, so the rules must stay in the
        // order of that enum.
        const auto which = static_cast<CMainRole::Setter>(i);
        // A narrow setter must leave the high half alone, so a marker is planted there. A wide one
        // counts with the whole slot, where the marker would be part of the amount.
        const std::int64_t high = rule.wide ? 0 : std::int64_t{0x0BAD} << 32;
        Slot(rule.kind, high | 20);

        LogCapture negative;
        // A negative amount is refused: it is logged with the rule's own text and the slot keeps
        // its 20.
        Run(which, -1, SKW_SET);
        EXPECT_TRUE(negative.Contains(LogLevel::Error, rule.negativeLog));
        EXPECT_EQ(Slot(rule.kind), high | 20);

        // Flag and tips are cleared first, so what is found afterwards comes from this one call:
        // 20 + 7 = 27.
        UIUpdate::Instance().NeedUpdateUI(false);
        host->tips.clear();
        Run(which, 7, SKW_SETADD);
        EXPECT_EQ(Slot(rule.kind), high | 27);
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
        const auto tip = addTip.find(rule.name);
        if (tip == addTip.end()) {
            EXPECT_TRUE(host->tips.empty());
        } else {
            EXPECT_EQ(host->tips, std::vector<std::string>{tip->second});
        }

        LogCapture past;
        // Taking 30 from 27 logs the shortage and leaves 0, not -3; the high half stays.
        Run(which, 30, SKW_SETSUB);
        EXPECT_TRUE(past.Contains(LogLevel::Error, rule.shortLog));
        EXPECT_EQ(Slot(rule.kind), high);

        Run(which, 12, SKW_SET);
        Run(which, 5, SKW_SETSUB);
        EXPECT_EQ(Slot(rule.kind), high | 7);
        UIUpdate::Instance().NeedUpdateUI(false);
        // 3 is none of the modes used above: the value remains 12 - 5 = 7, yet the call still asks
        // for a UI update.
        Run(which, 99, 3);
        EXPECT_EQ(Slot(rule.kind), high | 7);
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    }
    // A set drops duplicates, so 18 entries prove that no two setters write the same attribute.
    EXPECT_EQ(kinds.size(), 18u);
}

TEST_F(MainRoleAttrTest, TipsOnlyWhenAskedForTheMembersThatTakeTheFlag) {
    Strings({{"255", "{0}{1}"}, {"1044", "Cart"}});
    // These four take a flag for the tip; with false they add the amount silently.
    role->SetMoney(5, SKW_SETADD, false);
    role->SetSliver(5, SKW_SETADD, false);
    role->SetCartMoney(5, SKW_SETADD, false);
    role->SetSecretMoney(5, SKW_SETADD, false);
    EXPECT_TRUE(host->tips.empty());
    // An empty formatted text is not shown.
    Strings({});
    // Without string 255 the formatted tip comes out empty and is dropped, but the money still
    // counts: 5 + 5 = 10.
    role->SetCartMoney(5, SKW_SETADD, true);
    EXPECT_TRUE(host->tips.empty());
    EXPECT_EQ(role->GetCartMoney(), 10);
}

TEST_F(MainRoleAttrTest, WideMembersWorkOnTheWholeSlot) {
    // The low half of this value is zero, so code that worked on 32 bits would see nothing here.
    Slot(eCharAttr_Exp, std::int64_t{5} << 32);
    role->AddLiLianExp(std::int64_t{3} << 32);
    EXPECT_EQ(role->GetLiLianExp(), std::int64_t{8} << 32);
    EXPECT_EQ(role->GetSliver(), 0);
    // Taking 1 has to borrow from the high half, which works only when the whole slot is one
    // number.
    role->DecLiLianExp(1);
    EXPECT_EQ(role->GetLiLianExp(), (std::int64_t{8} << 32) - 1);
    // Only the addition gives a tip. Its amount, 3 << 32, has a zero low half and is shown as 0.
    EXPECT_EQ(host->tips, std::vector<std::string>{"LiLian" + LogicCommon::GET_SHOW_INT(0)});
}

TEST_F(MainRoleAttrTest, SilverWarnsOnEveryRiseAtOrAboveTheMark) {
    Strings({{"146", "limit {0}"}});
    // Stays below the mark, and so does the next step: 1499600 + 300 = 1499900 brings only the
    // ordinary tip.
    role->SetSliver(1499600, SKW_SET, false);
    role->SetSliver(300, SKW_SETADD, true);
    EXPECT_EQ(role->GetSliver(), 1499900);
    EXPECT_EQ(host->tips, std::vector<std::string>{"Silver+300"});
    host->tips.clear();
    // 1499900 + 101 = 1500001 passes the mark. The warning appears although the tip flag is false,
    // so the two are independent.
    role->SetSliver(101, SKW_SETADD, false);
    EXPECT_EQ(role->GetSliver(), 1500001);
    EXPECT_EQ(host->tips, std::vector<std::string>{"limit 2000000"});
    // Silver is already above the mark, and one more piece warns again; the warning is not limited
    // to the crossing.
    role->SetSliver(1, SKW_SETADD, false);
    EXPECT_EQ(host->tips.size(), 2u);
    host->tips.clear();
    // None of these is a rise in silver: one less, plus zero, set to the amount already held, and
    // finally a change to money instead.
    role->SetSliver(1, SKW_SETSUB, false);
    role->SetSliver(0, SKW_SETADD, false);
    role->SetSliver(1500001, SKW_SET, false);
    role->SetMoney(1000, SKW_SETADD, false);
    EXPECT_TRUE(host->tips.empty());
}

TEST_F(MainRoleAttrTest, MoneyNeverGoesNegative) {
    role->SetMoney(20, SKW_SET, false);
    LogCapture log;
    // 20 - 30 ends at 0 with an error in the log, so callers cannot drive the purse below zero.
    role->SetMoney(30, SKW_SETSUB, false);
    EXPECT_EQ(role->GetMoney(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error:SetMoney Money < nValue"));
}

TEST_F(MainRoleAttrTest, WaterIsCappedInEveryMode) {
    CommonXML::Instance().m_nWaterMax = 30;
    // Setting 50 is cut to 30, and 28 + 5 = 33 is cut to 30 as well.
    role->SetWater(50, SKW_SET);
    EXPECT_EQ(role->GetWater(), 30);
    role->SetWater(28, SKW_SET);
    role->SetWater(5, SKW_SETADD);
    EXPECT_EQ(role->GetWater(), 30);
}

TEST_F(MainRoleAttrTest, SectPointsAdditionsRaiseTheTotal) {
    role->SetSectsPoints(10, SKW_SETADD);
    EXPECT_EQ(role->GetSectsPoints(), 10);
    EXPECT_EQ(role->GetSumPoints(), 10);
    // Spending lowers only the points in hand, 10 - 4 = 6; the sum keeps counting everything ever
    // added.
    role->SetSectsPoints(4, SKW_SETSUB);
    EXPECT_EQ(role->GetSectsPoints(), 6);
    EXPECT_EQ(role->GetSumPoints(), 10);
}

TEST_F(MainRoleAttrTest, TemporaryMoneyFillsOnlyEmptyHoldsWithoutTheWarning) {
    Strings({{"146", "limit {0}"}});
    // The 1 in the high half must survive the move, while the 40 in the low half goes to the hold.
    Slot(eCharAttr_Money, (std::int64_t{1} << 32) | 40);
    Slot(eCharAttr_Sliver, 1600000);
    // Moves money and silver into their holds and zeroes both. The silver is above the warning
    // mark, and the empty tips list further down shows that the move stays quiet.
    role->CheckTempMoney();
    EXPECT_EQ(role->GetTempMoney(), 40);
    EXPECT_EQ(role->GetTempSilver(), 1600000);
    EXPECT_EQ(Slot(eCharAttr_Money), std::int64_t{1} << 32);
    EXPECT_EQ(role->GetSliver(), 0);
    role->SetMoney(9, SKW_SET, false);
    // The hold still has 40, so the new 9 stays in the purse instead of being added or replacing
    // it.
    role->CheckTempMoney();
    EXPECT_EQ(role->GetTempMoney(), 40);
    EXPECT_EQ(role->GetMoney(), 9);
    EXPECT_TRUE(host->tips.empty());
    role->ClearTempMoney();
    EXPECT_EQ(role->GetTempMoney(), 0);
    EXPECT_EQ(role->GetTempSilver(), 0);
}

TEST_F(MainRoleAttrTest, WalkingSpeedBonusesAddUpToAtMostOne) {
    // The modulus divides the stored speed: 50 / 100 gives the 0.5 read below.
    logiccommontest::Install<CCharModulusTable, CCharModulusTableFixture>({{{"m_nID", "1"}, {"m_fMoveSpeedMod", "100"}}});
    // The roster's main hero slows the role down by 0.5 above injury 80.
    CommonXML::Instance().m_nSlowDownValue = 80;
    CommonXML::Instance().m_fSlowPer = 0.5f;
    const GameHeroMgr::HeroPtr hero = rostertest::AddMainHero(9, 2, 1, 1, 0);
    ASSERT_NE(hero, nullptr);
    role->SetAddMoveSpeed(50);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeed(), 0.5f);
    role->SetAddMoveSpeedPer(0.25f);
    // The share is stored as whole hundredths, 0.25 as 25, and turned back into a fraction on
    // reading.
    EXPECT_EQ(mainrole_slot::Int32(Slot(eCharAttr_AddMoveSpeedPer)), 25);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedPer(), 0.25f);
    role->GetMainRoleStatus().m_fBuff_MoveSpeed = 0.125f;
    // 81 is above the limit of 80, so the slowdown applies: 0.5 + 0.25 + 0.125 - 0.5 = 0.375.
    hero->SetInjury(81);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedTotal(), 0.375f);
    // Exactly 80 does not slow the role. The sum is 0.5 + 0.5 + 0.125 = 1.125 and is held at 1.
    hero->SetInjury(80);
    role->SetAddMoveSpeedPer(0.5f);
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedTotal(), 1.0f);
    // With no modulus to divide by, the bonus reads as 0.
    CCharModulusTable::m_instance = nullptr;
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeed(), 0.0f);
    GameHeroMgr::ResetInstance();
}

TEST_F(MainRoleAttrTest, ReferenceTimesHoldFortySevenSlots) {
    role->SetTime(0, 11, true);
    // SetTime_Server fills the same slots that GetTime reads; 46 is the last valid index.
    role->SetTime_Server(46, 22);
    // An index outside 0 to 46 is ignored on writing and gives 0 on reading.
    role->SetTime(47, 33, false);
    role->SetTime(-1, 44, false);
    EXPECT_EQ(role->GetTime(0), 11);
    EXPECT_EQ(role->GetTime(46), 22);
    EXPECT_EQ(role->GetTime(47), 0);
    EXPECT_EQ(role->GetTime(-1), 0);
}

TEST_F(MainRoleAttrTest, SoundSwitchesReadTheLowBytes) {
    // 0x100 has a zero low byte and counts as off, although the whole slot is not zero; 0x101 has
    // a low byte of 1 and counts as on.
    Slot(eCharAttr_CloseBGSound, 0x100);
    Slot(eCharAttr_CloseSoundEffect, 0x101);
    role->UpdateSoundswitch();
    EXPECT_FALSE(SoundManager::GetInstance().IsCloseBgMusic());
    EXPECT_TRUE(SoundManager::GetInstance().IsCloseSoundEffect());
    // While this flag is set, the switch is not passed on: the slot now says 1, but the background
    // music stays open.
    CommonDefine::m_bComCore = true;
    Slot(eCharAttr_CloseBGSound, 1);
    role->UpdateSoundswitch();
    EXPECT_FALSE(SoundManager::GetInstance().IsCloseBgMusic());
}

TEST_F(MainRoleAttrTest, IdentityAndFlagsReadTheBaseBlock) {
    role->Name("hero");
    role->OnlyID(77);
    role->Sex(1);
    EXPECT_EQ(role->Name(), "hero");
    EXPECT_EQ(role->OnlyID(), 77);
    EXPECT_EQ(role->Sex(), 1);
    role->IsUnLockMutDamage(true);
    EXPECT_TRUE(role->IsUnLockMutDamage());
    // The count is kept as a float in its slot and cut to a whole number on reading, so 4.75 gives
    // 4.
    Slot(eCharAttr_HeroMaxCount, mainrole_slot::WithFloat(0, 4.75f));
    EXPECT_EQ(role->GetMaxBattleHero(), 4);
    // The remaining checks are about the state of a new role: an attribute nobody wrote reads 0,
    // no pause map is set, and it may move.
    EXPECT_EQ(role->GetCharAttr(eCharAttr_Luck), 0);
    EXPECT_EQ(role->m_nGrowPauseMapID, -1);
    EXPECT_TRUE(role->CanMove);
}

}  // namespace
