/*
 * Checks the static configuration holders: the action name and state tables, the loading flags,
 * the file server path and the defaults. The holders are global to the program, so a test sets
 * fields through the static names, reads the result back and relies on the fixture to restore
 * them. State data flows in two steps: a name gives a number through g_DicState, and Init turns
 * that table into the records that GetStateInfo reads by number. The server path is built from
 * GlobleConfig_IP fields by InitGameCfg, so those fields must be set before it runs.
 */
#include "Utilites/Config/GlobleConfig.h"

#include <gtest/gtest.h>

#include "Stage/anim/NameHash.h"
#include "Utilites/Config/CGlobalVariables.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Config/InitGameCfg.h"

namespace {

// Puts all five holders back after each test, also when an expectation failed midway. A test that
// writes to a further holder needs that holder's reset added here.
class GlobleConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        GlobleConfig::ResetToDefaults();
        GlobleConfig_IP::ResetToDefaults();
        CommonDefine::ResetToDefaults();
        CVexaGlobalCfg::ResetToDefaults();
        CGlobalVariables::ResetToDefaults();
    }
};

// A name that is not in the table gives 122 and no error. The match is exact in case and spelling:
// "attack02" is 18, but "attack1" is unknown, and so is the empty name.
TEST_F(GlobleConfigTest, ActionNamesToStateNumbers) {
    struct Case {
        const char* name;
        int state;
    };
    for (const Case& c : {Case{"stand", 1}, Case{"attack02", 18}, Case{"born", 0}, Case{"stand_glove", 64},
                          Case{"warn_weaponl", 66}, Case{"attacked_glove", 121}, Case{"dig", 39},
                          Case{"skill10", 29}, Case{"attack_darts_comb", 84}, Case{"mspecialmiss_stick", 111},
                          Case{"specialblock_darts", 120}, Case{"SpecialStand", 3},
                          // Not in the table: the stick special miss has its leading m, names are exact.
                          Case{"specialmiss_stick", 122}, Case{"Stand", 122}, Case{"dance", 122},
                          Case{"attack1", 122}, Case{"", 122}}) {
        EXPECT_EQ(GlobleConfig::GetActionParam(c.name), c.state) << c.name;
    }
}

// The table is walked in the order it was filled, so moving an entry fails this test even when its
// number stays the same.
TEST_F(GlobleConfigTest, StateTableIsFilledInItsOrder) {
    EXPECT_EQ(GlobleConfig::g_DicState.Count(), 78);
    std::vector<std::string> names;
    for (const auto& [name, state] : GlobleConfig::g_DicState) names.push_back(name);
    const std::vector<std::string> head = {"born",        "stand",       "stand_knife", "stand_sword",
                                           "stand_stick", "stand_darts", "stand_glove", "standby",
                                           "SpecialStand", "move",       "warn",        "warn_weapons"};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), names.begin()));
    EXPECT_EQ(names.back(), "specialblock_darts");
    // Counted from zero, so this is the 25th entry. It pins the middle of the table, between the
    // checked head and the last name.
    EXPECT_EQ(names[24], "up");
}

TEST_F(GlobleConfigTest, InitBuildsStateRecords) {
    // 18 is a known state, yet without Init it gives the same empty record as an unknown number.
    // Callers must run Init before they read records.
    EXPECT_EQ(GlobleConfig::GetStateInfo(18).m_iStateHashID, -1);  // nothing before Init
    GlobleConfig::Init();
    GlobleConfig::Init();  // a second run keeps the first records
    // One record for each of the 78 names, also after the second run, so Init may be called again
    // without doubling anything.
    EXPECT_EQ(GlobleConfig::g_DicStateDetail.Count(), 78);

    stAnimStateInfo attack2 = GlobleConfig::GetStateInfo(18);
    EXPECT_EQ(attack2.type, eAnimStateType_Attack2);
    // The full name is a layer, a dot and the action name. The attack01 and attack02 states belong
    // to ComboAttack1, the others checked here to Base Layer. The hash is taken over the whole
    // text, so a changed layer name changes the hash too.
    EXPECT_EQ(attack2.m_strFullStateName, "ComboAttack1.attack02");
    EXPECT_EQ(attack2.m_iStateHashID, stage::NameHash("ComboAttack1.attack02"));
    EXPECT_EQ(GlobleConfig::GetStateInfo(17).m_strFullStateName, "ComboAttack1.attack01");
    EXPECT_EQ(GlobleConfig::GetStateInfo(1).m_strFullStateName, "Base Layer.stand");
    EXPECT_EQ(GlobleConfig::GetStateInfo(111).m_strFullStateName, "Base Layer.mspecialmiss_stick");
    EXPECT_EQ(GlobleConfig::GetStateInfo(20).m_strFullStateName, "Base Layer.skill01");

    // Numbers without a record give an empty one with hash -1 and no error. 122 matters most: it
    // is what GetActionParam returns for an unknown name, so a failed name lookup can be passed
    // straight on.
    for (int unknown : {50, 100, 122, -1}) {
        stAnimStateInfo info = GlobleConfig::GetStateInfo(unknown);
        EXPECT_EQ(info.type, 0) << unknown;
        EXPECT_TRUE(info.m_strFullStateName.empty()) << unknown;
        EXPECT_EQ(info.m_iStateHashID, -1) << unknown;
    }
}

