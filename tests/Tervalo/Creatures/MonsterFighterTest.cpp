// A fighter's fight values: the monster-row, hero and arena paths, the start
// HP, added values and the statuses secrets grant at the start of a fight.

#include "CreatureTestSupport.h"

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Tervalo/Creatures/CMonster.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "tests/Fight/Float32Model.h"

#include <sstream>
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

using stage::LogCapture;
using stage::LogLevel;

// Builds fighters from hand-made table rows, runs SetUpFightValues on them and reads back the
// layers, slots and HP it produced. The source of the values follows from the fighter: a hero id
// leads to the roster's hero, an arena record to the record, and otherwise the monster row serves.
// Rows, the hero and the main role's secrets must be in place before SetUpFightValues, since it
// reads them then. The start-status tests go one step further: they write secret ids into the
// finished fight values and then call CheckFightStartSecretStatus. Tables and mode flags are
// static, so TearDown resets them after the fighters are destroyed.
class FighterTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        monsterTable = Make<CMonsterTable>();
        skillTable = Make<CSkillTable>();
        heroTable = Make<CHeroTable>();
        secretTable = Make<CSkillSecretTable>();
        speTable = Make<CSkillSpeAttrTable>();
        statusTable = Make<CStatusTable>();
        CSkillTable::LoadEnumType();
        CStatusTable::LoadEnumType();
        CSkillSecretTable::LoadEnumType();
        // The fighters' hero of the roster has only id 12.
        hero = fightmodes::Hero(12);
        // The main role's secrets live in its save's blocks.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    }
    void TearDown() override {
        for (const auto& m : made) m->Destroy();
        made.clear();
        DataBlockFactoryManager::ResetInstance();
        ServerFightMgrEx::Instance().ClearStartFightState();
        CMonsterTable::ResetStatics();
        CItemTable::ResetStatics();
        CEquipTable::ResetStatics();
        CLiveSkillTable::ResetStatics();
        CSkillTable::ResetStatics();
        CHeroTable::ResetStatics();
        CSkillSecretTable::ResetStatics();
        CSkillSpeAttrTable::ResetStatics();
        CStatusTable::ResetStatics();
        // The model draw marks itself as done in this static flag. Left set, it would keep a later
        // fighter from drawing.
        CMonster::bChangedResIDForCOMCORE = false;
        CommonDefine::m_bComCore = false;
        CommonDefine::m_bComCore1 = false;
        LogicCommon::NotExploreMap = false;
        CreatureTest::TearDown();
    }
    template <class T>
    static std::shared_ptr<T> Make() {
        // The new table becomes the one the game code looks rows up in, while the fixture keeps a
        // typed pointer to the same object. It starts empty, so a test sees just the rows it adds.
        auto t = std::static_pointer_cast<T>(T::CreateTable());
        T::m_instance = t;
        return t;
    }
    template <class Row, class Table>
    static std::shared_ptr<Row> Add(Table& table, std::int32_t id) {
        // The table and the caller share the row, so a field changed after Add is seen by later
        // lookups. The tests use this to fill rows in and to alter them between two fighters.
        auto row = std::make_shared<Row>();
        row->m_nID = id;
        table.m_dic.Set(std::int32_t{id}, std::shared_ptr<Row>(row));
        return row;
    }
    // The 800 HP and the model 9000 + id mark values that came from the monster row: row 1 has
    // model 9001, while the hero rows use other numbers.
    std::shared_ptr<CMonsterPair> MonsterRow(std::int32_t id, std::vector<std::int32_t> skills) {
        auto row = Add<CMonsterPair>(*monsterTable, id);
        row->m_nHP = 800;
        row->m_nAttack = 55;
        row->m_nDamCutPer = 12;
        row->m_nResID = 9000 + id;
        row->m_lstSkillID = std::move(skills);
        return row;
    }
    // The child type's name decides the weapon class the slot reports: DaoFa gives 2 and GunBang
    // gives 3. Secrets and cultivation are matched by that class.
    std::shared_ptr<CSkillPair> Skill(std::int32_t id, const std::string& child, eSkill_Type type = eSkill_Type::eType_WaiGong) {
        auto row = Add<CSkillPair>(*skillTable, id);
        row->m_strChildType = child;
        row->m_eSkillType = type;
        return row;
    }
    // A fighter on a row copy, its fight values not built yet.
    std::shared_ptr<CMonster> Fighter(std::uint64_t uid, const std::shared_ptr<CMonsterPair>& row, std::int64_t heroId = 0) {
        auto m = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, uid, true);
        m->MonsterID(row ? row->m_nID : 0);
        // The fighter gets its own copy because the hero and arena paths write a name and a model
        // into it. Writing into the shared row would change every later fighter made from it.
        m->MonsterInfo(row ? row->ToCopy() : nullptr);
        m->HeroMonsterID(heroId);
        manager.Add(m);
        made.push_back(m);
        return m;
    }
    CHero& Hero() { return *hero; }
    CFightingLV2& HeroLV2() { return *Hero().GetHeroInfo().m_cFightLV2; }
    // The hero row the fighter's hero stands for.
    void HeroRowId(std::int32_t id) { Hero().GetHeroInfo().m_nID = id; }
    // A skill in a selection slot; learnt (held) with its fitted secret, or only selected.
    void Select(std::int32_t nSel, std::int64_t id, std::int32_t level, bool held, std::int32_t secret = 0) {
        Hero().GetHeroInfo().m_vSelSkill[static_cast<std::size_t>(nSel)] = id;
        // A skill that is selected but not held has no entry in the learnt list, so the level and
        // secret passed in are ignored.
        if (!held) return;
        auto skill = std::make_shared<CCharSkill>();
        skill->SetSkillID(id);
        skill->SetSkillLv(level);
        skill->SetSecretID(secret);
        Hero().GetHeroInfo().m_lstSkillID.push_back(skill);
    }
    // The main role's secret, active at that level.
    static void ActiveSecret(CMainRole& role, std::int32_t id, std::int32_t level) {
        S_SecretActiveInfo info;
        info.nSecretID = id;
        info.bActive = true;
        info.nLevel = level;
        role.SetSecretActiveInfo(&info);
    }
    // Both accessors follow the pointers unchecked. A new fighter has no fight values, so
    // SetUpFightValues must have run first.
    static CCharOtherData& Other(CMonster& m) { return *m.GetFormularData()->m_charother; }
    static CFightingLV2& LV2(CMonster& m) { return *m.GetFormularData()->m_lv2; }

    std::shared_ptr<CHero> hero;
    std::shared_ptr<CMonsterTable> monsterTable;
    std::shared_ptr<CSkillTable> skillTable;
    std::shared_ptr<CHeroTable> heroTable;
    std::shared_ptr<CSkillSecretTable> secretTable;
    std::shared_ptr<CSkillSpeAttrTable> speTable;
    std::shared_ptr<CStatusTable> statusTable;
    std::vector<std::shared_ptr<CMonster>> made;
};

