// The skill table: row parsing, the random lists and weight sums, the draw,
// buffer parsing into fight attributes, level texts, action names and
// transition values.

#include "TablesTestSupport.h"

#include "Fight/CFightingLV2.h"
#include "Stage/anim/NameHash.h"
#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Defines/CommonDefine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::Load;
using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// Follows skill rows from their cells to what callers read: parsed fields, random lists and draws,
// fight attributes, level texts, action names and transition values. LoadRows builds a table that
// the test owns, while LoadStrings fills the string table held by the manager, from which the
// level texts come. CleanSkills resets the statics on both sides of a test, because tests load
// attribute names and switch the old-name setting. Several expected values are computed in a
// separate Python process, so the action test needs that interpreter.
struct CleanSkills : tabletest::CleanTables {
    CleanSkills() { Reset(); }
    ~CleanSkills() { Reset(); }
    static void Reset() {
        CSkillTable::ResetStatics();
        CFightingLV2::ResetStatics();
        CommonDefine::ResetToDefaults();
    }
};

// Each Cells list is one row, and a test names just the columns it cares about. The cells are
// string views, so a text built at run time must stay alive during the call.
std::shared_ptr<CSkillTable> LoadRows(const std::vector<Cells>& rows) {
    CSkillTableFixture f;
    for (const Cells& r : rows) f.Row(r);
    return Load<CSkillTable>(f.Text());
}

// Evaluates expr in a Python process with zlib imported and returns the first line printed. The
// expression sits between double quotes on the command line, so it must use single quotes itself.
// A failed run is recorded as a test failure, but the output is still returned.
std::string Python(const std::string& expr) {
    const auto r = externaltool::RunCommand(externaltool::Python() + " -c \"import zlib; print(" + expr + ")\"");
    EXPECT_EQ(r.status, 0) << expr;
    return r.out.substr(0, r.out.find('\n'));
}

