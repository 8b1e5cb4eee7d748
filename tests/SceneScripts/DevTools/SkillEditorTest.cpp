// The skill editor: waiting for the tables, the pick lists, the live map and
// its baseline, the refused operations, the saved file (read back by the
// project's table reader and by python3's csv), the test cast and the cheat.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "SceneScripts/DevTools/SkillEditor.h"
#include "Stage/core/LogSink.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/MainRole/GameSkillMgr.h"
#include "TervaloUtil/TableCore/TableInstall.h"
#include "TervaloUtil/Tables/CEffectTable.h"
#include "TervaloUtil/Tables/CEffectTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "tests/MapGenerator/MapGenTestSupport.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Cells = tableinstall::Cells;

// Fills a table from text cells and makes the same object available through CsvManager. The
// function returns void because ASSERT_TRUE needs that; a failure leaves this helper, not the test
// that called it.
template <class Table, class Fixture>
void Install(const std::vector<Cells>& rows) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((tableinstall::Install<Table, Fixture>(rows)));
    std::shared_ptr<Table> table = Table::m_instance;
    // The lambda holds the shared pointer and hands out this very table, so code that goes through
    // the manager and code that reads m_instance see the same rows.
    CsvManager::GetInstance().AddCSVCreate(Table::kNumber, [table] { return table; }, std::string(Table::kCsvName));
}

// Gives a resource id a name. The pick lists take the last part of an entry from here, by way of a
// row's m_nResID.
void Catalogue(std::uint32_t id, const std::string& name) {
    auto info = std::make_shared<ResInfo>();
    info->strName = name;
    ResInfosResource::m_mapAllResinfo.Set(id, info);
}

// Keeps the order of the list, which is what the slot and saving tests compare.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<CSkillInfoPair>>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->m_nID);
    return ids;
}

// Sets up each table the editor reads except CSkillTable. That one is left to Prepare, so a test
// can also watch the editor while it is still waiting.
class SkillEditorTest : public ::testing::Test {
protected:
    SkillEditorTest() {
        Install<CSkillInfoTable, CSkillInfoTableFixture>({{{"m_nID", "101"}, {"m_strname", "Palm"}},
                                                          {{"m_nID", "102"}, {"m_strname", "Kick"}},
                                                          {{"m_nID", "103"}, {"m_strname", "Sweep"}}});
        Catalogue(10, "fx_fire");
        Catalogue(50, "mdl_wolf");
        // Covers three cases: a resource with a name, a resource (99) that is not in the
        // catalogue, and a repeated effect id.
        Install<CEffectTable, CEffectTableFixture>({{{"m_nID", "1"}, {"m_nResID", "10"}},
                                                    {{"m_nID", "2"}, {"m_nResID", "99"}},
                                                    {{"m_nID", "1"}, {"m_nResID", "10"}}});
        // Wolf has a catalogued model, while Ghost has resource 0 and so no model name to show.
        Install<CMonsterTable, CMonsterTableFixture>({{{"m_nID", "7"}, {"m_strName", "Wolf"}, {"m_nResID", "50"}},
                                                      {{"m_nID", "8"}, {"m_strName", "Ghost"}, {"m_nResID", "0"}}});
        Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "3"}, {"m_strName", "Lan"}}});
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "1"}, {"m_strSceneName", "Town"}}});
        stage::SceneNode* tool = fx.MakeNode("Tervalo/Tools/SkillEditorTool");
        editor = tool->AddComponent<SkillEditor>();
    }
    // Tables, managers and the static bAutoAttack flag outlive the editor, so they are put back
    // here. CSkillTable is reset too, whether or not the test called Prepare.
    ~SkillEditorTest() override {
        GlobleConfig::ResetToDefaults();
        CsvManager::ResetInstance();
        for (auto reset : {&CSkillInfoTable::ResetStatics, &CEffectTable::ResetStatics, &CMonsterTable::ResetStatics,
                           &CHeroTable::ResetStatics, &CWorldMapCfgTable::ResetStatics, &CSkillTable::ResetStatics})
            reset();
        ResInfosResource::ResetCatalogue();
        GamePlayerMgr::ResetInstance();
        GameSkillMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        SkillEditor::bAutoAttack = false;
    }
    // Supplies the two things the editor waits for, the skill table and the loaded flag, then runs
    // the one frame in which it prepares itself. A failed ASSERT_TRUE ends this function, but the
    // calling test carries on.
    void Prepare() {
        Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "1"}}});
        GlobleConfig::m_bInitCsvOk = true;
        fx.Step();
        ASSERT_TRUE(editor->IsPrepared());
    }
    const std::shared_ptr<CSkillInfoTable>& Table() { return CSkillInfoTable::m_instance; }

    stage::WorldFixture fx;
    SkillEditor* editor = nullptr;
};