// ---- the monster row

TEST_F(FighterTest, TheMonsterRowGivesBasesSkillLayersAndTheStartHp) {
    // One skill per model row: its bonus, its growth factor, the layer.
    struct Golden {
        CSkillProInfo pro;
        float mod;
        std::int32_t want;
    };
    std::vector<Golden> golden;
    // Each model row holds the bonus, the growth factor as raw float bits, the attribute index and
    // the expected layer. Reading the bits gives the exact factor, where a decimal text could
    // round it and shift the expected integer.
    for (const std::string& line : float32model::Rows("SETUPSKILL")) {
        std::istringstream in(line);
        std::string modBits;
        Golden g{};
        in >> g.pro.m_nProValue >> modBits >> g.pro.m_nProIndex >> g.want;
        g.mod = float32model::FromBits(modBits);
        golden.push_back(g);
    }
    // Without this check an empty model file would let the loops below pass without testing
    // anything.
    ASSERT_EQ(golden.size(), 4u);
    std::vector<std::int32_t> skillIds;
    for (std::size_t i = 0; i < golden.size(); ++i) {
        // The skills get ids 101 to 104 in slot order, which is why the strike id is expected to
        // be 101 when the monster row names none itself.
        auto s = Skill(static_cast<std::int32_t>(101 + i), "DaoFa");
        s->m_fChengZhangMod = golden[i].mod;
        s->m_lstAddPro = {golden[i].pro};
        skillIds.push_back(s->m_nID);
    }
    auto m = Fighter(30, MonsterRow(7, skillIds));
    m->SetUpFightValues();

    for (std::size_t i = 0; i < golden.size(); ++i) {
        const std::int32_t want = golden[i].want;
        const CCharSkillOther* slot = Other(*m).m_lstSkill[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_nSkillID, skillIds[i]);
        EXPECT_EQ(slot->m_nSkillLv, 1);
        EXPECT_EQ(slot->m_nGongFaType, 2);
        EXPECT_TRUE(slot->m_bHaveSkillWeapon);
        const int attr = golden[i].pro.m_nProIndex;
        // The bonus lands in the skill's own level-2 values, not in the fighter's. The skill layer
        // and the finished value agree because nothing else adds to that attribute here.
        EXPECT_EQ(slot->LV2()->GetData(attr, DataWeight::DataFlag_skill), want) << i;
        EXPECT_EQ(slot->LV2()->Record(attr).final, want) << "finalised " << i;
    }
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_HPMax, DataWeight::DataFlag_Base), 800);
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_Attack, DataWeight::DataFlag_Base), 55);
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_DamCutPer, DataWeight::DataFlag_Base), 12);
    EXPECT_EQ(Other(*m).m_nStrikeID, 101);
    EXPECT_FALSE(Other(*m).m_dicSkillYaZhi.has_value());
    EXPECT_EQ(m->GetMaxHp(), 800);
    EXPECT_EQ(m->GetHp(), 800) << "a fighter that is not red starts at its maximum";
    EXPECT_EQ(m->GetInitHP(), 800);
    EXPECT_EQ(m->GetFormularData()->GetCharAttr(eCharAttr_OnlyID), 30);
    EXPECT_FALSE(m->IsDied());
}