// Loading over HTTP is what remains when neither raw resources nor local bundles are chosen;
// either flag alone turns it off.
TEST_F(GlobleConfigTest, LoadingModes) {
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromHttp());
    GlobleConfig::SetLoadRawResource(true);
    EXPECT_FALSE(GlobleConfig::IsLoadResourceFromHttp());
    // Raw loading is switched off first, so that the next false can come from the local bundle
    // flag alone.
    GlobleConfig::SetLoadRawResource(false);
    GlobleConfig::SetLoadResourceFromLocalBundle(true);
    EXPECT_FALSE(GlobleConfig::IsLoadResourceFromHttp());

    // The debug money flag has no effect by itself. It counts once raw resources are loaded as
    // well, which the last two lines show.
    GlobleConfig::SetDebugMoney(true);
    EXPECT_FALSE(GlobleConfig::IsDebugMoney());
    GlobleConfig::SetLoadRawResource(true);
    EXPECT_TRUE(GlobleConfig::IsDebugMoney());
}

// The argument tells whether the download succeeded, the reverse of what the method's name
// suggests: with the launcher running, true leaves the failure flag down and false raises it.
TEST_F(GlobleConfigTest, DownLoadFailed) {
    GlobleConfig::m_bLauncher = true;
    GlobleConfig::DownLoadFailed(true);
    EXPECT_FALSE(GlobleConfig::m_bDownLoadFailed);
    GlobleConfig::DownLoadFailed(false);
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);
    GlobleConfig::ResetToDefaults();
    // Without the launcher even a reported success raises the failure flag.
    GlobleConfig::DownLoadFailed(true);  // launcher not running
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);
}

// Setting the mode also writes the target lock: Touch makes it 3 and Normal makes it 0, whatever
// was stored before. Max leaves the lock alone, so the 5 set just before it survives. Code that
// wants its own lock value must set it after the mode.
TEST_F(GlobleConfigTest, OperationModeMovesTheTargetLock) {
    GlobleConfig::AutoBattleLockTarget(7);
    GlobleConfig::VexaOperationMode(eVexaOperation_Touch);
    EXPECT_EQ(GlobleConfig::VexaOperationMode(), eVexaOperation_Touch);
    EXPECT_EQ(GlobleConfig::AutoBattleLockTarget(), 3);
    GlobleConfig::VexaOperationMode(eVexaOperation_Normal);
    EXPECT_EQ(GlobleConfig::AutoBattleLockTarget(), 0);
    GlobleConfig::AutoBattleLockTarget(5);
    GlobleConfig::VexaOperationMode(eVexaOperation_Max);
    EXPECT_EQ(GlobleConfig::VexaOperationMode(), eVexaOperation_Max);
    EXPECT_EQ(GlobleConfig::AutoBattleLockTarget(), 5);
}

