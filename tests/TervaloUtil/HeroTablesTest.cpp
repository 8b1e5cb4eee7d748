// The hero table and the meridian, acupoint and comprehension tables: the
// parsed cells, the recruitment draw, the special-skill and bonus texts, the
// meridian order and the comprehension caps.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_JingMaiTableFixture.h"
#include "TervaloUtil/Tables/CHero_WuXingTableFixture.h"
#include "TervaloUtil/Tables/CHero_XueWeiTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Defines/CommonDefine.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Load;
using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// Checks the hero table and the three tables for meridians, acupoints and comprehension, from cell
// parsing to the texts built for display. Most tests load a table of their own; where code looks a
// table up by itself, as with strings and hero quality, LoadRegistered fills the one held by
// CsvManager. Since the tables and CommonDefine keep static state, CleanHeroes resets it before
// and after each test and must be the first object in the test. The helpers ahead of the tests
// turn rows into CSV text and ranges into comparable pairs.
struct CleanHeroes : CleanTables {
    CleanHeroes() { Reset(); }
    // This body runs before the base destructor, so the statics here are reset while CleanTables
    // has yet to do its own part.
    ~CleanHeroes() { Reset(); }
    static void Reset() {
        CHeroTable::ResetStatics();
        CHero_JingMaiTable::ResetStatics();
        CHero_WuXingTable::ResetStatics();
        CHero_XueWeiTable::ResetStatics();
        CommonDefine::ResetToDefaults();
    }
};

// The rows hold string views, so the strings behind them must stay alive until this returns.
template <class Fixture>
std::string Text(const std::vector<Cells>& rows) {
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    return f.Text();
}

// Loads the rows into the registered table of that number, where Instance()
// finds it.
template <class Fixture>
void LoadRegistered(std::uint32_t number, std::string_view csvName, const std::vector<Cells>& rows) {
    // An unknown type for the name hero means that nothing is registered yet. The check lets one
    // test fill several tables without registering them all again.
    if (AllTableDefines::GetTableType("hero") == eTable_None) AllTableDefines::RegisteAllTables();
    const std::string text = Text<Fixture>(rows);
    CsvManager::GetInstance().GetOrCreateGetCsv(number)->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8,
                                                               csvName);
}

void LoadStrings(const std::vector<Cells>& rows) {
    LoadRegistered<CStringTableFixture>(eTable_String, CStringTable::kCsvName, rows);
}

// A null range becomes -999, -999, so a missing attribute fails a comparison instead of crashing
// and cannot pass for a real 0, 0 range.
std::pair<std::int32_t, std::int32_t> Range(const SAttrProInfo* r) {
    return r ? std::make_pair(r->nMin, r->nMax) : std::make_pair(-999, -999);
}

// ---- heroes ---------------------------------------------------------------

TEST(HeroTable, RecruitmentDrawWalksTheWeightsAndClearDataEmptiesIt) {
    CleanHeroes clean;
    const auto t = Load<CHeroTable>(Text<CHeroTableFixture>({
        {{"m_nID", "1"}, {"m_nMoneyRate", "3"}, {"m_nSilverRate", "0"}},
        {{"m_nID", "2"}, {"m_nMoneyRate", "1"}, {"m_nSilverRate", "5"}},
    }));
    EXPECT_EQ(t->m_nMoneySumRate, 4);
    EXPECT_EQ(t->m_nSliverSumRate, 5);
    // The money weights 3 and 1 share the numbers 0 to 3: draws 0 and 2 fall to hero 1, and 3
    // falls to hero 2. The last 0 is for silver, where hero 1 has weight 0 and must be stepped
    // over, which needs a strict comparison.
    stage::ChanceSource::GetInstance().QueueDraws({0, 2, 3, 0});
    for (std::int32_t expected : {1, 1, 2}) EXPECT_EQ(t->RandHero(true, false)->m_nID, expected);
    EXPECT_EQ(t->RandHero(false, true)->m_nID, 2) << "a silver weight of 0 is never drawn";
    EXPECT_EQ(t->GetHeroList().size(), 2u);

    t->ClearData();
    EXPECT_TRUE(t->m_lst.empty() && t->m_dic.Empty() && t->GetHeroList().empty());
    EXPECT_EQ(t->m_nMoneySumRate, 0);
    EXPECT_EQ(t->RandHero(true, false), nullptr);
    // Four numbers were queued and four draws found a hero, so each of those used one number.
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 0u);

    const auto none = Load<CHeroTable>(Text<CHeroTableFixture>({{{"m_nID", "1"}}, {{"m_nID", "2"}}}));
    EXPECT_EQ(none->RandHero(true, false), nullptr) << "all weights 0";
    const auto negative = Load<CHeroTable>(Text<CHeroTableFixture>({{{"m_nID", "1"}, {"m_nMoneyRate", "-4"}}}));
    EXPECT_EQ(negative->RandHero(true, false), nullptr) << "a total below 0 draws nothing";
    const auto wrapped = Load<CHeroTable>(Text<CHeroTableFixture>({
        {{"m_nID", "1"}, {"m_nMoneyRate", "2147483647"}},
        {{"m_nID", "2"}, {"m_nMoneyRate", "2147483647"}},
    }));
    // 4294967294 less 2 to the power 32 is -2. Signed overflow is undefined in C++, so this result
    // needs arithmetic that is defined to wrap.
    EXPECT_EQ(wrapped->m_nMoneySumRate, -2) << "the sum wraps at the int32 limits";
    EXPECT_EQ(wrapped->RandHero(true, false), nullptr);
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 0u) << "no draw without a positive total";
}