// The position in the row's skill list is the slot number, so a 0 skips its slot without moving
// the later skills up. Slot 1 stays null and slot 2 keeps the object it already had. The inner-art
// ultimate in slot 3 leaves an empty slot object with id 0, and its rate of 40 is not taken over.
TEST_F(FighterTest, AnEmptySkillKeepsItsSlotAndAnInnerArtUltimateIsDropped) {
    Skill(201, "DaoFa");
    Skill(204, "XinFa", eSkill_Type::eType_JueJi)->m_nJueJiRate = 40;
    auto row = MonsterRow(8, {201, 0, 0, 204});
    auto m = Fighter(31, row);
    EXPECT_TRUE(m->IsDied()) << "no fight values yet";
    // A slot object already in place at index 2.
    m->m_formulardata = std::make_shared<CFormularData>();
    m->m_formulardata->m_charother = std::make_shared<CCharOtherData>();
    auto kept = std::make_shared<CCharSkillOther>();
    kept->m_nSkillID = 55;
    m->m_formulardata->m_charother->m_lstSkill[2] = kept;
    m->SetUpFightValues();
    EXPECT_EQ(Other(*m).m_lstSkill[2], kept);
    EXPECT_EQ(kept->m_nSkillID, 55) << "untouched";
    EXPECT_EQ(Other(*m).m_lstSkill[1], nullptr);
    EXPECT_EQ(Other(*m).m_lstSkill[3]->m_nSkillID, 0);
    EXPECT_EQ(Other(*m).m_nJueJiRate, 0);

    // Another ultimate sets when it fires.
    auto crit = Skill(205, "JianFa", eSkill_Type::eType_JueJi);
    crit->m_nJueJiRate = 40;
    crit->m_strJueJiActType = "Crit";
    // The list has the same shape as before and the ultimate the same rate; the child type is now
    // a weapon art, so the skill and its rate are kept.
    auto other = Fighter(32, MonsterRow(9, {201, 0, 0, 205}));
    other->SetUpFightValues();
    EXPECT_EQ(Other(*other).m_lstSkill[3]->m_nSkillID, 205);
    EXPECT_EQ(Other(*other).m_nJueJiRate, 40);
    EXPECT_EQ(Other(*other).m_eJueJiType, eJueJiAct_Crit);
}

// ---- the hero path

TEST_F(FighterTest, AMissingHeroPartLogsAndTheMonsterRowServes) {
    auto row = MonsterRow(1, {});
    struct Case {
        const char* what;
        std::int64_t heroId;
        std::size_t errors;  // the roster names a hero it does not hold too
        bool heroRow;
        bool copy;
        const char* log;
    };
    // A hero id of 0 means not red, so the hero path is not tried and nothing is logged. Id 99
    // gives two errors, one from the roster and one from the fighter. Id 12 is in the roster, so
    // those cases fail later, at the hero's table row or at the fighter's own row copy.
    const std::vector<Case> cases = {
        {"not red", 0, 0, true, true, nullptr},
        {"no hero", 99, 2, true, true, "CheckMonsterInfonot find hero ,id = 99"},
        {"no hero row", 12, 1, false, true, "CheckMonsterInfo not find heroPair ,id = 3"},
        {"no row copy", 12, 1, true, false, "CheckMonsterInfo m_MonsterInfo is null"},
    };
    HeroRowId(3);
    for (const Case& k : cases) {
        // The table is emptied for each case, otherwise the hero row added by an earlier case
        // would hide the missing-row error.
        heroTable->m_dic.Clear();
        if (k.heroRow) Add<CHeroPair>(*heroTable, 3);
        auto m = Fighter(40, k.copy ? row : nullptr, k.heroId);
        if (!k.copy) m->MonsterInfo(nullptr);
        LogCapture log;
        m->SetUpFightValues();
        EXPECT_EQ(log.Count(LogLevel::Error), k.errors) << k.what;
        if (k.log) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, k.log)) << k.what;
        }
        // Without a row copy there is no monster life to fall back on, so that case checks the log
        // alone.
        if (k.copy) {
            EXPECT_EQ(m->GetMaxHp(), 800) << "the monster row's life; " << k.what;
        }
    }
}

