// The server's feature switches: the two lists, their shared map, the
// holders each index reaches, and what the main role does after the first.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "HubTestSupport.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/GameState/GameState.h"

namespace {

using Flag = ServerSwitches::Flag;
using hubtest::HubTest;

// A list is a text of index*value pairs joined by "|". Parsing puts the pairs into one map inside
// the ServerSwitches singleton, where the first value for an index stays, and then sets the flags
// from that map. Because the map outlives a parse, a test that needs an unaffected result resets
// the singleton between lists. Parsing also has effects on the screens, which are observed through
// UIUpdate and the hub's screens.
class ServerSwitchesTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // NeedUpdateUI is asserted later, so a request left by an earlier test must not be seen
        // here.
        UIUpdate::ResetInstance();
    }
    static bool On(Flag f) { return ServerSwitches::GetInstance().Get(f); }
};

// Index 3 comes twice, as 1 and then as 0, and stays 1. Index 0 is no flag: its 7 ends up as the
// version number in GameState.
TEST_F(ServerSwitchesTest, EveryIndexReachesItsHolderAndTheFirstValueWins) {
    CMainRole::ParseVersionByServerContorl("3*1|4*0|21*1|3*0|0*7");
    EXPECT_TRUE(On(Flag::IsOpenBoss));
    EXPECT_FALSE(On(Flag::IsOpenDuBoNPC));
    EXPECT_TRUE(On(Flag::IsOpenBindAcc));
    EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(3), 1);
    EXPECT_EQ(GameState::GetInstance().VersionByServerContorl(), 7);

    // Each index of the table, alone in a fresh map, turns on its holder only.
    const std::map<int, Flag> table = {
        {2, Flag::IsCanShowForget},   {3, Flag::IsOpenBoss},         {4, Flag::IsOpenDuBoNPC},
        {5, Flag::IsOpenAltar},       {7, Flag::IsOpenAds},          {9, Flag::IsOpenAdventure},
        {10, Flag::IsOpenSpeWeapon},  {11, Flag::IsOpenCustomSkll},  {12, Flag::IsOpenPaTa},
        {13, Flag::IsOpenArena},      {14, Flag::IsOpenAdsBuff},     {15, Flag::IsOpenServerFight},
        {16, Flag::IsOpenRank},       {17, Flag::IsOpenRolePosLog},  {18, Flag::UseServerMonster},
        {19, Flag::IsOpenAreaSearch}, {20, Flag::OpenEquipGem},      {21, Flag::IsOpenBindAcc},
        {22, Flag::IsOpenSoloArena},  {23, Flag::IsOpenBowl},        {24, Flag::IsOpenBowlEventItem},
        {25, Flag::IsOpenFirstCh},    {26, Flag::IsOpenNpcVisit},    {27, Flag::IsOpenVisitItem},
        {28, Flag::IsOpenExportMap},  {29, Flag::IsOpenCart},        {30, Flag::IsOpenPeachMap},
        {31, Flag::IsOpenPL},         {32, Flag::OpenAdver},         {33, Flag::IsOpenSkillSecret},
        {34, Flag::IsOpenSeasonMap},  {35, Flag::IsOpenTHouse},      {36, Flag::IsOpenTourn},
        {37, Flag::IsOpenPet},        {39, Flag::IsOpenCDKeyReward},
    };
    // The range runs over the table's gaps and past its end: 1, 6, 8, 38, 40 and 41 are kept in
    // the map yet must turn on no flag.
    for (int index = 1; index <= 41; ++index) {
        // Without a new instance the indexes of earlier rounds would stay in the map and keep
        // their flags on.
        ServerSwitches::ResetInstance();
        CMainRole::ParseVersionByServerContorl(std::to_string(index) + "*1");
        EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(index), 1) << index << " is stored";
        for (int f = 0; f < static_cast<int>(Flag::kCount); ++f) {
            auto it = table.find(index);
            // For index 18 this is true for UseServerMonster alone; for index 38 it is false
            // throughout. IsOpenFirst and IsOpenSecond are in no row, so the first list must leave
            // them off even for 21 and 22.
            const bool expected = it != table.end() && static_cast<int>(it->second) == f;
            EXPECT_EQ(On(static_cast<Flag>(f)), expected) << "index " << index << " flag " << f;
        }
    }
}

TEST_F(ServerSwitchesTest, MissingSwitchesReadOnBeforeAnyListAndOffAfterOne) {
    EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(0), 0);
    // 999 stands for "no list yet" and reads as on; index 0 is the exception and reads 0.
    EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(18), 999);
    CMainRole::ParseVersionByServerContorl("");
    EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(18), 999) << "an empty text is ignored";
    EXPECT_TRUE(log->empty());
    // The flag is switched on by hand to show that a list lacking index 18 actively turns it off,
    // rather than leaving it as it was.
    ServerSwitches::GetInstance().Set(Flag::UseServerMonster, true);
    CMainRole::ParseVersionByServerContorl("3*1");
    EXPECT_EQ(ServerSwitches::GetInstance().GetVersionInfo(18), 0);
    EXPECT_FALSE(On(Flag::UseServerMonster));
}