TEST(HeroTable, RangesIconsListsAndBonuses) {
    CleanHeroes clean;
    LogCapture log;
    const auto t = Load<CHeroTable>(Text<CHeroTableFixture>({
        {{"m_nID", "1"}, {"m_strIconFile", "small*big"}, {"m_strWuXinRate", "50"}, {"m_strInitFightLv1", "1*2||3"},
         {"m_strInitWuXue", "4*5|6"}, {"m_strGrowUpAttr", "7"}, {"m_strHPMax", "100*200"}, {"m_strDamCutPer", "1*2*3"},
         {"m_strSpeWeaponAddPro", "3*10|4*1|3*5"}, {"m_strDefineSkill", "11|12"}, {"m_strJingMai", "301|302"},
         {"m_strFetters", "2"}, {"m_strSpeSkillPro", "901*150"}},
        {{"m_nID", "2"}, {"m_strIconFile", "one"}, {"m_strWuXinRate", "40*60"}},
    }));
    const CHeroPair& a = *t->GetHeroPair(1);
    EXPECT_EQ(std::make_pair(a.m_strSmallIconName, a.m_strBigIconName), std::make_pair(std::string("small"), std::string("big")));
    // A single number sets both ends, so 50 reads as 50 to 50.
    EXPECT_EQ(std::make_pair(a.m_sWuXin.nMin, a.m_sWuXin.nMax), std::make_pair(50, 50));
    // With equal ends the value is shown divided by 100, 50 giving 0.5. When the ends differ, as
    // with 40*60, the text hides the value.
    EXPECT_EQ(a.GetWuXing(), "0.5");
    EXPECT_EQ(t->GetHeroPair(2)->GetWuXing(), "???");
    EXPECT_TRUE(t->GetHeroPair(2)->m_strSmallIconName.empty());

    std::vector<std::int32_t> keys;
    for (const auto& [key, range] : a.m_dicAttrPro) keys.push_back(key);
    // The order is part of the check: 33 comes between 24 and 27, so code that walks the map sees
    // this order and not a sorted one.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 23, 24, 33, 27, 28}));
    EXPECT_EQ(Range(a.GetAttribute(1)), std::make_pair(100, 200));
    EXPECT_EQ(Range(a.GetAttribute(2)), std::make_pair(0, 0)) << "an empty cell";
    EXPECT_EQ(Range(a.GetAttribute(28)), std::make_pair(0, 0)) << "a three-part range stays unchanged";
    EXPECT_FALSE(a.IsSameAttr(1));
    EXPECT_TRUE(a.IsSameAttr(2));
    EXPECT_TRUE(a.IsSameAttr(11)) << "no such attribute";
    EXPECT_EQ(a.GetAttribute(11), nullptr);

    // The pieces of 1*2||3 are numbered from 3 up. The empty middle piece keeps its place as 4, so
    // the last one lands on 5; dropping it would move later values to the wrong attribute.
    EXPECT_EQ(Range(a.GetFightLv1(3)), std::make_pair(1, 2));
    EXPECT_EQ(Range(a.GetFightLv1(4)), std::make_pair(0, 0)) << "the empty middle piece";
    EXPECT_EQ(Range(a.GetFightLv1(5)), std::make_pair(3, 3));
    EXPECT_EQ(a.GetFightLv1(6), nullptr);
    // Pieces of this cell are numbered from 1, unlike those of the fight and growth cells, which
    // start at 3.
    EXPECT_EQ(Range(a.GetWuXue(1)), std::make_pair(4, 5));
    EXPECT_EQ(Range(a.GetWuXue(2)), std::make_pair(6, 6));
    EXPECT_EQ(Range(a.GetGrowUp(3)), std::make_pair(7, 7));

    // 3*10 and 3*5 add up to 15, with 4*1 standing between them.
    EXPECT_EQ(*a.m_dicSpeWeaponPro.Find(3), 15) << "a weapon attribute named twice stores the sum";
    EXPECT_EQ(a.GetDefineSkillByIndex(1), 12);
    // Indexes start at 0, and one outside the list, negative ones included, gives 0 instead of
    // reading past it.
    EXPECT_EQ(a.GetDefineSkillByIndex(2), 0);
    EXPECT_EQ(a.GetDefineSkillByIndex(-1), 0);
    EXPECT_EQ(a.m_lstJingMai, (std::vector<std::int32_t>{301, 302}));
    EXPECT_EQ(a.m_lstFetters, (std::vector<std::int32_t>{2}));
    // The cell holds a percentage: 150 comes back as the factor 1.5, and a skill not listed gives
    // 0.
    EXPECT_FLOAT_EQ(a.GetSpeSkillJiaCheng(901), 1.5f);
    EXPECT_EQ(a.GetSpeSkillJiaCheng(902), 0.0f);
    EXPECT_EQ(a.GetXiuWeiString(3), "0");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the three-part range";
}