// Two slots separate what a special attribute does. Slot 0 raises attack and shows the result in
// its skill layer. Slot 1 points at defence, which raises nothing, yet its rate attribute and
// value are still stored in the slot.
TEST_F(FighterTest, AHeroFighterTakesItsSkillsSecretsAndSpecialAttributes) {
    auto heroRow = Add<CHeroPair>(*heroTable, 3);
    heroRow->m_nResID = 4444;
    heroRow->m_fBodyScaleRate = 1.25f;
    heroRow->m_strName = "Lan";
    heroRow->m_nStrikeID = 301;
    HeroRowId(3);
    // Maximum and current life differ on purpose, so the checks can tell whether the fighter took
    // 700 from the hero or simply started full at 1200.
    HeroLV2().UpdateSingleData(eFightingLV2_HPMax, DataWeight::SingleUnion::FromInt(1200), DataWeight::DataFlag_Base, true);
    HeroLV2().UpdateSingleData(eFightingLV2_HP, DataWeight::SingleUnion::FromInt(700), DataWeight::DataFlag_Base, true);
    // The constitution the first slot's special attribute reads.
    Hero().GetHeroInfo().m_cFightLV1->UpdateSingleData(eFightingLV1_GenGu, DataWeight::SingleUnion::FromInt(333),
                                                        DataWeight::DataFlag_Base, true);
    auto raise = Skill(301, "DaoFa");
    raise->m_nSpeAttrID = 60;
    auto defOnly = Skill(302, "JianFa");
    defOnly->m_nSpeAttrID = 61;
    auto spe = Add<CSkillSpeAttrPair>(*speTable, 60);
    spe->m_eSpeAttrType = eSkillSpeAttr_Type::eType_AttrLv1;
    spe->m_nAttrIndex = eFightingLV2_Attack;
    // The big level picks the entry. Skill level 14 is in the second big level and takes {GenGu,
    // 15}; the first entry would have led to another attribute and value.
    spe->m_lstSpePro = {CSkillSpePro{1, 10}, CSkillSpePro{eFightingLV1_GenGu, 15}};
    auto spe4 = Add<CSkillSpeAttrPair>(*speTable, 61);
    spe4->m_eSpeAttrType = eSkillSpeAttr_Type::eType_AttrLv1;
    spe4->m_nAttrIndex = eFightingLV2_Def;
    spe4->m_lstSpePro = {CSkillSpePro{eFightingLV1_GenGu, 15}};
    auto secret = Add<CSkillSecretPair>(*secretTable, 70);
    // Index -1 names no level-2 attribute: the value becomes the slot's damage share in
    // thousandths, so 150 gives 0.15. The values are listed by secret level, and level 1 reads the
    // first.
    secret->m_nAddFightProIndex = -1;
    secret->m_lstAddFightPro = {150};
    Select(0, 301, 14, true, 70);  // the second big level
    Select(1, 302, 2, true);
    ActiveSecret(*mainroletest::Master(), 70, 1);
    auto m = Fighter(41, MonsterRow(1, {}), 12);
    LogCapture log;
    m->SetUpFightValues();

    const CCharSkillOther& s0 = *Other(*m).m_lstSkill[0];
    EXPECT_EQ(s0.m_nSkillID, 301);
    EXPECT_EQ(s0.m_nSkillLv, 14);
    EXPECT_EQ(s0.m_nGongFaType, 2);
    EXPECT_FLOAT_EQ(s0.m_fSecretDamPer, 0.15f);
    EXPECT_EQ(s0.m_nSecretID, 70);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SecretPair SkillDam nAddFightProIndex = -1, value = 150"));
    EXPECT_EQ(s0.LV2()->GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 5) << "15 x 333 / 1000 = 4.995, rounded";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "pSpePair.m_nAttrIndex = 3, value = 5"));
    EXPECT_EQ(s0.m_nSpeAttrRate, eFightingLV1_GenGu);
    EXPECT_EQ(s0.m_nSpeAttrValue, 15);

    const CCharSkillOther& s1 = *Other(*m).m_lstSkill[1];
    // DataFlag_Max reads the total over the layers, so a zero here rules out a raise in any of
    // them, not just in the skill layer.
    for (int attr = 1; attr < eFightingLV2_Max; ++attr) {
        EXPECT_EQ(s1.LV2()->GetData(attr, DataWeight::DataFlag_Max), 0) << "index 4 raises nothing; " << attr;
    }
    EXPECT_EQ(s1.m_nSpeAttrRate, eFightingLV1_GenGu);
    EXPECT_EQ(s1.m_nSpeAttrValue, 15);

    EXPECT_EQ(m->MonsterInfo()->m_nResID, 4444);
    EXPECT_EQ(m->MonsterInfo()->m_fBodyScaleRate, 1.25f);
    EXPECT_EQ(m->MonsterInfo()->m_strName, "Lan");
    EXPECT_EQ(Other(*m).m_nStrikeID, 301);
    EXPECT_EQ(m->GetMaxHp(), 1200);
    EXPECT_EQ(m->GetHp(), 700) << "a red fighter keeps the hero's current life";
    EXPECT_EQ(m->GetInitHP(), 700);
}

