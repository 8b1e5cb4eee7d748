// Derived fields, further indexes, sums, hooks, data faults and ClearData on
// the test tables CRulesTable and CFrozenTable.

#include "RulesTableHooks.h"
#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "tests/TervaloUtil/CFrozenTableFixture.h"
#include "tests/TervaloUtil/CRulesTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Load;

// Loads the two test tables from fixture texts and checks what a load leaves behind: parsed
// compound cells, further indexes, sums, the order of the hook calls and the exact error log.
// RulesText feeds the faultless load and the ClearData test, while the data-fault test writes rows
// of its own. Ids and Entries flatten rows and maps into vectors, so one comparison covers both
// content and order. The hook record is shared by the tests, so those that read it empty it first.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<CRulesPair>>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& r : rows) ids.push_back(r->m_nID);
    return ids;
}

// Copies the pairs in the map's own iteration order, so a comparison also fails when the entries
// are right but out of order.
std::vector<std::pair<std::int32_t, std::int32_t>> Entries(const stage::OrderedMap<std::int32_t, std::int32_t>& m) {
    return std::vector<std::pair<std::int32_t, std::int32_t>>(m.begin(), m.end());
}

// Three groups' rows with every compound cell filled.
std::string RulesText() {
    CRulesTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_nGroup", "10"}, {"m_strName", "a"}, {"m_nWeight", "5"}, {"m_nLevel", "3"},
           {"m_strItems", "1001|1002|1003"}, {"m_strCosts", "7*1|8*2"}, {"m_strRewards", "1001*2*0.5|1002*1*1"},
           {"m_strRange", "3*9"}, {"m_strRates", "0.5;1.25"}, {"m_strPos", "1#2#3"}, {"m_strCost", "6*4"}});
    // Rows 2 and 3 leave the compound cells out, which gives the empty-cell case. Row 3 returns to
    // group 10 after row 2's group 20, so the group indexes are tested with rows that do not stand
    // next to each other.
    f.Row({{"m_nID", "2"}, {"m_nGroup", "20"}, {"m_strName", "b"}, {"m_nWeight", "7"}, {"m_nLevel", "9"}});
    f.Row({{"m_nID", "3"}, {"m_nGroup", "10"}, {"m_strName", "c"}, {"m_nWeight", "1"}, {"m_nLevel", "2"}});
    return f.Text();
}

