// The developer's profile command typed into the role-deletion box: with the
// developer setting on, the three test values are stored for the next start
// and logged whatever the log switches say; with it off nothing is taken.
// At start the stored values are read back whatever the setting.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Settings/SystemSettingAdsTestSupport.h"

namespace {

class SystemSettingProfileTest : public adstest::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        stage::KeyValueStore::ResetInstance();
    }
    void TearDown() override {
        DeveloperTools::ResetToDefaults();
        DebugCustom::ResetToDefaults();
        SystemSettingLogic::ResetProfile();
        stage::KeyValueStore::ResetInstance();
        stage::AppFolders::ResetToDefaults();
        AdsFixture::TearDown();
    }
    // The stored preferences as the file holds them.
    std::string StoredFile() const {
        std::ifstream in(folder / stage::KeyValueStore::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    stagetest::TempDir folder;
    SystemSettingLogic logic;
};

TEST_F(SystemSettingProfileTest, TheDeveloperSettingOnTakesTheTableOfCommands) {
    DeveloperTools::SetOn(true);
    // The command's lines are written with every log switch off.
    DebugCustom::EnableLog = false;
    DebugCustom::EnableLogWarn = false;
    DebugCustom::EnableLogError = false;
    struct Case {
        const char* typed;
        bool accepted;
        const char* key;       // the preference written, or nullptr
        const char* stored;    // its value as text
        const char* logLine;   // nullptr: no line
    };
    const Case cases[] = {
        {"VerPatch 3", true, "VerPatch", "3", "VerPatch:3"},
        {"VerPatch -12 more", true, "VerPatch", "-12", "VerPatch:-12"},
        {"VerPatch", false, nullptr, nullptr, nullptr},
        {"VerPatch x", false, nullptr, nullptr, nullptr},
        {"VerPatch  3", false, nullptr, nullptr, nullptr},  // the second word is empty
        {"VerPatch 99999999999", false, nullptr, nullptr, nullptr},
        {"miniVerPatch abc", true, "miniVerPatch", "abc", "VerPatch:abc"},
        {"miniVerPatch", false, "miniVerPatch", "", "VerPatch: 空"},
        {"miniVerPatch a b", false, "miniVerPatch", "", "VerPatch: 空"},
        {"testVer 7", true, "testVer", "7", "testVer:7"},
        {"testVer x", false, "testVer", "0", "testVer: err"},
        {"testVer", false, "testVer", "0", "testVer: 空"},
        {"testVer 7 8", false, "testVer", "0", "testVer: 空"},
        {"verpatch 3", false, nullptr, nullptr, nullptr},
        {"", false, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
        prefs.DeleteAll();
        prefs.SetString("miniVerPatch", "before");
        prefs.SetInt("testVer", 5);
        prefs.SetInt("VerPatch", 1);
        ASSERT_TRUE(prefs.Flush());
        const std::string before = StoredFile();
        stage::LogCapture log;
        EXPECT_EQ(logic.ProfileCommand(c.typed), c.accepted) << c.typed;
        if (c.logLine) {
            EXPECT_EQ(log.Messages(), std::vector<std::string>{c.logLine}) << c.typed;
        } else {
            EXPECT_EQ(log.Count(), 0u) << c.typed;
        }
        if (c.key == nullptr) {
            EXPECT_EQ(StoredFile(), before) << c.typed;
            continue;
        }
        // Written through at once: a fresh store reads it from the file.
        stage::KeyValueStore::ResetInstance();
        stage::KeyValueStore& again = stage::KeyValueStore::GetInstance();
        const std::string key = c.key;
        const std::string value =
            key == "miniVerPatch" ? again.GetString(key) : std::to_string(again.GetInt(key));
        EXPECT_EQ(value, c.stored) << c.typed;
    }
    EXPECT_TRUE(TakeNumbers().empty());  // nothing is sent
}

TEST_F(SystemSettingProfileTest, TheDeveloperSettingOffTakesNothingStoresNothingAndLogsNothing) {
    stage::KeyValueStore::GetInstance().SetInt("Other", 1);
    ASSERT_TRUE(stage::KeyValueStore::GetInstance().Flush());
    const std::string before = StoredFile();
    for (const char* typed : {"VerPatch 3", "miniVerPatch abc", "testVer 7", "testVer x"}) {
        stage::LogCapture log;
        EXPECT_FALSE(logic.ProfileCommand(typed)) << typed;
        EXPECT_EQ(log.Count(), 0u) << typed;
    }
    EXPECT_EQ(StoredFile(), before);
    EXPECT_FALSE(stage::KeyValueStore::GetInstance().HasKey("VerPatch"));
}

TEST_F(SystemSettingProfileTest, TheNextStartReadsWhatADeveloperRunStoredWhateverTheSetting) {
    DeveloperTools::SetOn(true);
    ASSERT_TRUE(logic.ProfileCommand("VerPatch 3"));
    ASSERT_TRUE(logic.ProfileCommand("miniVerPatch abc"));
    ASSERT_TRUE(logic.ProfileCommand("testVer 7"));
    DeveloperTools::ResetToDefaults();
    stage::KeyValueStore::ResetInstance();  // the next run
    stage::LogCapture log;
    SystemSettingLogic::ReadProfileCommand();
    EXPECT_EQ(SystemSettingLogic::VerPatch, 3);
    EXPECT_EQ(SystemSettingLogic::miniVerPatch, "abc");
    EXPECT_EQ(SystemSettingLogic::testVer, 7);
    EXPECT_EQ(MsgMgrInstance::testVer, 7);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "VerPatch:3 miniVerPatch:abc testVer:7"));

    // Nothing stored: the zero values, logged all the same.
    stage::KeyValueStore::GetInstance().DeleteAll();
    stage::LogCapture fresh;
    SystemSettingLogic::ReadProfileCommand();
    EXPECT_EQ(SystemSettingLogic::VerPatch, 0);
    EXPECT_EQ(SystemSettingLogic::miniVerPatch, "");
    EXPECT_EQ(MsgMgrInstance::testVer, 0);
    EXPECT_TRUE(fresh.Contains(stage::LogLevel::Info, "VerPatch:0 miniVerPatch: testVer:0"));
}

}  // namespace