TEST_F(FighterTest, AHeroFightersArtsCultivationLifeSkillsAndEquipment) {
    Add<CHeroPair>(*heroTable, 3);
    HeroRowId(3);
    Skill(301, "DaoFa");
    Skill(302, "JianFa");
    auto inner = Add<CSkillSecretPair>(*secretTable, 71);
    // Index -2 turns the value into the share on damage taken, 200 giving 0.2. The row names no
    // weapon class, so all four classes get it.
    inner->m_nAddFightProIndex = -2;
    inner->m_lstAddFightPro = {200};
    auto move = Add<CSkillSecretPair>(*secretTable, 72);
    move->m_nAddFightProIndex = eFightingLV2_Hit;
    // Class 2 limits this hit bonus to blade slots, so slot 0 receives it and the JianFa slot does
    // not. The secret is active at level 2 and reads the second value, 30.
    move->m_nAddProGongFa = 2;
    move->m_lstAddFightPro = {0, 30};
    // Both weapon skills are selected without being held. Their slots are still built, which the
    // hit bonus and the cultivation below rely on.
    Select(0, 301, 1, false);
    Select(1, 302, 1, false);
    Select(eSel_XinFa, 501, 6, true, 71);
    Select(eSel_ShenFa, 502, 3, true, 72);
    // Cultivation is stored by child type, and the values 102, 105 and 106 show where each one
    // goes: 2 to the blade slot, 5 to the movement art and 6 to the inner art.
    for (const std::int32_t child : {2, 5, 6}) Hero().GetHeroInfo().SetXiuWei(child, 100 + child);
    // A life skill at level 5 adds 8 critical in the formation; the worn
    // spear shows its model.
    Hero().GetHeroInfo().m_bState = eHS_Fight;
    tablefixture::Install<CLiveSkillTable, CLiveSkillTableFixture>(
        {{{"m_nID", "1"}, {"m_strType", "CaiYao"}, {"m_strActivePro", "1*7*8"}}});
    // The worn item needs a row in both tables under the same id: the item row makes it a weapon,
    // and the equip row gives the model 7001 that the fighter shows.
    tablefixture::Install<CItemTable, CItemTableFixture>(
        {{{"m_nID", "5001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nWeaponKind", "3"}}});
    tablefixture::Install<CEquipTable, CEquipTableFixture>({{{"m_nID", "5001"}, {"m_nResID", "7001"}}});
    CCharItem spear;
    spear.m_nItemID = 5001;
    ASSERT_TRUE(Hero().AddEquip(eWeaponItemPart, &spear));
    // The main role's buffs: the change x 1000, truncated, in the auras share.
    auto role = mainroletest::Master();
    role->GetCharInfo().m_masterinfo->m_pCollectData.SetLevel(5);  // the herb gathering of the row
    ActiveSecret(*role, 71, 1);
    ActiveSecret(*role, 72, 2);
    // 0.1234 x 1000 = 123.4 is cut to 123, and -0.05 becomes -50, so a negative buff lowers the
    // share instead of being dropped.
    role->GetMainRoleStatus().m_fBuff_AllAtt = 0.1234f;
    role->GetMainRoleStatus().m_fBuff_AllMiss = -0.05f;
    auto m = Fighter(42, MonsterRow(1, {}), 12);
    LogCapture log;
    m->SetUpFightValues();
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_AttackPer, DataWeight::DataFlag_auras), 123);
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_DodgePer, DataWeight::DataFlag_auras), -50);
    const CCharOtherData& other = Other(*m);
    EXPECT_EQ(other.m_nDefSkillID, 501);
    EXPECT_EQ(other.m_nDefSkillLv, 6);
    EXPECT_EQ(other.m_nDefSkillSecretID, 71);
    EXPECT_EQ(other.m_nDogSkillSecretLv, 2);
    for (int c = 1; c <= 4; ++c) EXPECT_FLOAT_EQ(other.GetBeDamPer(c), 0.2f) << "a class-less inner art: every class; " << c;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SecretPair XinFa BeDam nAddFightProIndex = -2, value = 200"));
    EXPECT_EQ(other.m_lstSkill[0]->LV2()->GetData(eFightingLV2_Hit, DataWeight::DataFlag_skill), 30) << "the blade slot";
    EXPECT_EQ(other.m_lstSkill[0]->LV2()->Record(eFightingLV2_Hit).final, 30);
    EXPECT_EQ(other.m_lstSkill[1]->LV2()->GetData(eFightingLV2_Hit, DataWeight::DataFlag_skill), 0) << "not a blade";
    EXPECT_EQ(other.m_lstSkill[0]->m_nSkillXiuWei, 102);
    EXPECT_EQ(other.m_nNeiGongXiuWei, 106);
    EXPECT_EQ(other.m_nShenFaXiuWei, 105);
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_Crit, DataWeight::DataFlag_auras), 8);
    EXPECT_EQ(m->m_dicEquip.Count(), 1);
    EXPECT_EQ(*m->m_dicEquip.Find(eWeaponItemPart), 7001);
}