TEST_F(SkillEditorTest, NothingIsPreparedUntilTheTablesAreThereThenThePickListsAre) {
    fx.Step(2);
    EXPECT_FALSE(editor->IsPrepared()) << "the tables are not loaded";
    {
        // Saving now would empty the table's rows: refused.
        stage::LogCapture log;
        EXPECT_FALSE(editor->SaveSkillData());
        editor->DeleteSkill(101);
        // One error for the refused save and one for the refused delete; the three rows stay as
        // they were.
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
        EXPECT_EQ(Table()->m_lst.size(), 3u);
    }
    GlobleConfig::m_bInitCsvOk = true;
    fx.Step();
    // The loaded flag alone is not enough, and the pick lists stay empty until CSkillTable is
    // installed as well.
    EXPECT_FALSE(editor->IsPrepared()) << "no skill table yet";
    EXPECT_TRUE(editor->GetAllEffectList().empty());
    Prepare();
    // Three rows give one entry: effect 2 is left out because resource 99 has no name, and the
    // second row with id 1 adds nothing. A single space closes the list.
    EXPECT_EQ(editor->GetAllEffectList(), (std::vector<std::string>{"1|fx_fire", " "}));
    EXPECT_EQ(editor->GetAllEffectDictionary().Count(), 1);
    // Unlike an effect, a monster without a named resource stays in the list, just without the
    // third part.
    EXPECT_EQ(editor->GetAllMonsterList(), (std::vector<std::string>{"7|Wolf|mdl_wolf", "8|Ghost", " "}));
    EXPECT_EQ(editor->GetAllHeroList(), (std::vector<std::string>{"3|Lan", " "}));
    // The map names have no closing space entry, unlike the other three lists.
    EXPECT_EQ(editor->GetAllMapNameList(), (std::vector<std::string>{"1|Town"}));
    EXPECT_EQ(editor->GetCurrentSkillInfo()->m_nID, 101);
    EXPECT_EQ(&editor->GetSkillDic(), &Table()->m_dic) << "the live map is the table's own";
    // The baseline holds its own row objects, so edits to a live row cannot reach it. That is what
    // lets a later selection restore the old values.
    EXPECT_NE(editor->GetBaseline().begin()->second, Table()->m_dic.begin()->second) << "a deep copy";
    EXPECT_EQ(Ids(Table()->m_lst), (std::vector<std::int32_t>{101, 102, 103}));
}

TEST_F(SkillEditorTest, AChangeToTheLiveMapOnlyIsDroppedByTheNextSelection) {
    Prepare();
    // The last argument of ModifyCurSkill decides whether the baseline is changed too. With false,
    // selecting 101 brings "Kick" back; with true, "Kick kept" survives the same selection. The
    // false pass has to come first, because the true pass alters the baseline.
    for (const bool original : {false, true}) {
        // Works on a copy, since writing to the row returned by Get would change the live map
        // before ModifyCurSkill is called.
        auto changed = std::make_shared<CSkillInfoPair>(*editor->GetSkillDic().Get(102));
        changed->m_strname = original ? "Kick kept" : "Kick dropped";
        editor->ModifyCurSkill(102, changed, original);
        EXPECT_EQ(editor->GetSkillDic().Get(102)->m_strname, changed->m_strname);
        editor->SetCurrentSkill(101);
        EXPECT_EQ(editor->GetSkillDic().Get(102)->m_strname, original ? "Kick kept" : "Kick") << original;
        EXPECT_EQ(editor->GetCurrentSkillInfo()->m_nID, 101);
    }
    // The selected row follows a change of its own id.
    auto renamed = std::make_shared<CSkillInfoPair>(*editor->GetSkillDic().Get(101));
    editor->ModifyCurSkill(101, renamed, false);
    // Compares pointers: after the replacement the selection must be the new object, not the row
    // that was taken out of the map.
    EXPECT_EQ(editor->GetCurrentSkillInfo(), renamed);
}