TEST_F(ServerSwitchesTest, BadPairsAreSkippedAndTheRestStillApplies) {
    // "bad" has no value, "5*x" and "x*1" hold a part that is no integer, and "9*1*1" has one part
    // too many, so index 9 stays off. 7*1 applies although it follows two bad pairs.
    CMainRole::ParseVersionByServerContorl("5*1|bad|5*x|7*1|x*1|9*1*1");
    EXPECT_TRUE(On(Flag::IsOpenAltar));
    EXPECT_TRUE(On(Flag::IsOpenAds));
    EXPECT_FALSE(On(Flag::IsOpenAdventure));
    CMainRole::ParseVersionByServerContorl("5*x|7*1");
    EXPECT_TRUE(On(Flag::IsOpenAds));
    // Index 7 was already on from the first text, so only a new instance proves that 7*1 is
    // reached after 5*x.
    ServerSwitches::ResetInstance();
    CMainRole::ParseVersionByServerContorl("5*x|7*1");
    EXPECT_TRUE(On(Flag::IsOpenAds)) << "a non-integer number does not end the parse";
    EXPECT_FALSE(On(Flag::IsOpenAltar));
}

TEST_F(ServerSwitchesTest, TheSecondListReadsTwentyOneAndTwentyTwoFromTheSharedMap) {
    CMainRole::ParseVersionByServerContorl("21*1");
    // Clears the request the first list may have made, so the one asserted below comes from the
    // second list.
    UIUpdate::ResetInstance();
    // 21*0 loses to the 1 already in the map, while 22 is new and takes its 1.
    ServerSwitches::GetInstance().ParseVersionByServerContorlEx("21*0|22*1");
    EXPECT_TRUE(On(Flag::IsOpenFirst)) << "the first list's value stays";
    EXPECT_TRUE(On(Flag::IsOpenSecond));
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    ServerSwitches::GetInstance().ParseVersionByServerContorlEx("");
    EXPECT_TRUE(On(Flag::IsOpenFirst));
}

// The heroes' update and the pet are pinned with the main role
// (MainRoleControlTest, MainRolePetsTest), the town's visitors with the town
// (TownButtonsTest).
TEST_F(ServerSwitchesTest, TheFirstListOffersTheRenameOfACustomSkillInTheBagAndClosesTheMarket) {
    // The screens have to exist before CustomSkillLogic::GetInstance is asserted and before the
    // market is shown.
    BuildScreens();
    const std::shared_ptr<CMainRole> role = mainroletest::MasterWithData();
    S_CustomSkill made;
    made.lOnlyID = 42;
    made.bCanReName = true;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(&made);
    auto CustomSkill = [] { return CustomSkillLogic::GetInstance(); };
    ASSERT_NE(CustomSkill(), nullptr);

    // Waiting for a name but in no bag: not offered. (The market itself
    // does not open while its switch is off.)
    ServerSwitches::GetInstance().Set(Flag::IsOpenDuBoNPC, true);
    Show(eUI_Market);
    CMainRole::RefreshShowOtherUI();
    EXPECT_FALSE(Shown(eUI_CustomSkill));
    EXPECT_TRUE(Shown(eUI_Market)) << "the gambling NPC is there";

    // The book needs no item id: its nOnlyInt of 42 ties it to the record's lOnlyID. It goes into
    // GetCangkuBag, so that container counts as well as the bag.
    auto book = std::make_shared<CCharItem>();
    book->nOnlyInt = 42;
    role->GetCangkuBag()->AddItem(book);
    // No refresh is called here, so the parse itself must offer the rename and close the market.
    CMainRole::ParseVersionByServerContorl("4*0");
    EXPECT_TRUE(Shown(eUI_CustomSkill));
    EXPECT_TRUE(CustomSkill()->IsShowReName());
    EXPECT_EQ(CustomSkill()->ShowGetOnlyID(), 42);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_FALSE(Shown(eUI_Market)) << "no gambling NPC, no market";

    // Without a main role nothing is offered.
    Hub().SetUIVisable(eUI_CustomSkill, false);
    // The screen was hidden just before, so if it were visible at the end, this last refresh would
    // have opened it.
    mainroletest::Forget();
    CMainRole::RefreshShowOtherUI();
    EXPECT_FALSE(Shown(eUI_CustomSkill));
}

}  // namespace