TEST(SkillTable, CellsParseIntoTheirFields) {
    CleanSkills clean;
    LogCapture log;
    const auto t = LoadRows({
        {{"m_nID", "1"}, {"m_strType", "WaiGong"}, {"m_strBufferType", "Damage"}, {"m_strBufferType2", "HP"},
         {"m_strAddStatuMe", "1001*50"}, {"m_strAddStatuTarget", "1001"}, {"m_strSpeWeaponAddDam", "5*0*30"},
         {"m_strStrengthenSkill", "202#3~1.5*4~2"}, {"m_strKeZhiSkill", "7*0.5|8*2"}, {"m_strStrengthenMe", "3*1.25"},
         {"m_strLearnNeedPro1", "1*10|2*0"}, {"m_strAction", "101|102"}, {"m_strCanLearnHeros", "5|6"}},
        {{"m_nID", "2"}, {"m_strAddStatuMe", "1*2*3"}, {"m_strSpeWeaponAddDam", "5*2*30"}, {"m_strBufferType", "HP"}},
    });
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const CSkillPair& a = *t->GetSkillPair(1);
    EXPECT_EQ(CSkillTable::GetBufferType("Damage"), eSkill_BufferType::eBufferType_ShangHai);
    EXPECT_EQ(a.m_eSkillType, eSkill_Type::eType_WaiGong);
    EXPECT_EQ(a.m_dicElement.Find(1)->m_strBufferType, "Damage");
    EXPECT_EQ(a.m_dicElement.Find(2)->m_strBufferType, "HP");
    // A status cell needs exactly two pieces. "1001*50" gives id 1001 and rate 50; "1001" alone,
    // and "1*2*3" in row 2, leave id and rate at 0 without an error.
    EXPECT_EQ(a.m_nAddStatuID_Me, 1001);
    EXPECT_EQ(a.m_nAddStatuRate_Me, 50);
    EXPECT_EQ(a.m_nAddStatuID_Target, 0);
    EXPECT_EQ(a.m_nAddStatuRate_Target, 0);
    EXPECT_EQ(a.m_nEquipID, 5);
    EXPECT_EQ(a.m_nAddDam, 30);
    // The middle piece sets the flag: 0 in "5*0*30" gives false, 2 in row 2's "5*2*30" gives true.
    EXPECT_FALSE(a.m_bAddDamPer);
    // Three separators nest here: "#" parts skill 202 from its list, "*" parts the entries and "~"
    // parts key from factor, so "202#3~1.5*4~2" gives 3 to 1.5 and 4 to 2.0 under 202.
    const auto* strengthen = a.m_dicStrengthenSkill.Find(202);
    ASSERT_NE(strengthen, nullptr);
    // Exact comparison works because 1.5, 2.0 and 1.25 have exact float values; a factor such as
    // 1.1 would have to be written with the f suffix to match.
    EXPECT_EQ(*strengthen->Find(3), 1.5f);
    EXPECT_EQ(*strengthen->Find(4), 2.0f);
    EXPECT_EQ(strengthen->Count(), 2);
    EXPECT_EQ(*a.m_dicKeZhiSkill.Find(8), 2.0f);
    EXPECT_EQ(*a.m_dicStrengthenMe.Find(3), 1.25f);
    // An entry with value 0 is kept in this dictionary, unlike in GetAddPro, which passes over
    // values that are not positive.
    EXPECT_EQ(*a.m_dicStudyNeedPro1.Find(2), 0);
    EXPECT_TRUE(a.CanLearnHeros(6));
    EXPECT_FALSE(a.CanLearnHeros(7));

    const CSkillPair& b = *t->GetSkillPair(2);
    EXPECT_EQ(b.m_nAddStatuID_Me, 0);
    EXPECT_EQ(b.m_nAddStatuRate_Me, 0);
    EXPECT_TRUE(b.m_bAddDamPer);
    EXPECT_TRUE(b.CanLearnHeros(7)) << "no list: every hero";
    // An empty action cell still counts as one action, with id 0, while suffix and state name are
    // empty. A count of 1 is thus no proof that the skill has an action.
    EXPECT_EQ(b.GetActCount(), 1);
    EXPECT_EQ(b.GetFirstActID(), 0);
    EXPECT_EQ(b.GetCombActionSuffix(), "");
    EXPECT_EQ(b.GetLastActStateName(4), "");

    EXPECT_EQ(tabletest::ReadCells(tabletest::Export(*t))[0][18], "Damage|ShangHai");
    EXPECT_EQ(CSkillTable::GetSkillBufferTypeString(1), "Damage");
    EXPECT_EQ(CSkillTable::GetSkillBufferTypeString(2), "HP");
    EXPECT_EQ(CSkillTable::GetSkillBufferTypeString(3), "");
}