TEST(TableRules, DerivedFieldsIndexesSumsAndHooksFollowTheDescription) {
    CleanTables clean;
    // Emptied before the load, because the last check compares the whole record and not just its
    // end.
    RulesHookCalls().clear();
    LogCapture log;
    const auto t = Load<CRulesTable>(RulesText());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    const CRulesPair& a = *t->GetRulesPair(1);
    EXPECT_EQ(a.m_lstItems, (std::vector<std::int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(Entries(a.m_dicCosts), (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 1}, {8, 2}}));
    // Each entry splits at "|" and its parts at "*": "1001*2*0.5" becomes {1001, 2, 0.5}.
    EXPECT_EQ(a.m_lstRewards, (std::vector<SWeightedItem>{{1001, 2, 0.5f}, {1002, 1, 1.0f}}));
    EXPECT_EQ(a.m_sRange, (TableRange{3, 9}));
    EXPECT_EQ(a.m_lstRates, (std::vector<float>{0.5f, 1.25f}));
    EXPECT_EQ(a.m_vecPos, stage::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(a.m_sCost, (SItemCount{6, 4}));
    const CRulesPair& b = *t->GetRulesPair(2);
    EXPECT_TRUE(b.m_lstItems.empty() && b.m_dicCosts.Empty() && b.m_lstRewards.empty()) << "empty cells, empty lists";
    EXPECT_EQ(b.m_sCost, SItemCount{});

    EXPECT_EQ(Ids(*t->m_dicGroup.Find(10)), (std::vector<std::int32_t>{1, 3})) << "file order";
    // Rows 1 and 3 share group 10. The list index keeps both, while this one keeps only the first.
    EXPECT_EQ((*t->m_dicFirstOfGroup.Find(10))->m_nID, 1);
    EXPECT_EQ((*t->m_dicByName.Find("c"))->m_nID, 3);
    EXPECT_EQ(*t->m_dicIDByName.Find("b"), 2);
    EXPECT_EQ(*t->m_dicIDsOfGroup.Find(10), (std::vector<std::int32_t>{1, 3}));
    // 5 + 7 + 1 from the three weights; the level below is the largest of 3, 9 and 2.
    EXPECT_EQ(t->m_nWeightSum, 13);
    EXPECT_EQ(t->m_nLevelMax, 9);
    EXPECT_EQ(t->WeightOf(2), 7);
    EXPECT_EQ(t->GetRulesPair(4), nullptr);
    // Fixes the order as well: one call per row in file order, then a single load call after the
    // last row.
    EXPECT_EQ(RulesHookCalls(), (std::vector<std::string>{"row 1 indexed 1", "row 2 indexed 2", "row 3 indexed 3",
                                                          "load 3"}));
}

TEST(TableRules, DataFaultsAreSkippedAndLoggedAndTheLoadStillSucceeds) {
    CleanTables clean;
    // Each fault sits in its own cell or row: bad pieces and wrong value counts in row 1, a
    // repeated key in the second row, and a repeated name under a new key in the third.
    CRulesTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strName", "a"}, {"m_nWeight", "5"}, {"m_strItems", "1|x||4"},
           {"m_strCosts", "7*1|7*5|8|9*z"}, {"m_strRewards", "1*2|3*4*0.5"}, {"m_strCost", "1*2*3"}});
    // The weight of 100 would show up at once in the sum if any part of the dropped row were still
    // counted.
    f.Row({{"m_nID", "1"}, {"m_strName", "dropped"}, {"m_nWeight", "100"}});
    f.Row({{"m_nID", "2"}, {"m_strName", "a"}, {"m_nWeight", "1"}});
    LogCapture log;
    bool ok = false;
    const auto t = Load<CRulesTable>(f.Text(), &ok);
    EXPECT_TRUE(ok);

    const CRulesPair& a = *t->GetRulesPair(1);
    EXPECT_EQ(a.m_strName, "a") << "a repeated key keeps the first row";
    // Of "1|x||4" the letter and the empty piece are skipped one by one, and the good pieces
    // around them stay.
    EXPECT_EQ(a.m_lstItems, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(Entries(a.m_dicCosts), (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 1}}));
    // Both maps read the cell "7*1|7*5|8|9*z". The plain one keeps 7 -> 1, the summing one gives 7
    // -> 1 + 5 = 6.
    EXPECT_EQ(Entries(a.m_dicCostSum), (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 6}}))
        << "a summing map adds a repeated key's values";
    EXPECT_EQ(a.m_lstRewards, (std::vector<SWeightedItem>{{3, 4, 0.5f}}));
    // "1*2*3" has one value too many for a pair, so the field keeps its default instead of taking
    // the first two values.
    EXPECT_EQ(a.m_sCost, SItemCount{});
    EXPECT_EQ(Ids(t->m_lst), (std::vector<std::int32_t>{1, 2})) << "the later row is dropped whole";
    // 5 from key 1 and 1 from key 2. The third row stays in the table although its name is
    // repeated, since only the unique name indexes refuse it.
    EXPECT_EQ(t->m_nWeightSum, 6);
    EXPECT_EQ(*t->m_dicIDByName.Find("a"), 1) << "a unique index keeps the first entry";

    // The order is part of the check: row 1's cells by column, then the dropped row, then the
    // indexes. Column 6 reports its two bad entries twice because two maps parse that cell; the
    // repeated key 7 appears once, as the summing map accepts it.
    const std::vector<std::string> expected = {
        "csv/Rules: key 1, column 5 \"1|x||4\": the piece \"x\" is not a number; it is skipped",
        "csv/Rules: key 1, column 5 \"1|x||4\": the piece \"\" is not a number; it is skipped",
        "csv/Rules: key 1, column 6 \"7*1|7*5|8|9*z\": the key 7 is repeated in the cell; the first entry is kept",
        "csv/Rules: key 1, column 6 \"7*1|7*5|8|9*z\": the entry \"8\" holds 1 values, not 2; it is skipped",
        "csv/Rules: key 1, column 6 \"7*1|7*5|8|9*z\": the entry \"9*z\": the piece \"z\" is not a number; it is skipped",
        "csv/Rules: key 1, column 6 \"7*1|7*5|8|9*z\": the entry \"8\" holds 1 values, not 2; it is skipped",
        "csv/Rules: key 1, column 6 \"7*1|7*5|8|9*z\": the entry \"9*z\": the piece \"z\" is not a number; it is skipped",
        "csv/Rules: key 1, column 7 \"1*2|3*4*0.5\": the entry \"1*2\" holds 2 values, not 3; it is skipped",
        "csv/Rules: key 1, column 11 \"1*2*3\": the entry \"1*2*3\" holds 3 values, not 2; it is skipped",
        "csv/Rules: key 1, column 0 \"1\": the key is repeated; the first row is kept and this one is dropped",
        "csv/Rules: index m_dicByName: the key \"a\" is repeated; the first entry is kept",
        "csv/Rules: index m_dicIDByName: the key \"a\" is repeated; the first entry is kept",
    };
    std::vector<std::string> errors;
    for (const auto& e : log.Entries()) {
        if (e.level == LogLevel::Error) errors.push_back(e.message);
    }
    EXPECT_EQ(errors, expected);
}