TEST(HeroTable, NamesFollowTheOldNameSwitch) {
    CleanHeroes clean;
    const auto t = Load<CHeroTable>(Text<CHeroTableFixture>({{{"m_nID", "1"}, {"m_strName", "新"}, {"m_strNameES", "旧"}}}));
    EXPECT_EQ(t->GetHeroPair(1)->GetHeroName(), "新");
    // The table is not loaded again, so the switch has to be read when the name is asked for and
    // not while parsing.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_EQ(t->GetHeroPair(1)->GetHeroName(), "旧");
}

TEST(HeroTable, QualitiesReadTheComprehensionRows) {
    CleanHeroes clean;
    const auto t = Load<CHeroTable>(Text<CHeroTableFixture>({{{"m_nID", "1"}, {"m_strWuXinRate", "10*20"}}}));
    const CHeroPair& hero = *t->GetHeroPair(1);
    EXPECT_EQ(hero.GetQuality(), 1) << "no comprehension table";
    // The hero was loaded before this table, so its quality is looked up on each call. Its range
    // is 10 to 20: the upper end finds quality 4 and the lower end finds 2.
    LoadRegistered<CHero_WuXingTableFixture>(eTable_Hero_WuXing, CHero_WuXingTable::kCsvName,
                                             {{{"m_nWuXingValue", "10"}, {"m_nQualityMax", "2"}},
                                              {{"m_nWuXingValue", "20"}, {"m_nQualityMax", "4"}}});
    EXPECT_EQ(hero.GetQuality(), 4);
    EXPECT_EQ(hero.GetMinQuality(), 2);
    // The value has to match a row exactly. 15 lies between 10 and 20 but takes neither row's
    // quality and gives the default 1.
    const auto other = Load<CHeroTable>(Text<CHeroTableFixture>({{{"m_nID", "1"}, {"m_strWuXinRate", "15"}}}));
    EXPECT_EQ(other->GetHeroPair(1)->GetQuality(), 1) << "no row of that value";
}

// String 728 is the heading and 729 the pattern for one hero, with {0} as the name and {1} as the
// value, so the first hero reads 甲+10%. The strings go into the registered table, so the caller
// must have made its CleanHeroes before this.
std::shared_ptr<CHeroTable> SpeSkillHeroes() {
    LoadStrings({{{"m_nID", "728"}, {"m_strInfo", "T:"}}, {{"m_nID", "729"}, {"m_strInfo", "{0}+{1}%"}}});
    return Load<CHeroTable>(Text<CHeroTableFixture>({
        {{"m_nID", "1"}, {"m_strName", "甲"}, {"m_strSpeSkillPro", "901*10|902*7"}},
        {{"m_nID", "2"}, {"m_strName", "乙"}, {"m_strSpeSkillPro", "901*20"}},
        {{"m_nID", "3"}, {"m_strName", "丙"}, {"m_strSpeSkillPro", "901*30"}},
    }));
}

