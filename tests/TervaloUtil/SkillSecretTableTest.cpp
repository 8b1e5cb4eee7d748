// Skill secrets: level lists, the derived level count and its checks, the
// per-level answers and the attribute texts.

#include "TablesTestSupport.h"

#include "Fight/enumFightingLV2.h"
#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::Load;
using Pro = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Loads skill secret rows whose cells hold one value per level and checks the lists, the level
// count and the answers for a given level. Each test fills a CSkillSecretTableFixture, loads its
// text and queries the rows. Loading compares the length of the lists with the level count and
// logs those that differ; this helper pulls out the error messages so that their wording and order
// can be compared. The attribute texts also need names from the string table, so LoadAttrNames
// runs before they are built.
std::vector<std::string> Errors(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        if (e.level == LogLevel::Error) out.push_back(e.message);
    }
    return out;
}

// Copies the map in its own iteration order, so a comparison also checks the order of the
// attributes.
Pro Entries(const stage::OrderedMap<std::int32_t, std::int32_t>& m) { return Pro(m.begin(), m.end()); }

struct CleanSecrets : tabletest::CleanTables {
    CleanSecrets() { CSkillSecretTable::ResetStatics(); }
    ~CleanSecrets() { CSkillSecretTable::ResetStatics(); }
};

// The attribute names 15 to 28 as the string table gives them.
void LoadAttrNames() {
    // The tables are registered before the manager is asked for the string table by its number.
    AllTableDefines::RegisteAllTables();
    CStringTableFixture f;
    const std::pair<const char*, const char*> names[] = {{"15", "生命"}, {"17", "攻击"}, {"18", "防御"},
                                                         {"19", "闪避"}, {"28", "速度"}};
    for (const auto& [id, text] : names) f.Row({{"m_nID", id}, {"m_strInfo", text}});
    // Held in a named variable so that the text is still alive while Load reads its bytes.
    const std::string text = f.Text();
    CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String)->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8,
                                                                       CStringTable::kCsvName);
}

TEST(SkillSecretTable, LevelCountComesFromTheFirstListAndDisagreementsAreLogged) {
    CleanSecrets clean;
    CSkillSecretTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strDesc", "a|b|c|d|e"}, {"m_strAttack", "10|20|30|40"}, {"m_strDef", "1|2|3|4|5"}});
    f.Row({{"m_nID", "2"}, {"m_strDef", "1|2|3|4|5|6"}, {"m_strSpeed", "1|2"}, {"m_strExtraHit", "7|8"},
           {"m_strExtraCrit", "9"}, {"m_strNeedCount", "1|2|3|4|5|6|7"}});
    f.Row({{"m_nID", "3"}, {"m_strHP", "0|100|200"}, {"m_strAddFightPro", "22*5|0|7"}});
    LogCapture log;
    const auto t = Load<CSkillSecretTable>(f.Text());

    const CSkillSecretPair& a = *t->GetSkillSecretPair(1);
    // The description has five pieces and gives 5, so the attack list of four is the one reported.
    EXPECT_EQ(a.m_nMaxProValue, 5);
    EXPECT_FALSE(Entries(a.GetSecretPro(5)).empty());
    // Level 5 lies past the four attack values, so attack is left out of the answer while defence
    // is still in it. Levels count from 1: level 4 reads 40.
    EXPECT_EQ(a.GetSecretPro(5).Find(eFightingLV2_Attack), nullptr);
    EXPECT_EQ(Entries(a.GetSecretPro(4)), (Pro{{eFightingLV2_Attack, 40}, {eFightingLV2_Def, 4}}));

    const CSkillSecretPair& b = *t->GetSkillSecretPair(2);
    // Without a description the six-piece defence list gives the count. The special levels are
    // counted apart: two hit values give 2, and the single crit value is reported.
    EXPECT_EQ(b.m_nMaxProValue, 6);
    EXPECT_EQ(b.m_nMaxSpeProValue, 2);
    EXPECT_EQ(Entries(b.GetSecretExtraPro(1)), (Pro{{eFightingLV2_Hit, 7}, {eFightingLV2_Crit, 9}}));
    EXPECT_TRUE(b.GetSecretExtraPro(3).Empty());

    const CSkillSecretPair& c = *t->GetSkillSecretPair(3);
    // A zero entry is dropped and the later ones move down, so level 1 reads 100 and the count is
    // 2, not 3.
    EXPECT_EQ(c.m_lstHP, (std::vector<std::int32_t>{100, 200}));
    EXPECT_EQ(c.m_nMaxProValue, 2);
    EXPECT_EQ(Entries(c.GetSecretPro(1)), (Pro{{eFightingLV2_HPMax, 100}}));
    // The number before the star names the attribute, here 22; the levels are 5 and 7 once the
    // zero is dropped.
    EXPECT_EQ(c.m_nAddFightProIndex, 22);
    EXPECT_EQ(c.m_lstAddFightPro, (std::vector<std::int32_t>{5, 7}));

    // Compares the complete list, so an extra message would fail too. Row 3 adds none.
    EXPECT_EQ(Errors(log), (std::vector<std::string>{
                                  "SkillSecret.csv ID:1  Attack:10|20|30|40 Error!!!!",
                                  "SkillSecret.csv ID:2  Speed:1|2 Error!!!!",
                                  "SkillSecret.csv ID:2  Crit:9 Error!!!!",
                                  "SkillSecret.csv ID:2  NeedCount:1|2|3|4|5|6|7 Error!!!!",
                              }));
}