TEST(SkillTable, ListsSumsSchoolsAndClearData) {
    CleanSkills clean;
    const auto t = LoadRows({
        {{"m_nID", "1"}, {"m_strType", "WaiGong"}, {"m_strChildType", "JianFa"}, {"m_strChildShow", "剑法"},
         {"m_bCanLearn", "true"}, {"m_nMoneyRate", "5"}, {"m_nSilverRate", "7"}, {"m_strSkilObjectType", "WoFangDanTi"}},
        {{"m_nID", "2"}, {"m_strType", "XinFa"}, {"m_strChildType", "JianFa"}, {"m_strChildShow", "别名"},
         {"m_bHasLottery", "true"}, {"m_nMoneyRate", "100"}, {"m_strSkilObjectType", "DiFangQuanTi"}},
        {{"m_nID", "3"}, {"m_strType", "ShenFa"}, {"m_strChildType", "DaoFa"}, {"m_strChildShow", "刀法"},
         {"m_bCanLearn", "true"}, {"m_nMoneyRate", "3"}, {"m_strName", "Sky"}, {"m_strNameES", "Old"}},
    });
    // Rows 1 and 3 have m_bCanLearn set. Row 2 has only m_bHasLottery and appears in none of the
    // three lists.
    EXPECT_EQ(t->m_lstCanRandSkill, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(t->m_lstSkill_ZhanDouShouDong, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(t->m_lstSkill_ZhanDouBeiDong, (std::vector<std::int32_t>{3}));
    // The sums take learnable rows only: gold is 5 + 3 = 8 without row 2's 100, and silver is 7
    // from row 1 alone.
    EXPECT_EQ(t->m_nMoneySumRate, 8);
    EXPECT_EQ(t->m_nSliverSumRate, 7);
    EXPECT_EQ(t->GetChildTypeShow(4), "剑法") << "the first row of a school";
    EXPECT_EQ(t->GetChildTypeShow(2), "刀法");
    EXPECT_EQ(t->GetChildTypeShow(9), "");

    // The 64-bit overload asks about a skill id, the static int overload about a type. The
    // explicit std::int64_t picks the first; a plain 1 would ask about type 1.
    EXPECT_TRUE(t->IsAvail(std::int64_t{1}));
    EXPECT_FALSE(t->IsAvail(std::int64_t{2}));
    EXPECT_FALSE(t->IsAvail(std::int64_t{99}));
    // The shift binds before the "|", so this is 4294967297. Its low 32 bits are 1, and cutting
    // the id to 32 bits would wrongly find row 1.
    EXPECT_FALSE(t->IsAvail(std::int64_t{1} << 32 | 1));
    for (int type = 0; type <= 5; ++type) {
        EXPECT_EQ(CSkillTable::IsAvail(type), type == 3 || type == 4) << type;
        EXPECT_EQ(CSkillTable::IsMuchAtt(type), type == 2 || type == 4) << type;
    }

    EXPECT_TRUE(t->CheckSameSkillName("Sky"));
    EXPECT_FALSE(t->CheckSameSkillName("sky"));
    // With the switch on, m_strNameES is compared in place of m_strName, not in addition to it:
    // "Old" now matches and "Sky" no longer does. The setting lives in a shared instance, which
    // CleanSkills puts back.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_TRUE(t->CheckSameSkillName("Old"));
    EXPECT_FALSE(t->CheckSameSkillName("Sky"));

    t->ClearData();
    EXPECT_TRUE(t->m_lst.empty() && t->m_lstCanRandSkill.empty() && t->m_lstSkill_ZhanDouShouDong.empty() &&
                t->m_lstSkill_ZhanDouBeiDong.empty());
    // The sums must go with the lists, since RandSkillItem decides by them whether there is
    // anything to draw.
    EXPECT_EQ(t->m_nMoneySumRate, 0);
    EXPECT_EQ(t->m_nSliverSumRate, 0);
    EXPECT_EQ(t->GetChildTypeShow(4), "剑法") << "school names are texts, not rows";
}

TEST(SkillTable, RandSkillItemWalksLearnableWeights) {
    CleanSkills clean;
    const auto t = LoadRows({
        {{"m_nID", "1"}, {"m_bCanLearn", "true"}, {"m_nMoneyRate", "0"}, {"m_nSilverRate", "4"}},
        {{"m_nID", "2"}, {"m_bCanLearn", "false"}, {"m_nMoneyRate", "50"}, {"m_nSilverRate", "50"}},
        {{"m_nID", "3"}, {"m_bCanLearn", "true"}, {"m_nMoneyRate", "3"}, {"m_nSilverRate", "0"}},
        {{"m_nID", "4"}, {"m_bCanLearn", "true"}, {"m_nMoneyRate", "2"}, {"m_nSilverRate", "1"}},
    });
    // The draws that follow are traced for a sum of 5, so another sum stops the test here.
    ASSERT_EQ(t->m_nMoneySumRate, 5);
    ASSERT_EQ(t->m_nSliverSumRate, 5);
    auto& chance = stage::ChanceSource::GetInstance();
    struct Case {
        bool money;
        int draw;
        std::int32_t id;
    };
    // Gold: row 1 weighs 0 and is passed over even at r 0; row 2 is not learnable.
    for (const Case c : {Case{true, 0, 3}, Case{true, 2, 3}, Case{true, 3, 4}, Case{true, 4, 4}, Case{false, 0, 1},
                         Case{false, 3, 1}, Case{false, 4, 4}}) {
        // The walk takes the first learnable row whose running weight exceeds r. For gold, row 3
        // covers r 0 to 2 and row 4 covers 3 and 4. For silver, row 1 covers 0 to 3, row 3 weighs
        // nothing and row 4 takes 4.
        chance.QueueDraws({c.draw});
        EXPECT_EQ(t->RandSkillItem(c.money), c.id) << c.money << " r=" << c.draw;
        // An empty queue shows that the call used up the queued draw.
        EXPECT_EQ(chance.QueuedDraws(), 0u);
    }

    const auto none = LoadRows({{{"m_nID", "1"}, {"m_bCanLearn", "true"}}});
    chance.QueueDraws({0});
    EXPECT_EQ(none->RandSkillItem(true), 0);
    EXPECT_EQ(none->RandSkillItem(false), 0);
    EXPECT_EQ(chance.QueuedDraws(), 1u) << "no draw for a sum of 0";
    // The chance source is a singleton, so the unused draw would otherwise answer the next test
    // that draws.
    chance.ClearQueuedDraws();
}

TEST(SkillTable, BuffersBecomeFightAttributes) {
    CleanSkills clean;
    // Values that ParseBuffer would not produce here, so outputs left alone on an unknown name can
    // be recognised.
    std::int32_t type = -5;
    DataWeight::SingleUnion data = DataWeight::SingleUnion::FromInt(9);
    CSkillTable::ParseBuffer(40, type, data, "攻击");
    EXPECT_EQ(type, -5) << "before LoadString no name is known";
    // Names and captions are looked up in static tables that this call fills; it has to come
    // before a ParseBuffer that is meant to succeed.
    CFightingLV2::LoadString();
    for (const char* name : {"攻击", "Attack"}) {
        type = -5;
        data.Clear();
        CSkillTable::ParseBuffer(40, type, data, name);
        EXPECT_EQ(type, eFightingLV2_Attack) << name;
        EXPECT_EQ(data._iVal(), 40);
    }
    type = -5;
    CSkillTable::ParseBuffer(40, type, data, "attack");
    EXPECT_EQ(type, -5);

    CFightingLV2 lv2("", -1, nullptr);
    lv2.Record(eFightingLV2_Def) = DataWeight::SStoreIntData{1, 2, 3, 4, 5, 6, 0};
    lv2.Record(eFightingLV2_Hit) = DataWeight::SStoreIntData{0, 0, 0, 8, 0, 0, 0};
    // The flag true clears the skill layer of the attributes before the value is written: Def goes
    // from 4 to 70, not 74, and the 8 on Hit disappears although Hit is not named. The other
    // layers of Def keep their values.
    CSkillTable::ApplyToLV2("防御", 70, &lv2, true, DataWeight::DataFlag_skill);
    EXPECT_EQ(lv2.Record(eFightingLV2_Def), (DataWeight::SStoreIntData{1, 2, 3, 70, 5, 6, 0}));
    EXPECT_EQ(lv2.GetData(eFightingLV2_Hit, DataWeight::DataFlag_skill), 0) << "the layer was cleared first";
    // With false nothing is cleared first, and the item layer takes the 5.
    CSkillTable::ApplyToLV2("Def", 5, &lv2, false, DataWeight::DataFlag_item);
    EXPECT_EQ(lv2.GetData(eFightingLV2_Def, DataWeight::DataFlag_item), 5);
    // An empty name with a null target must return quietly, even though clearing is asked for.
    CSkillTable::ApplyToLV2("", 5, nullptr, true, 0);
}

// Fills the string table that the manager holds, because GetSkillLevelString is static and takes
// no table. The tables are registered before the string table is fetched. The cells are given as
// in LoadRows.
void LoadStrings(const std::vector<Cells>& rows) {
    AllTableDefines::RegisteAllTables();
    CStringTableFixture f;
    for (const Cells& r : rows) f.Row(r);
    const std::string text = f.Text();
    CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String)->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8,
                                                                       CStringTable::kCsvName);
}