TEST(HeroTable, SpecialSkillTextListsTheHeroesInFileOrder) {
    CleanHeroes clean;
    const auto t = SpeSkillHeroes();
    // Lines after the first are indented by 13 spaces. The last argument turns this off, and the
    // middle one adds a line break at the very end.
    const std::string pad(13, ' ');
    EXPECT_EQ(t->GetHeroSpeSkillInfo(901, false, false), "T:甲+10%\n" + pad + "乙+20%\n" + pad + "丙+30%");
    EXPECT_EQ(t->GetHeroSpeSkillInfo(901, false, true), "T:甲+10%\n乙+20%\n丙+30%");
    EXPECT_EQ(t->GetHeroSpeSkillInfo(901, true, true), "T:甲+10%\n乙+20%\n丙+30%\n");
    EXPECT_EQ(t->GetHeroSpeSkillInfo(902, false, false), "T:甲+7%");
    EXPECT_EQ(t->GetHeroSpeSkillInfo(903, false, false), "");

    stage::OrderedMap<std::int32_t, std::int32_t> custom;
    // The entries come out in the order they were added, 3 before 1, and not in file order. The
    // values are those of this map too, 5 and 6 in place of the table's 30 and 10.
    custom.Add(9, 1);  // no such hero: skipped
    custom.Add(3, 5);
    custom.Add(1, 6);
    EXPECT_EQ(t->GetHeroSpeSkillInfo_Custom(&custom, false), "T:丙+5%\n" + pad + "甲+6%\n")
        << "the skipped hero still counts towards the last entry, so the text ends with a line break";
    EXPECT_EQ(t->GetHeroSpeSkillInfo_Custom(nullptr, false), "");

    // What stays is one entry for each of the skills 901 and 902. The text is built from hero
    // rows, so without them it comes out empty and has no heading either.
    t->ClearData();
    EXPECT_EQ(t->m_dicSpeSkillHero.Count(), 2) << "the index of values is kept";
    EXPECT_EQ(t->GetHeroSpeSkillInfo(901, false, false), "") << "its heroes have no rows now";
}

TEST(HeroTable, ASpecialSkillTextThatDoesNotFormatIsShownAsItStands) {
    CleanHeroes clean;
    // {5} asks for an argument that the call does not have, and %s means nothing in this pattern
    // style. The failure must stay inside the text builder, costing one logged error. String 728
    // is not loaded here and adds nothing to the result.
    LoadStrings({{{"m_nID", "729"}, {"m_strInfo", "%s{5}"}}});
    const auto t = Load<CHeroTable>(Text<CHeroTableFixture>({{{"m_nID", "1"}, {"m_strSpeSkillPro", "901*10"}}}));
    LogCapture log;
    EXPECT_EQ(t->GetHeroSpeSkillInfo(901, false, false), "%s{5}");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// ---- meridians and acupoints ----------------------------------------------

TEST(HeroJingMaiTable, RowsAreInPrerequisiteOrderAndStableAmongEquals) {
    CleanHeroes clean;
    // The rows are sorted by the m_nPreID value itself: 0 for 10 and 50, 1 for 30 and 40, 2 for
    // 20. Equal values keep their file order, which takes a stable sort.
    const auto t = Load<CHero_JingMaiTable>(Text<CHero_JingMaiTableFixture>({
        {{"m_nID", "10"}, {"m_nPreID", "0"}, {"m_strXueWeiPos", "1;2;3"}},
        {{"m_nID", "20"}, {"m_nPreID", "2"}, {"m_strActiveOfSkill", "501*3"}, {"m_strActiveOfItem", "3001"}},
        {{"m_nID", "30"}, {"m_nPreID", "1"}},
        {{"m_nID", "40"}, {"m_nPreID", "1"}},
        {{"m_nID", "50"}, {"m_nPreID", "0"}},
    }));
    std::vector<std::int32_t> ids;
    for (const auto& row : t->m_lst) ids.push_back(row->m_nID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 50, 30, 40, 20}));
    EXPECT_EQ(t->GetJingMaiIndex(20), 4);
    // An unknown id gives 0, which is also the index of the first row, so 0 alone does not tell a
    // caller whether the id exists.
    EXPECT_EQ(t->GetJingMaiIndex(99), 0);
    EXPECT_EQ(t->GetJingMaiMaxCount(), 5);
    EXPECT_EQ(t->GetJingMaiByIndex(2)->m_nID, 30);
    EXPECT_EQ(t->GetJingMaiByIndex(5), nullptr);
    EXPECT_EQ(t->GetJingMaiByIndex(-1), nullptr);
    // Compared with a null, a row counts as equal, so the comparison does not read through the
    // pointer.
    EXPECT_EQ(CHero_JingMaiTable::ComparisonJingMai(nullptr, t->m_lst[0].get()), 0);

    const CHero_JingMaiPair& first = *t->GetHero_JingMaiPair(10);
    // This cell is split at semicolons and indexed from 0, so index 2 of 1;2;3 is 3, and an index
    // past the end gives 0.
    EXPECT_EQ(first.GetXueWeiIDByIndex(2), 3);
    EXPECT_EQ(first.GetXueWeiIDByIndex(3), 0);
    const CHero_JingMaiPair& active = *t->GetHero_JingMaiPair(20);
    EXPECT_EQ(std::make_pair(active.m_nActiveSkillID, active.m_nActiveSkillLv), std::make_pair(501, 3));
    // A lone 3001 is not taken as an item without an amount: both fields stay 0.
    EXPECT_EQ(std::make_pair(active.m_nActiveItemID, active.m_nActiveItemCnt), std::make_pair(0, 0)) << "one part";
}