TEST_F(FighterTest, TheAlternateModeDrawsOneRandomModelForTheHeroRow) {
    // The test sets all three switches to reach the alternate mode; TearDown clears them again.
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    LogicCommon::NotExploreMap = true;
    auto heroRow = Add<CHeroPair>(*heroTable, 3);
    heroRow->m_nResID = 4444;
    HeroRowId(3);
    auto row = MonsterRow(1, {});  // the only row: the draw gives its model
    auto first = Fighter(50, row, 12);
    first->SetUpFightValues();
    EXPECT_EQ(first->MonsterInfo()->m_nResID, 9001);
    // The drawn model is written into the shared hero row as well as the fighter's copy, and that
    // is how later fighters of this hero get the same one.
    EXPECT_EQ(heroRow->m_nResID, 9001);
    EXPECT_TRUE(CMonster::bChangedResIDForCOMCORE);
    // The only monster row now has model 1. A second draw, or the fighter's untouched copy, would
    // give 1, so 9001 below can come from the hero row alone.
    row->m_nResID = 1;
    auto second = Fighter(51, row, 12);
    second->SetUpFightValues();
    EXPECT_EQ(second->MonsterInfo()->m_nResID, 9001) << "the hero row's changed model";
}

// ---- the arena path and the start HP

TEST_F(FighterTest, ArenaRecordsGiveTheirOwnLifeAndStopAtAMissingRow) {
    auto heroRow = Add<CHeroPair>(*heroTable, 5);
    heroRow->m_strName = "Rival";
    heroRow->m_nResID = 600;
    auto record = std::make_shared<SArenaHeroInfo>();
    // The record carries two lives, 300 as its HP and 1000 as its maximum attribute. A tournament
    // uses both; outside one, 300 serves as maximum and as current life.
    record->nHP = 300;
    record->vAttr[eFightingLV2_HPMax] = 1000;
    record->vAttr[eFightingLV2_Attack] = 77;
    record->vSkillID = {401, 0, 0, 0, 0, 0};
    Skill(401, "GunBang");
    // Cultivation is indexed by weapon class. The GunBang skill is class 3 and so reads the fourth
    // entry, 9.
    record->lstSkillXiuWei = {0, 0, 0, 9};

    fightmodes::Tourn(true);
    auto t = Fighter(60, MonsterRow(1, {}));
    // The arena path looks its row up by the monster id, here hero row 5, while the copied monster
    // row 1 merely receives the name and model. Passing false to SetArenaHero selects the hero
    // table and true the monster table.
    t->MonsterID(5);
    t->SetArenaHero(false, record);
    t->SetUpFightValues();
    EXPECT_EQ(t->GetMaxHp(), 1000);
    EXPECT_EQ(t->GetHp(), 300);
    EXPECT_EQ(t->GetInitHP(), 300);
    EXPECT_EQ(t->MonsterInfo()->m_strName, "Rival");
    EXPECT_EQ(t->MonsterInfo()->m_nResID, 600);
    EXPECT_EQ(LV2(*t).GetData(eFightingLV2_Attack, DataWeight::DataFlag_Base), 77);
    EXPECT_EQ(Other(*t).m_lstSkill[0]->m_nGongFaType, 3);
    EXPECT_EQ(Other(*t).m_lstSkill[0]->m_nSkillXiuWei, 9);

    fightmodes::Tourn(false);
    auto a = Fighter(61, MonsterRow(2, {}));
    a->MonsterID(5);
    a->SetArenaHero(false, record);
    a->SetUpFightValues();
    EXPECT_EQ(a->GetMaxHp(), 300) << "outside tournaments the record's HP is the maximum";
    EXPECT_EQ(a->GetHp(), 300);

    // Id 77 is in neither table, so each round stops at its own lookup and logs its own message.
    // The record's values are then not applied, and the fighter counts as dead with 0 HP.
    for (const bool bHero : {true, false}) {
        auto lost = Fighter(62, MonsterRow(3, {}));
        lost->MonsterID(77);
        lost->SetArenaHero(!bHero, record);
        LogCapture log;
        lost->SetUpFightValues();
        EXPECT_TRUE(log.Contains(LogLevel::Error, bHero ? "SetArenaHeroData not find hero ,id = 77"
                                                         : "SetArenaHeroData not find monster ,id = 77"));
        EXPECT_EQ(lost->GetHp(), 0) << "empty level-2 values";
        EXPECT_TRUE(lost->IsDied());
    }
}