TEST(SkillTable, LevelStringsFormatTheDownloadedTexts) {
    CleanSkills clean;
    // Text 960 serves ultimate skills and takes the stage alone; text 367 takes stage and level.
    LoadStrings({{{"m_nID", "960"}, {"m_strInfo", "绝技{0}重"}}, {{"m_nID", "367"}, {"m_strInfo", "{0}重{1}级"}}});
    struct Case {
        std::int32_t value;
        bool ultimate;
        std::string text;
    };
    // Ten levels make a stage: the stage is (value - 1) / 10 + 1 and the level (value - 1) % 10 +
    // 1. So 20 is still stage 2 level 10, 21 opens stage 3 at level 1, and 35 is stage 4.
    for (const Case& c : {Case{10, false, "1重10级"}, Case{20, false, "2重10级"}, Case{21, false, "3重1级"},
                          Case{1, false, "1重1级"}, Case{35, true, "绝技4重"}}) {
        EXPECT_EQ(CSkillTable::GetSkillLevelString(c.value, c.ultimate), c.text) << c.value;
    }
}

TEST(SkillTable, ALevelTextThatDoesNotFormatIsShownAsItStands) {
    CleanSkills clean;
    // Two arguments are supplied, numbered 0 and 1, so {2} cannot be filled, and "%s" has no
    // meaning in this format.
    LoadStrings({{{"m_nID", "367"}, {"m_strInfo", "%s{2}级"}}});
    LogCapture log;
    EXPECT_EQ(CSkillTable::GetSkillLevelString(5, false), "%s{2}级");
    // One message in total is required; whether it is an error or a warning is left open.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1u);
}