TEST_F(GlobleConfigTest, DefaultsAndReset) {
    EXPECT_EQ(GlobleConfig::SplitSymbol_Part(), '|');
    EXPECT_EQ(GlobleConfig::SplitSymbol_Var(), '#');
    EXPECT_EQ(GlobleConfig::SplitSymbol_VarLink(), '*');
    EXPECT_EQ(GlobleConfig::Color_Default(), "[ffffff]");
    EXPECT_EQ(GlobleConfig::RatePer_10000(), 10000.0f);
    EXPECT_EQ(GlobleConfig::VerifyHeight(), 0.3f);
    EXPECT_EQ(GlobleConfig::m_iInActiveHeight, -10000);
    EXPECT_EQ(GlobleConfig::HeroPhotoOnlyId(), 123456789u);
    EXPECT_EQ(GlobleConfig::AngerFlag(), eAnger_AttackAndFightTime);
    EXPECT_EQ(GlobleConfig::ServerMapTileSize(), 1);
    EXPECT_TRUE(GlobleConfig::IsLoadUI());
    EXPECT_TRUE(GlobleConfig::m_bAsyncResource);

    // Damages a text, a number and the state table, and builds the records while "stand" is
    // missing, so that the reset has something of each kind to repair.
    GlobleConfig::Color_Prefix("<");
    GlobleConfig::NormalMoveRate(1.0f);
    GlobleConfig::g_DicState.Remove("stand");
    GlobleConfig::Init();
    GlobleConfig::ResetToDefaults();
    EXPECT_EQ(GlobleConfig::Color_Prefix(), "[");
    EXPECT_EQ(GlobleConfig::NormalMoveRate(), 5.5f);
    // The reset refills the name table, so "stand" is 1 again.
    EXPECT_EQ(GlobleConfig::GetActionParam("stand"), 1);
    // The records are emptied and not rebuilt, so Init has to run again after a reset before
    // GetStateInfo finds anything.
    EXPECT_EQ(GlobleConfig::g_DicStateDetail.Count(), 0);
}

// Each holder's reset is a fresh holder: every field (the holders compare
// field by field) is back to the default written in its declaration, and
// the static names write into the holder.
TEST_F(GlobleConfigTest, ResetToDefaultsGivesAFreshHolder) {
    GlobleConfig::m_bLocalVersion = true;
    GlobleConfig::m_strPlatformLoadPath = "/platform";
    GlobleConfig::m_cSplitSymbol_Part = ';';
    GlobleConfig::m_fVerifyHeight = 2.5f;
    GlobleConfig::VexaOperationMode(eVexaOperation_Touch);
    GlobleConfig::HeroPhotoOnlyId(1);
    GlobleConfig::AngerFlag(eAnger_Attack);
    EXPECT_EQ(GlobleConfig::Values().m_strPlatformLoadPath, "/platform");
    // The lock was not set here directly; the 3 is the side effect of choosing Touch above, and it
    // has to be undone by the reset as well.
    EXPECT_EQ(GlobleConfig::Values().m_eAutoBattleLockTarget, 3);
    // Shows that the comparison notices the changes. Without this line the equality after the
    // reset would prove little.
    EXPECT_FALSE(GlobleConfig::Values() == GlobleConfigValues{});
    GlobleConfig::ResetToDefaults();
    EXPECT_TRUE(GlobleConfig::Values() == GlobleConfigValues{});

    GlobleConfig_IP::s_iVersion = 4;
    GlobleConfig_IP::s_FileServer = "http://files.example";
    GlobleConfig_IP::m_strVersionsFile = "v";
    GlobleConfig_IP::m_bUseFakeURL = true;
    EXPECT_EQ(GlobleConfig_IP::Values().s_FileServer, "http://files.example");
    EXPECT_FALSE(GlobleConfig_IP::Values() == GlobleConfig_IPValues{});
    GlobleConfig_IP::ResetToDefaults();
    EXPECT_TRUE(GlobleConfig_IP::Values() == GlobleConfig_IPValues{});
    // This default is built from another field, the bundle extension, so the two have to agree
    // after a reset.
    EXPECT_EQ(GlobleConfig_IP::m_strVersionsFile, "versions" + GlobleConfig_IP::s_strBundleExtension);

    CommonDefine::m_strIDFA = "idfa";
    CommonDefine::m_bTestServer = true;
    EXPECT_EQ(CommonDefine::Values().m_strIDFA, "idfa");
    EXPECT_FALSE(CommonDefine::Values() == CommonDefineValues{});
    CommonDefine::ResetToDefaults();
    EXPECT_TRUE(CommonDefine::Values() == CommonDefineValues{});
}

