// The login settings file: its reading and writing rules, the defaults text,
// the remembered password kept out of the file, and its place in the start-up
// loading.

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/CredentialVault.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/runtime/TextReader.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "tests/Stage/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Config, the data folder and the credential vault are shared by the whole process. The fixture
// gives each test its own temporary folder, a vault held in memory and a new Config, so no setting
// or password passes from one test to the next.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        GameCredentials::Install(stage::CredentialVault::InMemory());
        Config::ResetInstance();
    }
    void TearDown() override {
        Config::ResetInstance();
        // A test may have installed a vault whose files lie in the temporary folder. It is
        // replaced here because the folder member is destroyed only after TearDown.
        GameCredentials::Install(stage::CredentialVault::InMemory());
        stage::AppFolders::ResetToDefaults();
    }

    void WriteFile(const std::string& bytes) const { folder.Write(Config::kFileName, bytes); }
    std::string FileBytes() const {
        // Binary mode keeps the mark and the line ends exactly as stored. A missing file gives an
        // empty string.
        std::ifstream in(Config::FilePath(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The entries are copied in the order Config walks them, so comparing two lists checks the
    // order of the settings as well as their values.
    static Entries EntriesOf(const Config& config) {
        Entries all;
        for (const auto& [key, value] : config.Entries()) all.emplace_back(key, value);
        return all;
    }

    stagetest::TempDir folder;
};

TEST_F(ConfigTest, LoadReadsEveryLineEndAndSkipsCommentsAndLinesWithoutEquals) {
    // The text mixes CRLF, a lone CR, LF and a blank line, and starts with a UTF-8 mark that must
    // not hide the comment behind it. Blanks around key and value are trimmed, and only the first
    // equals sign divides them, so " key = a=b" gives "key" and "a=b".
    WriteFile("\xEF\xBB\xBF// IsAgree=1\r\nAccountName = a \r\nnot a setting\rServerID=3\n\n key = a=b\n");
    Config& config = Config::GetInstance();
    // A value set before Load stays and keeps its place in front: Load adds to the map and does
    // not empty it first.
    config.SetValue("TapNickName", "kept");
    config.Load();
    EXPECT_EQ(EntriesOf(config), (Entries{{"TapNickName", "kept"}, {"AccountName", "a"}, {"ServerID", "3"},
                                          {"key", "a=b"}}));
    EXPECT_FALSE(config.GetValue("IsAgree"));
    EXPECT_FALSE(config.GetValue("// IsAgree"));
}

TEST_F(ConfigTest, SaveWritesUtf8WithMarkAndLfAndDropsTheUsersComments) {
    WriteFile("// mine\nAccountName=a\n");
    Config& config = Config::GetInstance();
    config.Load();
    config.SetValue("IsAgree", "1");
    ASSERT_TRUE(config.SaveConfig());
    // The literal is split after the mark because the A of AccountName is a hexadecimal digit and
    // would otherwise be taken into the \xBF escape.
    EXPECT_EQ(FileBytes(), "\xEF\xBB\xBF" "AccountName=a\nIsAgree=1\n");
}

TEST_F(ConfigTest, ParseIniKeepsTheDefaultsCommentsAndReadsTheUsersFileOver) {
    WriteFile("ServerID=5\n");
    Config& config = Config::GetInstance();
    // ParseIni starts from an empty map, so this entry must be gone afterwards, unlike with Load.
    config.SetValue("Dropped", "x");
    config.ParseIni(stage::TextReader("// defaults\n\nAccountName = a\nServerID=3\nno equals\n"),
                    stage::TextEncoding::Default);
    EXPECT_EQ(EntriesOf(config), (Entries{{"//0", "// defaults"}, {"//1", ""}, {"AccountName", "a"},
                                          {"ServerID", "5"}, {"//2", "no equals"}}));
    ASSERT_TRUE(config.SaveConfig());
    // For the numbered entries only the text is written, without the key, so comments and blank
    // lines return to their places. Settings lose the blanks around their equals sign.
    EXPECT_EQ(FileBytes(), "\xEF\xBB\xBF// defaults\n\nAccountName=a\nServerID=5\nno equals\n");
}

TEST_F(ConfigTest, ARepeatedDefaultKeepsTheFirstValueAndLogsOnce) {
    stage::LogCapture log;
    Config& config = Config::GetInstance();
    // The second ServerID is dropped with one error, so a slip in the defaults text cannot change
    // the value set first.
    config.ParseIni(stage::TextReader("ServerID=3\nServerID=4\n"), stage::TextEncoding::Default);
    EXPECT_EQ(config.GetValue("ServerID"), "3");
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

TEST_F(ConfigTest, AMissingFileLeavesTheMapAndAnUnreadableOneIsLogged) {
    Config& config = Config::GetInstance();
    config.SetValue("ServerID", "3");
    config.Load();
    EXPECT_EQ(EntriesOf(config), (Entries{{"ServerID", "3"}}));

    std::filesystem::create_directory(Config::FilePath());  // exists, but cannot be read as a file
    // The capture begins after the load of the missing file, so the single error counted belongs
    // to the unreadable one. Both loads must leave the earlier ServerID in the map.
    stage::LogCapture log;
    config.Load();
    EXPECT_EQ(EntriesOf(config), (Entries{{"ServerID", "3"}}));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

TEST_F(ConfigTest, ThePasswordNeverReachesTheFileAndComesBackFromTheVault) {
    const auto vaultFile = folder / "vault";
    const auto keyFile = folder / "key";
    // This test needs a vault kept in files, since the in-memory one from SetUp could not bring a
    // password back after a restart.
    GameCredentials::Install(stage::CredentialVault::OpenFile(vaultFile, keyFile));
    Config& config = Config::GetInstance();
    config.SetValue("AccountName", "a");
    config.SetValue(Config::kPasswordKey, "s3cret");
    ASSERT_TRUE(config.SaveConfig());
    // The search is for the key, so even a line with an empty or altered password would be
    // noticed.
    EXPECT_EQ(FileBytes().find(Config::kPasswordKey), std::string::npos);

    // A new process over the same files.
    Config::ResetInstance();
    // Both the settings object and the vault are replaced, so nothing held in memory can supply
    // the password; it has to come from the vault's files.
    GameCredentials::Install(stage::CredentialVault::OpenFile(vaultFile, keyFile));
    Config::GetInstance().Load();
    EXPECT_EQ(Config::GetInstance().GetValue(Config::kPasswordKey), "s3cret");
    EXPECT_EQ(Config::GetInstance().GetValue("AccountName"), "a");
}

TEST_F(ConfigTest, ALegacyPasswordLineMovesIntoTheVault) {
    WriteFile("AccountName=a\nAccountPassWord = old\n");
    Config& config = Config::GetInstance();
    config.Load();
    EXPECT_EQ(config.GetValue(Config::kPasswordKey), "old");
    // The password is in the vault straight after Load, before any save. The save can then leave
    // the old line out of the file without losing it.
    EXPECT_EQ(GameCredentials::Find("", Config::kPasswordKey), "old");
    ASSERT_TRUE(config.SaveConfig());
    EXPECT_EQ(FileBytes(), "\xEF\xBB\xBF" "AccountName=a\n");
}

TEST_F(ConfigTest, ADamagedFileIsLoggedAndKeptAsideAndOnlyItsCleanSettingsAreTaken) {
    struct Case {
        const char* what;
        std::string bytes;
        Entries taken;
    };
    // A file without a single setting counts as damaged, even if it holds only blanks or comments.
    // The torn text needs its length, 31, because the four zero bytes would otherwise end it: 17
    // for the account line, 10 for "ServerID=1" and 4 zeros. The zeros spoil the ServerID line, so
    // only the account is taken.
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"a mark and blanks", "\xEF\xBB\xBF\n  \n", {}},
        {"comments only", "// nothing\n", {}},
        {"torn", std::string("AccountName=wn23\nServerID=1\0\0\0\0", 31), {{"AccountName", "wn23"}}},
        {"undecodable", "IsAgree=1\n\xFF\xFE=\x80\x81\n", {{"IsAgree", "1"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        WriteFile(c.bytes);
        // A new Config for each case keeps the settings taken from the case before out of the
        // comparison.
        Config::ResetInstance();
        stage::LogCapture log;
        Config& config = Config::GetInstance();
        config.Load();
        EXPECT_TRUE(config.Damaged()) << c.what;
        EXPECT_EQ(EntriesOf(config), c.taken) << c.what;
        // The damaged file is moved and not copied, so the next save starts a new file and cannot
        // overwrite the evidence.
        EXPECT_FALSE(std::filesystem::exists(Config::FilePath())) << c.what;
        // All cases share one folder, so the names count up: the first file kept is
        // LoginConfig_damaged.ini, the second LoginConfig_damaged1.ini, and the fifth ends in 4.
        const std::string aside = "LoginConfig_damaged" + (i == 0 ? std::string() : std::to_string(i)) + ".ini";
        std::ifstream in(folder / aside, std::ios::binary);
        std::ostringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), c.bytes) << c.what << ": kept whole, beside the earlier ones";
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << c.what;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, aside)) << c.what;
    }
    WriteFile("AccountName=a\n");
    Config::ResetInstance();
    Config::GetInstance().Load();
    EXPECT_FALSE(Config::GetInstance().Damaged());
}

TEST_F(ConfigTest, TheVaultKeepsACopyOfTheRememberedAccount) {
    Config& config = Config::GetInstance();
    config.SetValue("AccountName", "wn2345");
    config.SetValue(Config::kPasswordKey, "pw");
    ASSERT_TRUE(config.SaveConfig());
    EXPECT_EQ(Config::VaultAccount(), "wn2345");
    // An empty account name, once saved, removes the copy instead of storing an empty one.
    config.SetValue("AccountName", "");
    ASSERT_TRUE(config.SaveConfig());
    EXPECT_FALSE(Config::VaultAccount()) << "a forgotten account is forgotten in the vault too";
}

TEST_F(ConfigTest, InitAllXmlLoadsTheSettingsOnceAfterTheStartupFiles) {
    WriteFile("ServerID=7\n");
    GameXMLMgr::ResetInstance();
    std::vector<std::string> calls;
    GameXMLMgr& xml = GameXMLMgr::Instance();
    for (const auto& step : GameXMLMgr::kStartupFiles) {
        const std::string reader(step.readerName);
        // Each reader notes whether ServerID was already known when it ran. The name is captured
        // by value because it lives for one pass of the loop only, while calls is captured by
        // reference and outlives it.
        xml.SetStartupReader(reader, [&calls, reader](const stage::NullableString&) {
            calls.push_back(reader + (Config::GetInstance().GetValue("ServerID") ? " after" : " before"));
        });
    }
    Config::InstallLoginSettingsLoader();
    stage::LogCapture log;  // the missing start-up files are logged
    xml.InitAllXml();
    ASSERT_EQ(calls.size(), GameXMLMgr::kStartupFiles.size());
    // Every reader must have run before the settings arrived, and ServerID is there once
    // InitAllXml returns, so the settings loader runs last.
    for (const std::string& call : calls) EXPECT_TRUE(call.ends_with(" before")) << call;
    EXPECT_EQ(Config::GetInstance().GetValue("ServerID"), "7");
    // The readers hold a reference to the local calls, so the manager that stores them is dropped
    // before the test returns.
    GameXMLMgr::ResetInstance();
}

}  // namespace