TEST(HeroJingMaiTable, BonusTextsOfMeridiansAndAcupoints) {
    CleanHeroes clean;
    // Strings 167 and 168 name the meridian bonuses 1 and 2, while 15 and 17 name the acupoint
    // effects 1 and 3, so the two tables number their bonuses separately.
    LoadStrings({{{"m_nID", "167"}, {"m_strInfo", "悟性"}}, {{"m_nID", "168"}, {"m_strInfo", "资质"}},
                 {{"m_nID", "15"}, {"m_strInfo", "生命"}}, {{"m_nID", "17"}, {"m_strInfo", "攻击"}}});
    const auto meridians = Load<CHero_JingMaiTable>(Text<CHero_JingMaiTableFixture>({
        {{"m_nID", "1"}, {"m_strCoverDesc", "C:"}, {"m_strFightLv1", "1*5|2*0|-1*3|2*4"}},
        {{"m_nID", "2"}, {"m_strCoverDesc", "only"}},
    }));
    const std::string green = "[00FF41]";
    // The argument chooses what follows an entry: a line break for true, spaces for false. The two
    // tables differ in detail, as meridians put a space before the break or use four spaces, and
    // acupoints use a bare break or three spaces.
    EXPECT_EQ(meridians->GetHero_JingMaiPair(1)->GetProInfo(true), "C:" + green + "悟性+5[-] \n");
    EXPECT_EQ(meridians->GetHero_JingMaiPair(2)->GetProInfo(false), "only");

    const auto acupoints = Load<CHero_XueWeiTable>(Text<CHero_XueWeiTableFixture>({
        {{"m_nID", "1"}, {"m_strActiveEffect", "1*100|3*20"}, {"m_strNeedItem", "3001*2"}},
    }));
    const CHero_XueWeiPair& point = *acupoints->GetHero_XueWeiPair(1);
    EXPECT_EQ(point.GetProInfo(true), green + "生命+100[-]\n" + green + "攻击+20[-]\n");
    EXPECT_EQ(point.GetProInfo(false), green + "生命+100[-]   " + green + "攻击+20[-]   ");
    EXPECT_EQ(*point.m_dicNeedItem.Find(3001), 2);

    const auto withRun = Load<CHero_JingMaiTable>(Text<CHero_JingMaiTableFixture>({
        {{"m_nID", "1"}, {"m_strFightLv1", "1*5|2*6"}}}));
    EXPECT_EQ(withRun->GetHero_JingMaiPair(1)->GetProInfo(false), green + "悟性+5[-]    " + green + "资质+6[-]    ");
}