// Covers creating an id that exists, and selecting, deleting and modifying ids that do not.
TEST_F(SkillEditorTest, RefusedOperationsLogOneLineAndChangeNothing) {
    Prepare();
    struct Case {
        std::function<void()> call;
        const char* line;
    };
    const Case cases[] = {
        {[&] { editor->CreateSkill(102); }, "新建技能已存在! ID:102"},
        {[&] { editor->SetCurrentSkill(555); }, "选中技能不存在! ID:555"},
        {[&] { editor->DeleteSkill(556); }, "技能不存在! ID:556"},
        {[&] { editor->ModifyCurSkill(557, std::make_shared<CSkillInfoPair>(), true); }, "技能不存在! ID:557"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of 1 belongs to that call alone.
        stage::LogCapture log;
        c.call();
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << c.line;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.line)) << c.line;
        EXPECT_EQ(editor->GetSkillDic().Count(), 3) << c.line;
    }
    // The failed selection of 555 must leave the earlier selection in place.
    EXPECT_EQ(editor->GetCurrentSkillInfo()->m_nID, 101);
}

// Deleting 102 frees the middle position and 200 takes it, instead of going after 103. The same
// order is then checked in the list, in the table read back and in the file.
TEST_F(SkillEditorTest, ANewSkillTakesTheSlotOfADeletedOneInTheSavedFile) {
    Prepare();
    editor->DeleteSkill(102);
    editor->CreateSkill(200);
    EXPECT_EQ(Ids(Table()->m_lst), (std::vector<std::int32_t>{101, 200, 103}));
    EXPECT_EQ(editor->GetSkillDic().Get(200)->m_strname, "新技能");
    ASSERT_TRUE(editor->SaveSkillData());

    const fs::path saved = stage::AppFolders::PersistentDataPath() / "Config/csv/SkillInfo.csv";
    ASSERT_TRUE(fs::is_regular_file(saved));
    // The project's reader takes the file back with the same rows.
    std::ifstream in(saved, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Loads into a separate table object, so the rows compared come from the file and not from the
    // editor's memory.
    auto back = std::static_pointer_cast<CSkillInfoTable>(CSkillInfoTable::CreateTable());
    ASSERT_TRUE(back->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           stage::TextEncoding::Utf8, CSkillInfoTable::kCsvName));
    EXPECT_EQ(Ids(back->m_lst), (std::vector<std::int32_t>{101, 200, 103}));
    EXPECT_EQ(back->m_lst[1]->m_strname, "新技能");
    // python3's csv: three header lines, then the rows in that order.
    const std::string command = std::string(TERVALO_PYTHON) +
                                " -c 'import csv,sys; r=list(csv.reader(open(sys.argv[1], encoding=\"utf-8-sig\")));"
                                " print(len(r)); print(\" \".join(x[0] for x in r[3:])); print(r[4][2])' '" +
                                saved.string() + "'";
    int status = 0;
    const std::string out = mapgentest::Capture(command, &status);
    // Six lines are three of headers and three of rows. Index 4 is therefore the second row, 200,
    // and its third column holds the default name. The utf-8-sig encoding drops a byte order mark
    // if there is one, which would otherwise stick to the first cell.
    EXPECT_EQ(out, "6\n101 200 103\n新技能\n");
}

TEST_F(SkillEditorTest, AFolderThatCannotBeWrittenIsReported) {
    Prepare();
    const fs::path blocked = stage::AppFolders::PersistentDataPath() / "Config";
    fs::create_directories(blocked.parent_path());
    // A regular file takes the place of the "Config" folder, so "Config/csv" cannot be created
    // below it. The temporary stream closes at the end of this statement, before the save is
    // tried.
    std::ofstream(blocked) << "a file where the folder should be";
    stage::LogCapture log;
    EXPECT_FALSE(editor->SaveSkillData());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "保存技能信息表格出错!"));
}

TEST_F(SkillEditorTest, TheTestCastAndTheCheatUseTheMainRole) {
    Prepare();
    // No main role exists yet, so nothing can perform the skill, but the slot for the selected
    // skill 101 is still registered, with a cooldown of zero.
    editor->CastPlayerSkill();
    ASSERT_NE(GameSkillMgr::GetInstance().GetSkill(101), nullptr) << "the slot is registered without a main role";
    EXPECT_EQ(GameSkillMgr::GetInstance().GetSkill(101)->fCDTotalTime, 0.0f);

    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    ASSERT_NE(role, nullptr);
    fx.Step();
    EXPECT_EQ(role->GetCharAttr(eCharAttr_UnLockMutDamage), SkillEditor::kDamageMultiplier);
    // Undoes the cheat by hand; the next frame must write it again, which a single write at the
    // start would not do.
    role->SetCharAttr(eCharAttr_UnLockMutDamage, 1);
    fx.Step();
    EXPECT_EQ(role->GetCharAttr(eCharAttr_UnLockMutDamage), SkillEditor::kDamageMultiplier) << "every frame";
    // Without the state machine's states the command it gives is logged.
    stage::LogCapture log;
    // Selecting a skill while a main role exists also casts it: slot 103 appears, and the change
    // to StateID_BattleIng is logged as an error because that state is not there.
    editor->SetCurrentSkill(103);
    EXPECT_NE(GameSkillMgr::GetInstance().GetSkill(103), nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "StateID_BattleIng"));
}