namespace {

// The permission bits of a file.
unsigned ModeOf(const std::filesystem::path& file) {
    // The mask also covers the set-id and sticky bits, so a comparison with 0600 requires those to
    // be clear too.
    return static_cast<unsigned>(std::filesystem::status(file).permissions() & std::filesystem::perms::mask);
}

// The game's own vault files (GameCredentials opening them itself), damaged
// in each way a player's folder can be: the vault and its key are kept
// aside, a new pair is started, and a password stored after it comes back
// in each of two later runs.
TEST_F(ConfigTest, AnUnusableVaultIsKeptAsideAndANewOneKeepsTheNextPasswords) {
    struct Case {
        const char* what;
        // This is a plain function pointer, so the lambdas below cannot capture anything and
        // receive the folder as an argument.
        void (*damage)(const std::filesystem::path& folder);
        bool keptVault;
        bool keptKey;
    };
    // The two flags tell which files must turn up under a damaged name. A deleted key leaves only
    // the vault to keep, whereas a bad key is set aside together with the vault it no longer
    // opens.
    const Case cases[] = {
        {"129 bytes over the vault",
         [](const std::filesystem::path& folder) {
             std::ofstream(folder / "credentials.vault", std::ios::binary | std::ios::trunc)
                 << std::string(129, '\x5a');
         },
         true, true},
        {"the key deleted",
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "credentials.key"); }, true,
         false},
        {"a key that is none",
         [](const std::filesystem::path& folder) {
             std::ofstream(folder / "credentials.key", std::ios::binary | std::ios::trunc) << "short";
         },
         true, true},
    };
    for (const Case& c : cases) {
        // The cases share one folder. A damaged pair left by the case before would take the plain
        // names, and the next pair would be kept under a numbered one. Removing a file that is not
        // there is no error.
        for (const char* name : {"credentials.vault", "credentials.key", "credentials_damaged.vault",
                                 "credentials_damaged.key"}) {
            std::filesystem::remove(folder / name);
        }
        // The first run stores a password in the game's vault.
        GameCredentials::Install(nullptr);
        GameCredentials::Store("password/", "wn1", "first");
        ASSERT_EQ(GameCredentials::Find("password/", "wn1"), "first") << c.what;
        c.damage(folder.Path());

        // The next run finds the vault unusable: one error, the pair kept
        // aside, and a new account's password stored in a new vault.
        GameCredentials::Install(nullptr);
        {
            // The capture begins after Install, because the files are opened, and their damage
            // logged, only at the first Find.
            stage::LogCapture log;
            EXPECT_FALSE(GameCredentials::Find("password/", "wn1")) << c.what;
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "a new vault is started")) << c.what;
            // Equality is checked in both directions: the log must name a file that was kept and
            // must not name one that was not.
            EXPECT_EQ(log.Contains(stage::LogLevel::Error, "credentials_damaged.vault"), c.keptVault) << c.what;
            EXPECT_EQ(log.Contains(stage::LogLevel::Error, "credentials_damaged.key"), c.keptKey) << c.what;
        }
        EXPECT_EQ(std::filesystem::exists(folder / "credentials_damaged.vault"), c.keptVault) << c.what;
        EXPECT_EQ(std::filesystem::exists(folder / "credentials_damaged.key"), c.keptKey) << c.what;
        GameCredentials::Store("password/", "wn2", "second");

        // Two later runs: the new password persists, with no error.
        for (int run = 0; run < 2; ++run) {
            GameCredentials::Install(nullptr);
            stage::LogCapture log;
            EXPECT_EQ(GameCredentials::Find("password/", "wn2"), "second") << c.what << " run " << run;
            EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u) << c.what << " run " << run;
        }
        EXPECT_EQ(ModeOf(folder / "credentials.vault"), 0600u) << c.what;
        EXPECT_EQ(ModeOf(folder / "credentials.key"), 0600u) << c.what;
    }
    // A second damage keeps the first kept pair and takes the next number.
    std::ofstream(folder / "credentials.vault", std::ios::binary | std::ios::trunc) << std::string(129, '\x33');
    GameCredentials::Install(nullptr);
    stage::LogCapture log;
    // The last case kept both files under the plain names, and nothing has removed them since. Now
    // only the vault is spoiled, yet vault and key both move to number 1, so a kept pair stays
    // together.
    EXPECT_FALSE(GameCredentials::Find("password/", "wn2"));
    EXPECT_TRUE(std::filesystem::exists(folder / "credentials_damaged.vault"));
    EXPECT_TRUE(std::filesystem::exists(folder / "credentials_damaged1.vault"));
    EXPECT_TRUE(std::filesystem::exists(folder / "credentials_damaged1.key"));
}

TEST_F(ConfigTest, TheSettingsFileIsOwnerOnlyAndAnOpenOneIsTightenedByTheNextSave) {
    WriteFile("AccountName=a\n");
    // The mode is set outright because the one a new file gets depends on the process's umask. The
    // save must end at 0600 and not carry the 0644 over.
    std::filesystem::permissions(Config::FilePath(), std::filesystem::perms(0644));
    Config& config = Config::GetInstance();
    config.Load();
    config.SetValue("ServerID", "2");
    ASSERT_TRUE(config.SaveConfig());
    EXPECT_EQ(ModeOf(Config::FilePath()), 0600u);
}

}  // namespace