TEST(SkillSecretTable, LevelQueriesAreBoundedByTheirLists) {
    CleanSecrets clean;
    CSkillSecretTableFixture f;
    f.Row({{"m_nID", "4"}, {"m_strDesc", "一|二|三"}, {"m_strNeedCount", "1|2|3"}, {"m_strDecSkillExp", "150|50|0"},
           {"m_strAddWeiLi", "25"}, {"m_strDecSpeed", "10|20|30"}, {"m_nMaxSpeed", "250"},
           {"m_strEffect", "9001|9002|9003"}, {"m_strClearStateID", "77"}, {"m_strAddFightPro", "3*4|5|6"}});
    f.Row({{"m_nID", "5"}, {"m_nMaxSpeed", "0"}});
    const auto t = Load<CSkillSecretTable>(f.Text());
    const CSkillSecretPair& s = *t->GetSkillSecretPair(4);

    // Level 0 shows the first description, while level 3 reads the third.
    EXPECT_EQ(s.GetSecretDesc(0), "一");
    EXPECT_EQ(s.GetSecretDesc(3), "三");
    EXPECT_EQ(s.GetSecretDesc(4), "");
    // Indexed by the current level from 0, unlike the answers that count from 1: level 2 reads the
    // third entry, 3.
    EXPECT_EQ(s.GetNeedCount(0), 1);
    EXPECT_EQ(s.GetNeedCount(2), 3);
    EXPECT_EQ(s.GetNeedCount(3), 0) << "past the list: no further level";
    EXPECT_EQ(s.GetNeedCount(-1), 0);
    EXPECT_TRUE(s.IsMaxLevel(3));
    EXPECT_FALSE(s.IsMaxLevel(2));
    // The cells are hundredths: 150 becomes 1.5.
    EXPECT_EQ(s.GetDecSkillExp(1), 1.5f);
    EXPECT_EQ(s.GetDecSkillExp(2), 0.5f);
    EXPECT_EQ(s.GetDecSkillExp(3), 0.0f) << "the 0 entry was dropped";
    EXPECT_EQ(s.GetDecSkillExp(0), 0.0f);
    EXPECT_EQ(s.GetSecretAddWeiLi(1), 0.25f);
    EXPECT_EQ(s.GetSecretAddWeiLi(2), 0.0f);
    EXPECT_EQ(s.GetDecSpeed(3), 0.3f);
    // GetMinSpeed reads the m_nMaxSpeed cell, also in hundredths: 250 gives 2.5, and 0 gives 0.
    EXPECT_EQ(s.GetMinSpeed(), 2.5f);
    EXPECT_EQ(t->GetSkillSecretPair(5)->GetMinSpeed(), 0.0f);
    EXPECT_EQ(s.GetSecretEffectID(3), 9003);
    EXPECT_EQ(s.GetSecretEffectID(4), 0);
    EXPECT_EQ(s.GetSecretEffectID(0), 0);
    EXPECT_EQ(s.GetClearStateID(1), 77);
    EXPECT_EQ(s.GetClearStateID(2), 0);
    // The 3 before the star is the attribute, so the levels are 4, 5 and 6, and level 2 gives 5.
    EXPECT_EQ(s.GetSecretAddFightPro(2), 5);
    EXPECT_TRUE(s.GetSecretPro(-1).Empty());
    EXPECT_TRUE(s.GetSecretPro(99).Empty());
    EXPECT_EQ(s.GetSecretProDesc(-1, true, true), "");
    // Three descriptions make three levels, so level 4 has no text.
    EXPECT_EQ(s.GetSecretProDesc(4, true, true), "");
}