TEST_F(FighterTest, AddedValuesRaiseTheLifeOnlyWhenAsked) {
    auto m = Fighter(70, MonsterRow(1, {}));
    m->SetUpFightValues();
    CFightingLV2 more("", -1, nullptr);
    more.UpdateSingleData(eFightingLV2_HPMax, DataWeight::SingleUnion::FromInt(200), DataWeight::DataFlag_item, true);
    // Without the flag the 200 enters the level-2 total, 800 + 200 = 1000, but the life stays at
    // 800. The second call adds the same 200 again, so the life then rises to 1200 and not to
    // 1000.
    m->AddFight(more, false);
    EXPECT_EQ(m->GetMaxHp(), 800);
    EXPECT_EQ(LV2(*m).GetData(eFightingLV2_HPMax, DataWeight::DataFlag_Max), 1000);
    m->AddFight(more, true);
    EXPECT_EQ(m->GetMaxHp(), 1200);
    EXPECT_EQ(m->GetHp(), 1200);
}

// ---- fight-start statuses

TEST_F(FighterTest, AStartFightSecretGrantsItsStatusAndItsHeroBonus) {
    auto secret = Add<CSkillSecretPair>(*secretTable, 80);
    secret->m_strActiveType = "StartFight";
    // Effects are listed by secret level: level 2 reads the second entry, status 90, while level 1
    // would find 0.
    secret->m_lstEffect = {0, 90};
    secret->m_nCancleCount = 2;
    auto status = Add<CStatusPair>(*statusTable, 90);
    status->m_bIfStatusAdvantageous = true;
    status->m_nSpecialIndex = 25;
    status->m_strSpecialType = "HeroPro";
    status->m_nMaxCount = 3;
    status->m_nKeepTimeOfStatus = 60000;
    status->m_nSpecialValue = 5;
    Add<CHeroPair>(*heroTable, 3);
    HeroRowId(3);
    // Both values are set because a red fighter takes its current life from the hero separately
    // and does not start from the maximum.
    for (const int attr : {eFightingLV2_HPMax, eFightingLV2_HP}) {
        HeroLV2().UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(500), DataWeight::DataFlag_Base, true);
    }

    auto m = Fighter(80, MonsterRow(1, {}), 12);
    m->SetUpFightValues();
    Other(*m).m_nDefSkillSecretID = 80;
    Other(*m).m_nDefSkillSecretLv = 2;
    // The fighter already holds the status with a count of 4 over a maximum of 3. The bonus uses
    // the smaller number, 5 x 3 = 15, and without a needed state it goes to types 1 to 4.
    auto body = std::make_shared<CCharacterBodyStatus>();
    body->StatusID = 90;
    body->iLevel = 1;
    body->nSpeValue = 5;
    body->nCount = 4;
    body->nMaxCount = 3;
    m->GetFormularData()->m_status->m_pstBodyStatus.Set(std::int32_t{90}, std::shared_ptr<CCharacterBodyStatus>(body));
    m->CheckFightStartSecretStatus();
    const CSecretStatusData& secrets = *m->GetFormularData()->m_secretData;
    for (int type = 1; type <= 4; ++type) EXPECT_EQ(secrets.GetAddProByType(type, 25), 15) << type;
    EXPECT_EQ(secrets.GetAddProByType(5, 25), 0);

    // A fresh fighter gets the status itself, as its own master.
    auto fresh = Fighter(81, MonsterRow(2, {}), 12);
    fresh->SetUpFightValues();
    Other(*fresh).m_nDogSkillSecretID = 80;
    Other(*fresh).m_nDogSkillSecretLv = 2;
    // The row is shared with the table, so this change reaches the next check. A needed state of 2
    // narrows the bonus to type 2 and leaves type 1 at 0.
    status->m_nNeedTargetStateID = 2;
    fresh->CheckFightStartSecretStatus();
    auto held = fresh->GetFormularData()->m_status->GetStateDataByID(90);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->stMasterID, 81u);
    // The count comes from the secret's m_nCancleCount of 2, not from the status row.
    EXPECT_EQ(held->nBeAttackMaxCount, 2);
    EXPECT_EQ(fresh->GetFormularData()->m_secretData->GetAddProByType(2, 25), 5) << "5 x min(1, 3), its needed state's";
    EXPECT_EQ(fresh->GetFormularData()->m_secretData->GetAddProByType(1, 25), 0);
}