// The path is server, project name, platform folder and, once added, a version folder, each
// followed by a slash. The platform numbers choose the folder: 11 gives Android, 8 gives IOS and 2
// gives Windows.
TEST_F(GlobleConfigTest, FileServerBasePath) {
    GlobleConfig_IP::s_FileServerIP = "http://127.0.0.1:80";
    GlobleConfig_IP::s_FileServer = "http://files.example";
    GlobleConfig_IP::m_strProjectName = "Tervalo";
    GlobleConfig_IP::m_curPlatform = 11;
    // Constructing the object is what builds the path, so the four fields above must be set before
    // this line.
    InitGameCfg cfg;
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://127.0.0.1:80/Tervalo/Android/");
    InitGameCfg::AddFileServerBasePathVersion(3);
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://127.0.0.1:80/Tervalo/Android/V3/");
    // Adding a version again starts from the plain path.
    InitGameCfg::AddFileServerBasePathVersion(12);
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://127.0.0.1:80/Tervalo/Android/V12/");

    struct Case {
        int platform;
        bool useUrl;
        const char* path;
    };
    // m_bResServerUseURL chooses s_FileServer over s_FileServerIP. Platform 5 has no folder, so
    // its path ends after the project name without an empty part.
    for (const Case& c : {Case{8, false, "http://127.0.0.1:80/Tervalo/IOS/"},
                          Case{2, true, "http://files.example/Tervalo/Windows/"},
                          Case{5, false, "http://127.0.0.1:80/Tervalo/"}}) {
        GlobleConfig_IP::m_curPlatform = c.platform;
        GlobleConfig_IP::m_bResServerUseURL = c.useUrl;
        // The update returns the path and stores it too. It starts afresh, so the V12 added above
        // is gone from the first case on.
        EXPECT_EQ(InitGameCfg::UpdateFileServerBasePath(), c.path);
        EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, c.path);
    }
}

TEST_F(GlobleConfigTest, FileNamesCarryTheBundleExtension) {
    EXPECT_EQ(GlobleConfig_IP::s_CsvPackFile, "csv.bundle");
    EXPECT_EQ(GlobleConfig_IP::m_strFakeMainVerURL, "config/mainversion.bundle");
    EXPECT_EQ(GlobleConfig_IP::s_strSingleFileCfg, "filecfg.xml");
    EXPECT_EQ(GlobleConfig_IP::m_strPersistVersionInfo, "MainVersion.txt");
    EXPECT_EQ(GlobleConfig_IP::s_LoginServerPort, -1);
    EXPECT_EQ(GlobleConfig_IP::m_curPlatform, 2);
    GlobleConfig_IP::s_CsvPackFile = "x";
    GlobleConfig_IP::ResetToDefaults();
    // The extension is part of the restored default: the whole file name returns, not the bare
    // "csv".
    EXPECT_EQ(GlobleConfig_IP::s_CsvPackFile, "csv.bundle");
}

// ComCore is true only while m_bComCore and m_bComCore1 are both set, so the test tries each flag
// alone before it sets them together.
TEST_F(GlobleConfigTest, CommonDefineFlags) {
    EXPECT_FALSE(CommonDefine::ComCore());
    CommonDefine::m_bComCore = true;
    EXPECT_FALSE(CommonDefine::ComCore());
    CommonDefine::m_bComCore = false;
    CommonDefine::m_bComCore1 = true;
    EXPECT_FALSE(CommonDefine::ComCore());
    // m_bComCoreEx is still off here, so this stays false; it turns true further down, once that
    // flag joins the other two.
    EXPECT_FALSE(CommonDefine::ComCoreEx());
    CommonDefine::m_bComCore = true;
    EXPECT_TRUE(CommonDefine::ComCore());
    CommonDefine::m_bComCoreEx = true;
    EXPECT_TRUE(CommonDefine::ComCoreEx());

    CommonDefine& one = CommonDefine::Instance();
    EXPECT_EQ(&one, &CommonDefine::Instance());
    EXPECT_FALSE(one.IsShowOldName());
    EXPECT_TRUE(one.m_bOpenSafe1);
    one.SetShowOldName(true);
    EXPECT_TRUE(CommonDefine::Instance().IsShowOldName());
    CommonDefine::ResetToDefaults();
    // The reset reaches the shared instance too, so a reference taken earlier needs no renewal to
    // see the default.
    EXPECT_FALSE(CommonDefine::Instance().IsShowOldName());
    EXPECT_FALSE(CommonDefine::ComCore());
}

}  // namespace