TEST(HeroXueWeiTable, NameLabelsByTheirSide) {
    CleanHeroes clean;
    struct Case {
        const char* side;
        stage::Vector3 pos;
        stage::Pivot pivot;
    };
    // Each side pairs an offset with the pivot that makes the label grow away from the point: 20
    // to the right goes with a left pivot, -20 with a right one. Values outside 1 to 4, here 0 and
    // 5, give no offset and a centred pivot.
    const std::vector<Case> cases = {
        {"1", {0, 35, 0}, stage::Pivot::Center}, {"2", {20, 0, 0}, stage::Pivot::Left},
        {"3", {0, -35, 0}, stage::Pivot::Center}, {"4", {-20, 0, 0}, stage::Pivot::Right},
        {"0", {0, 0, 0}, stage::Pivot::Center}, {"5", {0, 0, 0}, stage::Pivot::Center},
    };
    std::vector<std::string> ids;
    // The rows keep views of these strings. Without the reserve, a growing vector would move its
    // strings, and views of short ones stored inside the string object would dangle.
    ids.reserve(cases.size());
    std::vector<Cells> rows;
    for (const Case& c : cases) {
        ids.push_back(std::to_string(ids.size() + 1));
        rows.push_back({{"m_nID", ids.back()}, {"m_nShowNamePos", c.side}});
    }
    const auto t = Load<CHero_XueWeiTable>(Text<CHero_XueWeiTableFixture>(rows));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Matching by position works because this table keeps its rows in file order.
        const CHero_XueWeiPair& row = *t->m_lst[i];
        EXPECT_EQ(row.GetXueWeiNameShowPos(), cases[i].pos) << cases[i].side;
        EXPECT_EQ(row.GetXueWeiNameShowPivot(), cases[i].pivot) << cases[i].side;
    }
    EXPECT_EQ(static_cast<int>(stage::Pivot::Left), 3) << "the UI's anchoring codes 3, 4 and 5";
    EXPECT_EQ(static_cast<int>(stage::Pivot::Center), 4);
    EXPECT_EQ(static_cast<int>(stage::Pivot::Right), 5);
}

// ---- comprehension ----------------------------------------------------------

TEST(HeroWuXingTable, LowestValuePerQualityHighestValueAndCaps) {
    CleanHeroes clean;
    // Values 10 and 5 both carry quality 2, with the lower one second, so keeping the first match
    // would give 10 and not the required 5.
    const auto t = Load<CHero_WuXingTable>(Text<CHero_WuXingTableFixture>({
        {{"m_nWuXingValue", "10"}, {"m_nQualityMax", "2"}, {"m_strNeedMaterial", "3001*4"}},
        {{"m_nWuXingValue", "5"}, {"m_nQualityMax", "2"}, {"m_nGenGuWuXingMax", "31"}, {"m_nQuanWuXingMax", "41"},
         {"m_nQiMenWuXingMax", "47"}, {"m_nShenFaWuXingMax", "37"}},
        {{"m_nWuXingValue", "20"}, {"m_nQualityMax", "3"}},
    }));
    EXPECT_EQ(t->GetMinWuXingValueByQuality(2), 5);
    EXPECT_EQ(t->GetMinWuXingValueByQuality(3), 20);
    EXPECT_EQ(t->GetMinWuXingValueByQuality(4), 0);
    EXPECT_EQ(t->m_nMaxWuXingValue, 20);
    const CHero_WuXingPair& ten = *t->GetHero_WuXingPair(10);
    EXPECT_EQ(std::make_pair(ten.m_nMaterialID, ten.m_nMaterialCnt), std::make_pair(3001, 4));
    const CHero_WuXingPair& five = *t->GetHero_WuXingPair(5);
    // The two cap lookups number their columns differently: 7 is the m_nShenFaWuXingMax column for
    // GetGeniusMax but m_nQiMenWuXingMax for GeSkillWuXingMax. A number that neither knows gives
    // 0.
    EXPECT_EQ(five.GetGeniusMax(3), 31);
    EXPECT_EQ(five.GetGeniusMax(7), 37);
    EXPECT_EQ(five.GetGeniusMax(8), 0);
    EXPECT_EQ(five.GeSkillWuXingMax(1), 41);
    EXPECT_EQ(five.GeSkillWuXingMax(7), 47);
    EXPECT_EQ(five.GeSkillWuXingMax(0), 0);

    t->ClearData();
    // The highest value goes back to 1, not 0, and a table loaded without rows has the same 1. The
    // lowest values per quality are dropped as well, unlike the special-skill index of the hero
    // table, which outlives ClearData.
    EXPECT_EQ(t->m_nMaxWuXingValue, 1);
    EXPECT_EQ(t->GetMinWuXingValueByQuality(2), 0);
    EXPECT_EQ(Load<CHero_WuXingTable>(Text<CHero_WuXingTableFixture>({}))->m_nMaxWuXingValue, 1);
}

}  // namespace