TEST_F(SkillEditorTest, SmallAnswersForTheWindow) {
    Prepare();
    // A monster that has not been given a skill answers 0, and a second assignment replaces the
    // first.
    EXPECT_EQ(editor->GetMonsterSkillID(7), 0);
    editor->SetMonsterSkillID(7, 101);
    editor->SetMonsterSkillID(7, 102);
    EXPECT_EQ(editor->GetMonsterSkillID(7), 102);
    EXPECT_EQ(SkillEditor::ComposeEffectString(12, "x"), "12|x");
    EXPECT_EQ(SkillEditor::ComposeEffectString("a", "b"), "a|b");
    GamePlayerMgr::GetInstance().CreateMaster(1001);
    for (const char* name : {"NULL", ""}) EXPECT_EQ(editor->GetCasterActionDuration(name, 1001), 0.0f) << name;
    // An id that belongs to no creature gives a duration of 0 and no name list at all, while the
    // main role's id gives a list that ends with the single space.
    EXPECT_EQ(editor->GetCasterActionDuration("attack", 424242), 0.0f);
    EXPECT_FALSE(editor->GetPlayerAnimNameList(424242).has_value());
    const auto names = editor->GetPlayerAnimNameList(1001);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->back(), " ");
}

// A state that only names itself.
struct NamedState : ObjectState {
    // Passes the creature on to the base class, which keeps hold of it; see the end of the auto
    // attack test.
    NamedState(std::shared_ptr<CBiology> obj, StateID id) : ObjectState(std::move(obj)), id_(id) {}
    StateID m_StateID() const override { return id_; }
    StateID id_;
};

// A creature that records the skills it is told to use.
class Attacker : public crttest::TestCreature {
public:
    using TestCreature::TestCreature;
    // Records the arguments and does nothing else, so the attacker's state changes only when the
    // test sets it.
    void UseSkill(std::int64_t skillId, std::uint32_t uLevel, std::uint32_t uTrick, bool bStrike) override {
        used.push_back({skillId, uLevel, uTrick, bStrike});
    }
    struct Use {
        std::int64_t skill;
        std::uint32_t level;
        std::uint32_t trick;
        bool strike;
    };
    std::vector<Use> used;
};

// The editor checks two things in a frame: the static bAutoAttack flag and the attacker's current
// state. The number of recorded uses shows which frames passed both.
TEST_F(SkillEditorTest, TheAttackerUsesTheSelectedSkillWhileAutoAttackIsOnAndItIsNotBusy) {
    Prepare();
    auto attacker = std::make_shared<Attacker>(71);
    auto target = std::make_shared<Attacker>(72);
    editor->SetAttackInfo(attacker, target);
    // SetAttackInfo does more than store the pair: it also sets the attacker's target.
    EXPECT_EQ(attacker->Target(), target);
    fx.Step();
    EXPECT_TRUE(attacker->used.empty()) << "auto attack is off";
    SkillEditor::bAutoAttack = true;
    fx.Step();
    ASSERT_EQ(attacker->used.size(), 1u);
    // The skill is the one selected in the editor, 101 after Prepare, used at level 1 with trick 0
    // and no strike.
    EXPECT_EQ(attacker->used[0].skill, 101);
    EXPECT_EQ(attacker->used[0].level, 1u);
    EXPECT_EQ(attacker->used[0].trick, 0u);
    EXPECT_FALSE(attacker->used[0].strike);
    for (const StateID busy : {StateID_BattleIng, StateID_Guide, StateID_Attack, StateID_EndAttack}) {
        attacker->CurStateSlot() = std::make_shared<NamedState>(attacker, busy);
        fx.Step();
        // The count stays at 1 through all four busy states; a state missed by the editor's check
        // would raise it to 2.
        EXPECT_EQ(attacker->used.size(), 1u) << busy;
    }
    // Moving does not count as busy, so the second use happens in this frame.
    attacker->CurStateSlot() = std::make_shared<NamedState>(attacker, StateID_Move);
    fx.Step();
    EXPECT_EQ(attacker->used.size(), 2u);
    // The creature owns its state and the state owns the creature. Without this line the two
    // shared pointers would keep each other alive after the test.
    attacker->CurStateSlot() = nullptr;  // the state holds its creature
}

}  // namespace