TEST(TableRules, ClearDataEmptiesEveryContainerOfRowsAndKeepsWhatIsDescribedKept) {
    CleanTables clean;
    RulesHookCalls().clear();
    // Registered and made through the manager instead of the Load helper, so that Instance()
    // returns this very table, which is asserted below.
    CsvManager::GetInstance().AddCSVCreate(CRulesTable::kNumber, &CRulesTable::CreateTable, "csv/Rules");
    const auto made = CsvManager::GetInstance().GetOrCreateGetCsv(CRulesTable::kNumber);
    const std::string text = RulesText();
    ASSERT_TRUE(made->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8, "csv/Rules"));
    const auto t = CRulesTable::Instance();
    ASSERT_EQ(t, made);
    // A weak pointer does not keep the row alive, so it can show after ClearData whether some
    // container still holds an owning pointer to it.
    const std::weak_ptr<const CRulesPair> row = t->GetRulesPair(1);

    t->ClearData();
    EXPECT_TRUE(t->m_lst.empty());
    EXPECT_TRUE(t->m_dic.Empty());
    EXPECT_TRUE(t->m_dicByName.Empty() && t->m_dicGroup.Empty() && t->m_dicFirstOfGroup.Empty())
        << "every index of rows, whatever the description says";
    EXPECT_TRUE(t->m_dicIDsOfGroup.Empty());
    // This index maps names to ids and holds no row, so keeping its 3 entries does not stop the
    // rows from being freed.
    EXPECT_EQ(t->m_dicIDByName.Count(), 3) << "a value index flagged kept stays";
    EXPECT_EQ(t->m_nWeightSum, 0) << "restored to its start value";
    EXPECT_EQ(t->m_nLevelMax, 9) << "kept";
    EXPECT_TRUE(row.expired()) << "the rows are freed, and no index points at them";
    EXPECT_EQ(RulesHookCalls().back(), "clear");

    // The emptied table answers lookups, stays loaded, and a second walk of
    // the pack does not load it again.
    EXPECT_EQ(t->GetRulesPair(1), nullptr);
    EXPECT_EQ(t->m_dicGroup.Find(10), nullptr);
    EXPECT_EQ(t->WeightOf(1), -1);
    EXPECT_TRUE(t->IsLoaded());
    // Load reports success for the loaded table but fills nothing, so the list is still empty
    // afterwards. Code that clears a table cannot bring the rows back by loading it again.
    EXPECT_TRUE(made->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8, "csv/Rules"));
    EXPECT_TRUE(t->m_lst.empty());
    EXPECT_EQ(CRulesTable::Instance(), t);
}

TEST(TableRules, TheBaseClearDataKeepsTheRowsAndAnEmptySaveWritesNone) {
    CleanTables clean;
    CFrozenTableFixture f;
    f.Row({{"m_strKey", "k1"}, {"m_nValue", "4"}});
    f.Row({{"m_strKey", "k2"}, {"m_nValue", "5"}});
    const auto t = Load<CFrozenTable>(f.Text());
    t->ClearData();
    ASSERT_EQ(t->m_lst.size(), 2u);
    EXPECT_EQ(t->GetFrozenPair("k2")->m_nValue, 5);
    // The list still holds two rows at this point, so the count of 0 comes from the save itself
    // and not from an emptied table.
    t->_Save();
    EXPECT_EQ(t->GetCsv().GetRows(), 0);
}

}  // namespace