TEST_F(FighterTest, ServerAndArenaFightsApplyTheirOwnStartStatuses) {
    auto secret = Add<CSkillSecretPair>(*secretTable, 80);
    secret->m_strActiveType = "StartFight";
    secret->m_lstEffect = {90};
    auto status = Add<CStatusPair>(*statusTable, 90);
    status->m_bIfStatusAdvantageous = true;
    status->m_nMaxCount = 3;
    Add<CHeroPair>(*heroTable, 3);
    HeroRowId(3);
    // The row id equals the fighter's id, so the fighters do not share a row. The secret ids are
    // written after the set-up because the objects that hold them are built there.
    const auto prepare = [&](std::uint64_t uid, std::int64_t heroId) {
        auto m = Fighter(uid, MonsterRow(static_cast<std::int32_t>(uid), {}), heroId);
        m->SetUpFightValues();
        Other(*m).m_nDefSkillSecretID = 80;
        Other(*m).m_nDefSkillSecretLv = 1;
        return m;
    };
    // The server fight shows the statuses its simulation started the fighter
    // with and applies none here.
    auto seeded = serverfighttest::Fighter(90, 800, 1000, {});  // the simulation names a fighter by its place
    seeded->formulardata->m_charother->m_nDefSkillSecretID = 80;
    seeded->formulardata->m_charother->m_nDefSkillSecretLv = 1;
    ServerFightMgrEx::Instance().ProcessSecretState_StartFight(seeded.get());
    ASSERT_EQ(ServerFightMgrEx::Instance().GetStartFightStateID(90), std::optional(std::vector<std::int32_t>{90}));
    // The id must be the place the simulation recorded, 90, since the start statuses are looked up
    // by it. The fighter has a hero and a valid secret, so a count of 0 shows that the server
    // fight held the grant back.
    auto served = prepare(90, 12);
    served->CheckFightStartSecretStatus();
    EXPECT_EQ(served->GetFormularData()->m_status->GetEanbleStatusNum(), 0);
    ServerFightMgrEx::Instance().ClearStartFightState();
    // A blue fighter outside cart and tournament fights gets nothing.
    auto blue = prepare(91, 0);
    blue->CheckFightStartSecretStatus();
    EXPECT_EQ(blue->GetFormularData()->m_status->GetEanbleStatusNum(), 0);
    // In a cart fight every fighter does.
    fightmodes::Cart(true);
    // This is the same fighter that got nothing a moment ago. The cart mode is the one thing that
    // changed, so the status can only come from this second call.
    blue->CheckFightStartSecretStatus();
    EXPECT_NE(blue->GetFormularData()->m_status->GetStateDataByID(90), nullptr);
}

}  // namespace
}  // namespace crttest