TEST(SkillTable, ActionNamesHashesAndTransitionValues) {
    CleanSkills clean;
    const auto t = LoadRows({
        {{"m_nID", "1"}, {"m_strAction", "101|102"}, {"m_nNextActID", "101"}, {"m_strChildType", "JianFa"}},
        {{"m_nID", "2"}, {"m_strAction", "214748|364"}},
        {{"m_nID", "3"}, {"m_strAction", "2147483|640"}},
        {{"m_nID", "4"}, {"m_strChildType", "ShenFa"}, {"m_strAction", "7"}},
        {{"m_nID", "5"}, {"m_strChildType", "XinFa"}, {"m_strAction", "7"}},
        {{"m_nID", "6"}, {"m_strName", "空"}},
    });
    const CSkillPair& a = *t->GetSkillPair(1);
    // The action numbers are joined without a separator, then "_" and m_nNextActID follow.
    EXPECT_EQ(a.GetCombActionSuffix(), "101102_101");
    // The name carries the weapon part, the joined actions and a 2, which here equals the number
    // of actions; the next action is not in it. Types 3 and 9 have no weapon part and fall back to
    // the plain name.
    EXPECT_EQ(a.GetLastActStateName(4), "attack_sword_comb_101102_2");
    EXPECT_EQ(a.GetLastActStateName(3), "attack_comb_101102_2");
    EXPECT_EQ(a.GetLastActStateName(9), "attack_comb_101102_2");
    // The joined actions get a "1" appended, giving 1011021, and the weapon adds 4 x 100000.
    EXPECT_EQ(a.CalcTransitionValue(4), 1411021);
    EXPECT_EQ(a.GetActCount(), 2);
    EXPECT_TRUE(a.IsSameAct());
    EXPECT_TRUE(a.IsNextActID(101));
    // The comparison is with m_nNextActID alone; 102 is in the action list and still gives false.
    EXPECT_FALSE(a.IsNextActID(102));

    // The hashes as python3 computes them: CRC-32 of the name, read as signed.
    const std::pair<int, const char*> slots[] = {{4, "_sword"}, {2, "_knife"}, {1, "_glove"}, {5, "_stick"}};
    std::string names;
    for (const auto& [w, suffix] : slots) names += std::string(names.empty() ? "" : ",") + "'attack" + suffix + "_comb_101102_2'";
    // One interpreter run hashes all the names, and the results are read back in the order of
    // slots, so both loops must walk it the same way. The XOR and subtraction turn an unsigned
    // value into a signed one: 0xFFFFFFFF becomes 0x7FFFFFFF - 0x80000000 = -1.
    std::istringstream hashes(
        Python("' '.join(str((zlib.crc32(n.encode()) ^ 0x80000000) - 0x80000000) for n in [" + names + "])"));
    for (const auto& [w, suffix] : slots) {
        std::int32_t expected = 0;
        hashes >> expected;
        // StateHash is indexed by weapon number, not by the position in slots.
        EXPECT_EQ(a.StateHash[static_cast<std::size_t>(w)], expected) << suffix;
        EXPECT_TRUE(a.isLastStateHash(expected));
    }
    // Weapons 3 and 6 have no name part of their own, so their slots stay 0 and a name with
    // "_darts" is not recognised.
    EXPECT_EQ(a.StateHash[3], 0);
    EXPECT_EQ(a.StateHash[6], 0);
    EXPECT_FALSE(a.isLastStateHash(stage::NameHash("attack_darts_comb_101102_2")));

    const CSkillPair& b = *t->GetSkillPair(2);
    // Python integers do not overflow, so the 32-bit wrap is spelled out: 2147483641 + 400000 =
    // 2147883641, less 2^32 gives -2147083655. The joined digits themselves still fit in 32 bits;
    // only the addition passes the limit.
    const std::int32_t wrapped = std::stoi(Python("((2147483641 + 4 * 100000 + 2**31) % 2**32) - 2**31"));
    EXPECT_EQ(wrapped, -2147083655);
    EXPECT_EQ(b.CalcTransitionValue(4), wrapped);

    LogCapture log;
    // The joined text is 21474836401, beyond 32 bits. The member function answers 0 silently,
    // whereas the static one for two skills also logs an error.
    EXPECT_EQ(t->GetSkillPair(3)->CalcTransitionValue(4), 0) << "one digit more does not read";
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(CSkillTable::CalcTransitionValue(&b, t->GetSkillPair(3).get(), 1), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "技能之间动作转换值解析有误"));

    log.Clear();
    // The two action lists alone already make twelve digits.
    EXPECT_EQ(CSkillTable::CalcTransitionValue(&a, &a, 4), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "技能之间动作转换值解析有误")) << "too long for 32 bits";
    const CSkillPair& shortAct = *t->GetSkillPair(4);
    // Joined, the digits read 711011021, and weapon 2 adds 200000. Row 4 is accepted here as the
    // skill left, although it gives -1 as the skill entered.
    EXPECT_EQ(CSkillTable::CalcTransitionValue(&shortAct, &a, 2), std::stoi("71" "101102" "1") + 200000);
    log.Clear();
    // -1 means that no value is worked out, 0 that the joined digits did not read. Row 6 gives
    // neither school nor actions and is answered with -1 as well, as is a null skill.
    EXPECT_EQ(CSkillTable::CalcTransitionValue(&a, &shortAct, 2), -1);
    EXPECT_EQ(CSkillTable::CalcTransitionValue(&a, t->GetSkillPair(5).get(), 2), -1);
    EXPECT_EQ(CSkillTable::CalcTransitionValue(&a, t->GetSkillPair(6).get(), 2), -1);
    EXPECT_EQ(CSkillTable::CalcTransitionValue(nullptr, &a, 2), -1);
    EXPECT_EQ(log.Count(), 0u) << "no parse for a school 5 or 6 target";

    // This call logs an error that ends in the skill's name, so it has to follow the check for an
    // empty log.
    EXPECT_EQ(t->GetSkillPair(6)->GetActionsString(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "解析动作转换值有误,请检查 ：空"));
}

TEST(SkillTable, AddedPropertiesSumPositiveValues) {
    CleanSkills clean;
    const auto t = LoadRows({{{"m_nID", "1"}, {"m_strAddPro", "3*10|3*5|4*0"}},
                             {{"m_nID", "2"}, {"m_strAddPro", "3*0|4*-2"}},
                             {{"m_nID", "3"}}});
    // The two entries for attribute 3 add up to 10 + 5 = 15, and "4*0" creates no entry.
    const auto a = t->GetSkillPair(1)->GetAddPro();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Count(), 1);
    EXPECT_EQ(*a->Find(3), 15);
    // When no positive value remains the optional is empty rather than holding an empty
    // dictionary, the same as for a row without the cell. Callers must test it before use.
    EXPECT_FALSE(t->GetSkillPair(2)->GetAddPro().has_value());
    EXPECT_FALSE(t->GetSkillPair(3)->GetAddPro().has_value());
}

}  // namespace