TEST(SkillSecretTable, AttributeTextsShowTheGainOnlyWhereTheNextLevelHasIt) {
    CleanSecrets clean;
    LoadAttrNames();
    CSkillSecretTableFixture f;
    // Attack has two values against three levels, and speed stays the same throughout; these give
    // the texts below their special cases.
    f.Row({{"m_nID", "6"}, {"m_strHP", "100|150|175"}, {"m_strAttack", "10|12"}, {"m_strSpeed", "5|5|5"}});
    const auto t = Load<CSkillSecretTable>(f.Text());
    const CSkillSecretPair& s = *t->GetSkillSecretPair(6);
    ASSERT_EQ(s.m_nMaxProValue, 3);

    struct Case {
        std::int32_t level;
        bool next;
        bool oneLine;
        std::string text;
    };
    // Level 0 shows the values of level 1 without gains, even when the next level is asked for. At
    // level 1 the gain in life is 150 - 100 = 50. At level 2 attack has no third value and so no
    // gain, while speed shows +0 because its next value exists. At level 3 attack drops out.
    // One-line texts are joined by three spaces, the others by line breaks.
    const Case cases[] = {
        {0, false, true, "生命 +100   攻击 +10   速度 +5"},
        {0, true, false, "生命 +100\n攻击 +10\n速度 +5"},
        {1, false, true, "生命 +100   攻击 +10   速度 +5"},
        {1, true, true, "生命 +100[0FFF28](+50)[-]   攻击 +10[0FFF28](+2)[-]   速度 +5[0FFF28](+0)[-]"},
        {2, true, false, "生命 +150[0FFF28](+25)[-]\n攻击 +12\n速度 +5[0FFF28](+0)[-]"},
        {3, true, false, "生命 +175\n速度 +5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.GetSecretProDesc(c.level, c.next, c.oneLine), c.text) << c.level << c.next << c.oneLine;
    }
    EXPECT_EQ(s.GetSecretExtraProDesc(0, false, true), "") << "no special levels";
}

TEST(SkillSecretTable, KindsAndSchools) {
    CleanSecrets clean;
    CSkillSecretTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strSkillType", "NeiGong|内功"}, {"m_strChildType", "GunFa"},
           {"m_strActDoubleType", "SkillAct"}});
    f.Row({{"m_nID", "2"}, {"m_strSkillType", "WaiGong"}});
    f.Row({{"m_nID", "3"}, {"m_strSkillType", "NeiGong"}});
    const auto t = Load<CSkillSecretTable>(f.Text());
    std::vector<std::int32_t> ids;
    for (const auto& row : t->GetSecretListByType(eSkillSecret_SkillType::eSkillType_NeiGong)) ids.push_back(row->m_nID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3}));
    // A type without rows gives an empty list, so the loop above needs no null check.
    EXPECT_TRUE(t->GetSecretListByType(eSkillSecret_SkillType::eSkillType_QingGong).empty());
    EXPECT_EQ(CSkillSecretTable::GetChildType("GunFa"), eSkillSecret_ChildType::eChildType_GunFa);
    EXPECT_EQ(CSkillSecretTable::GetActDoubleType("State"), eSkillSecret_ActDoubleType::eActDoubleType_None)
        << "State has no cell text";
    // The number 2 is fixed here because no cell text leads to this value.
    EXPECT_EQ(static_cast<int>(eSkillSecret_ActDoubleType::eActDoubleType_State), 2);

    // The two numberings differ: skill schools 1, 2, 3, 4 map to 4, 1, 3, 2. Numbers outside 1 to
    // 4 give 0.
    const std::pair<std::int32_t, std::int32_t> schools[] = {{1, 4}, {2, 1}, {3, 3}, {4, 2}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& [skill, secret] : schools) EXPECT_EQ(CSkillSecretTable::GetSecretChildType(skill), secret) << skill;
}

}  // namespace
