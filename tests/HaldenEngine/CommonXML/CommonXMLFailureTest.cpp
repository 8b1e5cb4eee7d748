// Each kind of failure stops the reading at its attribute: what was read
// before stays, the attribute and everything after it keep their defaults,
// and one error line names the section and the attribute.

#include <functional>

#include "tests/HaldenEngine/CommonXML/CommonXMLTestSupport.h"

namespace {

using commonxmltest::CommonXMLTest;
using commonxmltest::Load;

// Runs a table of broken documents through the loader and checks where the reading stopped. Each
// case pairs the XML with the exact error text and, where useful, a function that inspects the
// object afterwards. The loop loads every case into a new object with a Bag section appended,
// requires exactly one error, and confirms that the bag count kept its default before running the
// case's own check. Within a check, a value that differs from the XML is a default, which shows
// that its attribute was refused or never reached. A final test covers how a failing value is
// printed.
struct FailureCase {
    const char* body;   // the sections before the trailing "Bag", which must never be read
    const char* error;  // the one error line
    // May be null; the case then tests only the error line, the purchase read and the untouched
    // Bag.
    std::function<void(const CommonXML&)> check;
};

// Grouped by kind of failure. An entry must fail exactly once, because the loop accepts neither
// zero nor two error lines.
const FailureCase kCases[] = {
    {R"(<Relive itemID="7" QuestID="9"/>)",
     R"(Common.xml: section "Relive", attribute "Diamond": the attribute is missing)",
     [](const CommonXML& x) {
         // itemID is read before the missing Diamond and stays. QuestID is present as 9 but comes
         // after it in the reading, so it is still 0.
         EXPECT_EQ(x.m_nReliveItemID, 7);
         EXPECT_EQ(x.m_nReliveDiamond, 100);
         EXPECT_EQ(x.m_nReliveQuestID, 0);
     }},
    {R"(<ReturnCity itemID="3" Price="12a"/>)",
     R"(Common.xml: section "ReturnCity", attribute "Price": "12a" is not a 32-bit integer)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_nReturnCityItemID, 3);
         // "12a" is refused as a whole; its leading digits are not taken as 12.
         EXPECT_EQ(x.m_nReturnCityItemIDPrice, 50);
     }},
    {R"(<ReturnCity itemID=" -3 " Price="2147483648"/>)",
     R"(Common.xml: section "ReturnCity", attribute "Price": "2147483648" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_nReturnCityItemID, -3); }},
    {R"(<ReturnCity itemID="" Price="1"/>)",
     R"(Common.xml: section "ReturnCity", attribute "itemID": "" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_nReturnCityItemIDPrice, 50); }},
    {R"(<Injury RestoreTime="1" Value="2" Max="3" SlowDown="4" SlowPer="0,5"/>)",
     R"(Common.xml: section "Injury", attribute "SlowPer": "0,5" is not a number)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_nSlowDownValue, 4);
         // The 0.5 is the field's default, not a lenient reading of "0,5": a comma is no decimal
         // separator here.
         EXPECT_FLOAT_EQ(x.m_fSlowPer, 0.5f);
     }},
    {R"(<pata openlv="1" taskid="2" mutdec="3.5" mapArena="4"/>)",
     R"(Common.xml: section "pata", attribute "mutdec": "3.5" is not a 32-bit integer)",
     [](const CommonXML& x) {
         // The field is a float, yet its attribute must be an integer, so "3.5" is refused and the
         // default 0.3 stays. mapArena, read later, keeps 0 instead of 4.
         EXPECT_FLOAT_EQ(x.m_fMutDamDec, 0.3f);
         EXPECT_EQ(x.m_nPaTaMapArenaID, 0);
     }},
    {R"(<fightspeed><test isOpen="yes" speed="2"/></fightspeed>)",
     R"(Common.xml: section "fightspeed/test", attribute "isOpen": "yes" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_FALSE(x.m_bTestOpenSpeed); }},
    {R"(<LockSkillIndex count="five"><Element Index="1" Sliver="5"/></LockSkillIndex>)",
     R"(Common.xml: section "LockSkillIndex", attribute "count": "five" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_nLockSliver[0], 0); }},
    {R"(<CustomSkill openLv="3" WuXing="1e30"/>)",
     R"(Common.xml: section "CustomSkill", attribute "WuXing": 1E+30 is too large for two decimal places)",
     [](const CommonXML& x) {
         // 1e30 does parse as a number and fails only on the limit for two decimal places, which
         // is why the message shows the value as 1E+30 and not the attribute's own text.
         EXPECT_EQ(x.m_nOpenCustomSkillLv, 3);
         EXPECT_FLOAT_EQ(x.m_fOpenCustomWuXing, 0.0f);
     }},
    // A list entry without its separator.
    {R"(<CreateGift Var="1" RewardVar="2" Reward="101*2|7|102*3"/>)",
     R"(Common.xml: section "CreateGift", attribute "Reward": the entry "7" has no "*")",
     [](const CommonXML& x) {
         // Entries are stored as they are parsed: 101*2 is already in the map when "7" stops the
         // list, and 102*3 is never reached.
         EXPECT_EQ(x.m_dicCreateGiftItem.Count(), 1);
         EXPECT_EQ(x.m_dicCreateGiftItem.Get(101), 2);
     }},
    {R"(<SideBarReward reward=""/>)",
     R"(Common.xml: section "SideBarReward", attribute "reward": the entry "" has no "*")",
     [](const CommonXML& x) { EXPECT_EQ(x.m_dicSideBarRewardItem.Count(), 0); }},
    {R"(<TuPo IDs="1*x"/>)", R"(Common.xml: section "TuPo", attribute "IDs": "x" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_FALSE(x.GetTuPoItemIDs().has_value()); }},
    {R"(<DoneRewardRate rate="1*a"/>)",
     R"(Common.xml: section "DoneRewardRate", attribute "rate": "a" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_mapDoneRewardRate.Count(), 0); }},
    // An index outside a fixed array.
    {R"(<item><quality suit="4" rate="0*5|8*1|1*6"/><Market openLv="1"/></item>)",
     R"(Common.xml: section "item/quality", attribute "rate": quality 8 lies outside 0 to 7)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_nSuitQuality, 4);
         // The array has eight places, for qualities 0 to 7. 0*5 fills the first, 8*1 stops the
         // list, and 1*6 is never applied, so the second place stays 0.
         EXPECT_EQ(*x.m_sItemQualityRate.nQualityRate, (std::vector<int32_t>{5, 0, 0, 0, 0, 0, 0, 0}));
         // Market comes after the failing section, so its level is the default 15 and not the 1 in
         // the document.
         EXPECT_EQ(x.m_nMarketOpenLv, 15);
     }},
    {R"(<item><quality suit="4" rate="-1*5"/></item>)",
     R"(Common.xml: section "item/quality", attribute "rate": quality -1 lies outside 0 to 7)", nullptr},
    // A repeated key of a map that refuses repeats.
    {R"(<DoneRewardRate rate="5*1|5*2"/>)",
     R"(Common.xml: section "DoneRewardRate", attribute "rate": material 5 is listed twice)",
     [](const CommonXML& x) { EXPECT_EQ(x.GetDoneRewardRate(5), 1); }},
    {R"(<CustomSkill openLv="1" WuXing="2" needitem="5*1|5*2"/>)",
     R"(Common.xml: section "CustomSkill", attribute "needitem": the key 5 is listed twice)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_nCustomNeedXiuWei, 0); }},
    {R"(<fightspeed><fight speed="10" itemid="1"/><fight speed="10" itemid="2"/><vip speed="9"/></fightspeed>)",
     R"(Common.xml: section "fightspeed/fight", attribute "speed": speed 10 is listed twice)",
     [](const CommonXML& x) {
         // The first entry for speed 10 stays with item 1; the repeat does not overwrite it. The
         // vip element is read later, so its value is still 5 and not 9.
         EXPECT_EQ(x.GetItemByFightSpeed(10), 1);
         EXPECT_EQ(x.m_nVIPAddFightSpeed, 5);
     }},
    {R"(<BaseAttr firstmap="2"><Element Type="8" Value1="1" Value2="2"/><Element Type="8" Value1="3" Value2="4"/></BaseAttr>)",
     R"(Common.xml: section "BaseAttr/Element", attribute "Type": attribute eCharAttr_View is listed twice)",
     [](const CommonXML& x) { EXPECT_FLOAT_EQ(x.m_dicAttr.Get(8)[0], 1.0f); }},
    {R"(<BaseAttr firstmap="2"><Item ID="5" Cnt="1"/><Item ID="5" Cnt="1"/></BaseAttr>)",
     R"(Common.xml: section "BaseAttr/Item", attribute "ID": item 5 is listed twice)", nullptr},
    {R"(<FirstCharge questid="3"><Item id="5" cnt="1"/><Item id="5" cnt="2"/><Hero id="9" quality="1" specificid="1"/></FirstCharge>)",
     R"(Common.xml: section "FirstCharge/Item", attribute "id": item 5 is listed twice)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_sFirstCh.nQuestID, 3);
         // Hero is read after the items, so a repeated item leaves the hero unset although the
         // element itself is well formed.
         EXPECT_EQ(x.m_sFirstCh.nHeroID, 0);
     }},
    // A value of a child element: the record is not added.
    {R"(<MutExpItem MutExpId="1" HoldTimeQuestID="2" type="3"><Item id="9" MutRate="2"/></MutExpItem>)",
     R"(Common.xml: section "MutExpItem/Item", attribute "HoldTime": the attribute is missing)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_nMutExpType, 3);
         // The id and MutRate were readable, but a record enters the map only once all its
         // attributes are read, so the missing HoldTime leaves nothing under 9.
         EXPECT_EQ(x.GetMutExpItem(9), nullptr);
     }},
    {R"(<TreasureHouse mapid="1" itemsilver="2" itemscore="3" digneeditem="4" boxscore="5" epicytime="6" matchtime="7" resettime="8" informlocktime="9" scorerate2="10" scorerate3="11" openrankchar="12" opendonearena="13" TreasureResID="14" playcnt="15" bullcnt="16" ShowModelTime="2"><box id="1" exscore="x"/></TreasureHouse>)",
     R"(Common.xml: section "TreasureHouse/box", attribute "exscore": "x" is not a 32-bit integer)",
     [](const CommonXML& x) {
         // The parent's own attributes are read before its box children, so the last count is in
         // place while the box with the bad exscore is not added.
         EXPECT_EQ(x.m_sTHouseCfg.m_nBullCnt, 16);
         EXPECT_TRUE(x.m_sTHouseCfg.sBox.empty());
     }},
    {R"(<Collect Radius="4" FishAreaNpcID="5"><Element type="1"><Item id="1" Scale="0.5"/><Item id="q" Scale="1"/></Element></Collect>)",
     R"(Common.xml: section "Collect/Element/Item", attribute "id": "q" is not a 32-bit integer)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_nFishAreaNpcID, 5);
         // The first Item of the Element is valid, but the Element is stored only when all of its
         // items are read, so the bad second id leaves the map empty.
         EXPECT_EQ(x.m_dicCollectDecTime.Count(), 0);
     }},
    // Id lists: present, not empty, every entry an int.
    {R"(<TaskPool TPItemID="3"/>)",
     R"(Common.xml: section "TaskPool", attribute "LiveTaskIds": the attribute is missing)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_nTPItemID, 0); }},
    {R"(<TaskPool LiveTaskIds="" TPItemID="3"/>)",
     R"(Common.xml: section "TaskPool", attribute "LiveTaskIds": the list is empty)", nullptr},
    {R"(<TaskPool LiveTaskIds="1||2" TPItemID="3"/>)",
     R"(Common.xml: section "TaskPool", attribute "LiveTaskIds": "" is not a 32-bit integer)",
     [](const CommonXML& x) { EXPECT_EQ(x.m_lstLiveTaskIds, (std::vector<int32_t>{1})); }},
    {R"(<SectPointIDs ID="4|x"/>)",
     R"(Common.xml: section "SectPointIDs", attribute "ID": "x" is not a 32-bit integer)", nullptr},
    // Vectors: an entry of three parts must be three ints.
    {R"(<WineHouse scale="1" openlevel="2" item="3" money="4" modeldir="0*90*0|1*x*3" modelNamePos="1*2*3" modelCartPos="1*2*3"/>)",
     R"(Common.xml: section "WineHouse", attribute "modeldir": "x" is not a 32-bit integer)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_nWineHouseMoney, 4);
         // 0*90*0 was added before 1*x*3 failed at its middle part, and no partial vector is added
         // for the latter.
         EXPECT_EQ(x.m_lstModelDir.size(), 1u);
         // Would be (1,2,3) had the reading gone on past modeldir.
         EXPECT_EQ(x.m_vecModelNamePos, stage::Vector3(0, 0, 0));
     }},
    {R"(<WineHouse scale="1" openlevel="2" item="3" money="4" modeldir="" modelCartPos="1*2*3"/>)",
     R"(Common.xml: section "WineHouse", attribute "modelNamePos": the attribute is missing)", nullptr},
    // A clock part that is not an int: the hour before it stays.
    {R"(<Tourn level="5" starttime="20:3x" endtime="21:00" joinstarttime="" joinendtime=""/>)",
     R"(Common.xml: section "Tourn", attribute "starttime": "20:3x" is not a clock of two integers)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_sTournCfg.nLevel, 5);
         // The hour is stored before the minute is parsed, so "20:3x" leaves 20 and 0. The end
         // time is not read at all, hence 0 and not 21.
         EXPECT_EQ(x.m_sTournCfg.nStartHour, 20);
         EXPECT_EQ(x.m_sTournCfg.nStartMinute, 0);
         EXPECT_EQ(x.m_sTournCfg.nEndHour, 0);
     }},
    {R"(<Pet level="7" expitem="1|a"/>)", R"(Common.xml: section "Pet", attribute "expitem": "a" is not a 32-bit integer)",
     [](const CommonXML& x) {
         EXPECT_EQ(x.m_sPetCfg.nOpenPetLv, 7);
         // As with the other lists, the entry before the bad one is kept: "1|a" leaves just 1.
         EXPECT_EQ(x.m_sPetCfg.lstPetAddExpItem, (std::vector<int32_t>{1}));
         EXPECT_EQ(x.m_sPetCfg.nOpenPetMapLv, 50);
     }},
};

TEST_F(CommonXMLTest, EachFailureStopsAtItsAttributeWithOneErrorLine) {
    for (const FailureCase& c : kCases) {
        // All cases share the assertions below, so the trace puts the case's XML into any failure
        // message.
        SCOPED_TRACE(c.body);
        // A new object for each case, so values read by one cannot pass for defaults in the next.
        CommonXML fresh;
        // If the reading went on past the failure, this section would set the bag count to 1
        // instead of leaving it at 200.
        const auto loaded = Load(fresh, std::string(c.body) + R"(<Bag MaxCount="1" MaxBag="2"/>)");
        // Guards the index on the next line. Being an ASSERT, it also ends the whole test, so the
        // cases after a failing one do not run.
        ASSERT_EQ(loaded.errors.size(), 1u);
        EXPECT_EQ(loaded.errors[0], c.error);
        // The purchase read is still counted once although the sections stopped early.
        EXPECT_EQ(loaded.purchaseReads, 1);
        // Nothing after the failure is read.
        EXPECT_EQ(fresh.m_nMaxItemBagCount, 200);
        // Calling an empty std::function throws, so cases with a null check are skipped here.
        if (c.check) c.check(fresh);
    }
}

TEST_F(CommonXMLTest, AControlCharacterInAFailingValueIsEscapedInTheMessage) {
    // The line feed is written as a character reference because an XML parser turns a literal one
    // inside an attribute into a space. The expected text is a raw string, so its \n is a
    // backslash and a letter, which keeps the message on one line.
    const auto loaded = Load(x, "<Bag MaxCount=\"1&#10;2\"/>");
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_EQ(loaded.errors[0], R"(Common.xml: section "Bag", attribute "MaxCount": "1\n2" is not a 32-bit integer)");
}

}  // namespace
