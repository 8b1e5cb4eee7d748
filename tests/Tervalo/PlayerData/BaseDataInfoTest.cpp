/*
 * Checks the player's base block in its three exchanges: with the stored file, with the server's
 * record and with the credential vault. Filled makes a block with known values, Body writes it and
 * ReadBody reads it into another. Writing also hands the password and the token to the vault under
 * the account name, and reading fetches them from there, so a block has to be written before its
 * secrets can be read back. SBaseDataInfo carries the server side, where InitJson must run before
 * SetServerData and InitLocalData before WriteJson. The last part puts the block into a whole file
 * to see how an unknown version ends the read.
 */
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Records/SBaseDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/DataBlockFile.h"
#include "Utilites/Data/eDBType.h"

#include "Stage/core/LogSink.h"
#include "tests/Tervalo/PlayerData/PlayerDataTestSupport.h"

namespace {

class BaseDataInfoTest : public PlayerDataTest {};

// The values of base_filled in player_blocks.py.
BaseDataInfo Filled() {
    BaseDataInfo block(nullptr);
    block.m_bFirstGame = false;
    block.m_cCharAttr.SetCharAttr(21, 5);
    block.m_cCharAttr.SetCharAttr(1, -7);
    block.m_cCharAttr.m_strTempMoney = 3;
    block.m_cCharAttr.m_strTempSilver = -4;
    block.m_cCharAttr.m_sMoneyChange = {1, 2, 3, 4, 5, 6, 7, 8};
    block.m_cCharAttr.m_lstMoneyWaitSyn.push_back({9, 10, 11, 12, 13, 14, 15, 16});
    block.m_cCharAttr.m_fTempTime = 1.5f;
    block.m_cCharAttr.InsertItemChange(501, CCharAttr::ItemChange{1, 2, 3, 4, 5});
    block.m_cCharAttr.InsertItemChange(501, CCharAttr::ItemChange{6, 7, 8, 9, 10});
    block.m_cCharAttr.m_dicItemChange.Set(502, CCharAttr::ItemChange{11, 12, 13, 14, 15});
    block.m_strIDFA = "idfa";
    // Larger than 32 bits can hold (4294967295 at most), so a narrowed field would show in the
    // bytes.
    block.SetOnlyID(9000000001);
    block.m_strAccountName = "wuxia";
    block.m_strPassword = "hunter2-secret";
    block.m_nID = 77;
    block.m_strVerifyMd5 = "token-9f8e7d";
    block.m_strProjectName = "proj";
    block.m_strProject1 = "p1";
    block.m_nRestoreCheckCount = 2;
    block.SetSavePos(1.5f, 2.0f, -3.25f);
    block.SetSaveLastPos(4.0f, 5.0f, 6.0f);
    block.m_nRegister = 1;
    block.m_nYoung = 1;
    block.m_nServerID = 12;
    block.m_nBindAccount = 1;
    return block;
}

// The fields that neither the server's record nor Clear touches.
void ExpectAccountKept(const BaseDataInfo& block) {
    EXPECT_EQ(block.m_nID, 77);
    EXPECT_EQ(block.m_strVerifyMd5, "token-9f8e7d");
    EXPECT_EQ(block.m_strProjectName, "proj");
    EXPECT_EQ(block.m_strProject1, "p1");
    EXPECT_EQ(block.m_nRestoreCheckCount, 2);
    EXPECT_EQ(block.m_nRegister, 1);
}

TEST_F(BaseDataInfoTest, BodiesMatchStructAndRoundTrip) {
    BaseDataInfo fresh(nullptr);
    EXPECT_EQ(Body(fresh).size(), 181u);
    // Size and bytes are both checked; the size alone would miss two fields written in the wrong
    // order.
    EXPECT_EQ(Body(fresh), Sample("base_fresh"));
    BaseDataInfo filled = Filled();
    const std::vector<std::uint8_t> bytes = Body(filled);
    EXPECT_EQ(bytes, Sample("base_filled"));

    BaseDataInfo back(nullptr);
    std::int32_t consumed = 0;
    ASSERT_TRUE(ReadBody(back, bytes, 3, &consumed));
    // The whole body must be used up, because in a file the next block starts right where this one
    // stops.
    EXPECT_EQ(consumed, static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(Body(back), bytes);
    EXPECT_EQ(back.m_strPassword, "hunter2-secret");  // from the vault
    EXPECT_EQ(back.m_strVerifyMd5, "token-9f8e7d");
    EXPECT_EQ(back.m_nBindAccount, 1);
}

TEST_F(BaseDataInfoTest, OlderVersionsKeepTheFieldsTheyLack) {
    BaseDataInfo source = Filled();
    const std::vector<std::uint8_t> v3 = Body(source);
    const struct {
        // Version 2 added three 4-byte fields (register, young, server) and version 3 one more
        // (bind). A version 1 body is thus 12 + 4 = 16 bytes shorter than the current one and a
        // version 2 body 4 bytes shorter, both cut from the end.
        std::uint32_t version;
        std::size_t length;  // the body without the fields of later versions
        std::int32_t reg, young, server, bind;
    } cases[] = {{1, v3.size() - 16, 9, 9, 9, 9}, {2, v3.size() - 4, 1, 1, 12, 9}, {3, v3.size(), 1, 1, 12, 1}};
    for (const auto& c : cases) {
        BaseDataInfo block(nullptr);
        // 9 marks a field as untouched. Filled uses 1, 1, 12 and 1, so a 9 that is left over
        // proves the read did not reach that field.
        block.m_nRegister = block.m_nYoung = block.m_nServerID = block.m_nBindAccount = 9;
        std::int32_t consumed = 0;
        ASSERT_TRUE(ReadBody(block, std::vector<std::uint8_t>(v3.begin(), v3.begin() + c.length), c.version, &consumed));
        EXPECT_EQ(consumed, static_cast<std::int32_t>(c.length)) << c.version;
        EXPECT_EQ(block.m_nRegister, c.reg) << c.version;
        EXPECT_EQ(block.m_nYoung, c.young) << c.version;
        EXPECT_EQ(block.m_nServerID, c.server) << c.version;
        EXPECT_EQ(block.m_nBindAccount, c.bind) << c.version;
        // The last position comes before the fields of later versions, so it has to arrive whole
        // in each case.
        EXPECT_EQ(block.m_vecLastPos.z, 6.0f) << c.version;
        EXPECT_FALSE(block.m_bBodyUnread);
    }
}

TEST_F(BaseDataInfoTest, UnknownVersionsReadNothingAndDeclineTheBody) {
    // One version below the known range 1 to 3, the next one above it and one far above.
    for (std::uint32_t version : {0u, 4u, 99u}) {
        BaseDataInfo block(nullptr);
        block.m_strIDFA = "kept";
        // Starts at -1 so that the 0 expected below must have been reported by the read.
        std::int32_t consumed = -1;
        EXPECT_TRUE(ReadBody(block, Sample("base_fresh"), version, &consumed));
        EXPECT_EQ(consumed, 0) << version;
        EXPECT_TRUE(block.m_bBodyUnread) << version;
        EXPECT_EQ(block.m_strIDFA, "kept");
    }
}

TEST_F(BaseDataInfoTest, ServerDataAppliesItsFieldsAndLeavesTheRest) {
    // Both heights have to end as 10: the server's -1 and 0 are not taken as a real height. Filled
    // sets 2, so 10 cannot be a leftover.
    for (const char* height : {"-1", "0"}) {
        SBaseDataInfo info;
        info.strJ11 = stage::NullableString(height);
        info.strJ17 = "1";
        info.strJ6 = "acct";
        info.strJ16 = "4";
        // Positions in this list are not attribute numbers throughout: position 2 goes to
        // attribute 2, but position 4 goes to attribute 14.
        info.strJ1 = std::vector<stage::NullableString>{"0", "100", "200", "300", "1201"};
        info.InitJson();
        BaseDataInfo block = Filled();
        // Filled sets this to 1, the same value the record carries in strJ17. Starting from 0
        // makes it visible that SetServerData leaves the field alone.
        block.m_nYoung = 0;
        block.SetServerData(info);
        EXPECT_EQ(block.m_vecPos.y, 10.0f) << height;
        EXPECT_EQ(block.m_nYoung, 0);
        EXPECT_EQ(block.m_strAccountName, "acct");
        EXPECT_EQ(block.m_nServerID, 4);
        EXPECT_EQ(block.m_cCharAttr.GetCharAttr(14), 1201);
        EXPECT_EQ(block.m_cCharAttr.GetCharAttr(2), 200);
        // Untouched by the server's record.
        EXPECT_FALSE(block.m_bFirstGame);
        ExpectAccountKept(block);
    }
}

TEST_F(BaseDataInfoTest, ARecordWithoutTheAccountKeepsTheStoredOne) {
    // An absent account and an empty one are different inputs for the record, and neither may wipe
    // the stored name. The name is also the key to the vault, so losing it would cut the block off
    // from its secrets.
    for (const char* account : {static_cast<const char*>(nullptr), ""}) {
        SBaseDataInfo info;
        if (account != nullptr) info.strJ6 = account;
        info.InitJson();
        BaseDataInfo block = Filled();
        const std::string stored = block.m_strAccountName;
        ASSERT_FALSE(stored.empty());
        block.SetServerData(info);
        EXPECT_EQ(block.m_strAccountName, stored) << (account ? "empty" : "absent");
    }
}

TEST_F(BaseDataInfoTest, MaterialsByMapPoint) {
    BaseDataInfo block(nullptr);
    block.AddMat(7, 100, 3);
    block.AddMat(7, 100, 9);  // a held material keeps its first count
    int id = 0, count = 0;
    ASSERT_TRUE(block.GetMat(7, id, count));
    EXPECT_EQ(id, 100);
    EXPECT_EQ(count, 3);
    block.AddMat(7, 101, 1);
    // GetMat answers only while a point holds exactly one material. With 100 and 101 both at point
    // 7 it returns false, just as it does for point 8, which has none.
    EXPECT_FALSE(block.GetMat(7, id, count));
    EXPECT_FALSE(block.GetMat(8, id, count));
    // Removes the point with everything it holds, so a second call finds nothing and returns
    // false.
    EXPECT_TRUE(block.DelMat(7));
    EXPECT_FALSE(block.DelMat(7));
}

TEST_F(BaseDataInfoTest, ClearKeepsTheAccountCountersAndFlags) {
    BaseDataInfo block = Filled();
    block.AddMat(1, 2, 3);
    // Clear is a partial reset: name, password, attributes, only id, materials, position and bind
    // state go, while the token, the project names, the register, young and server numbers stay.
    // Code that switches accounts cannot count on an empty block afterwards.
    block.Clear();
    EXPECT_TRUE(block.m_bFirstGame);
    EXPECT_EQ(block.m_cCharAttr.GetCharAttr(21), 0);
    EXPECT_EQ(block.GetOnlyID(), 0);
    EXPECT_EQ(block.m_strAccountName, "");
    EXPECT_EQ(block.m_strPassword, "");
    EXPECT_TRUE(block.GetAllMat().Empty());
    EXPECT_EQ(block.m_vecPos.x, 0.0f);
    EXPECT_EQ(block.m_nBindAccount, 0);
    ExpectAccountKept(block);
    EXPECT_EQ(block.m_nYoung, 1);
    EXPECT_EQ(block.m_nServerID, 12);
}

// ---- credentials

TEST_F(BaseDataInfoTest, SecretsLiveInTheVaultNeverInTheFileOrTheLog) {
    // Opened before the block is made, so messages from each later write, read and export are
    // captured.
    stage::LogCapture capture;
    BaseDataInfo block = Filled();
    const std::vector<std::uint8_t> bytes = Body(block);
    EXPECT_FALSE(Contains(bytes, "hunter2-secret"));
    EXPECT_FALSE(Contains(bytes, "token-9f8e7d"));
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kPasswordKind, "wuxia"), "hunter2-secret");
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kTokenKind, "wuxia"), "token-9f8e7d");

    // A second account keeps its own.
    BaseDataInfo other(nullptr);
    other.m_strAccountName = "other";
    other.m_strPassword = "pw-of-other";
    // Called for its side effect: writing the block is what puts this account's password into the
    // vault. The bytes are not needed.
    Body(other);
    BaseDataInfo back(nullptr);
    ASSERT_TRUE(ReadBody(back, bytes, 3));
    EXPECT_EQ(back.m_strPassword, "hunter2-secret");
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kPasswordKind, "other"), "pw-of-other");
    EXPECT_FALSE(GameCredentials::Find(GameCredentials::kTokenKind, "other"));

    // An empty value erases its entry.
    back.m_strVerifyMd5.clear();
    // Writing with an empty token removes the token's entry, while the password under the same
    // account stays. An empty field is therefore a deletion at the next write, not a value to
    // skip.
    Body(back);
    EXPECT_FALSE(GameCredentials::Find(GameCredentials::kTokenKind, "wuxia"));
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kPasswordKind, "wuxia"), "hunter2-secret");

    SBaseDataInfo info;
    info.InitLocalData(&block);
    info.WriteJson();
    // The masked text is the form meant for display. It has to keep the key and replace the value,
    // so both the missing secret and the present mask are checked.
    EXPECT_EQ(info.MaskedBody().find("hunter2-secret"), std::string::npos);
    EXPECT_NE(info.MaskedBody().find("\"7PD\":\"***\""), std::string::npos);
    for (const stage::LogEntry& entry : capture.Entries()) {
        // Searches for just the start of each secret, so a message that cuts the value short is
        // caught too.
        EXPECT_EQ(entry.message.find("hunter2"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("token-9f"), std::string::npos) << entry.message;
    }
}

TEST_F(BaseDataInfoTest, ALegacyFileHandsItsSecretsToTheVault) {
    BaseDataInfo block(nullptr);
    // The sample still has both secrets in its body. Reading it fills the fields and moves the
    // secrets to the vault in the same step, without waiting for a write.
    ASSERT_TRUE(ReadBody(block, Sample("base_legacy"), 3));
    EXPECT_EQ(block.m_strPassword, "oldpass");
    EXPECT_EQ(block.m_strVerifyMd5, "oldtoken");
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kPasswordKind, "wuxia"), "oldpass");
    EXPECT_EQ(GameCredentials::Find(GameCredentials::kTokenKind, "wuxia"), "oldtoken");
    const std::vector<std::uint8_t> rewritten = Body(block);
    EXPECT_FALSE(Contains(rewritten, "oldpass"));
    EXPECT_FALSE(Contains(rewritten, "oldtoken"));
    // The two secrets are 7 and 8 characters long. Rewriting drops those 15 bytes and nothing
    // else, so the two strings remain in the layout as empty ones.
    EXPECT_EQ(rewritten.size(), Sample("base_legacy").size() - 15);
}

TEST_F(BaseDataInfoTest, ARestartFindsTheSecretsInTheVaultFiles) {
    const auto dir = externaltool::TempPath("vault");
    std::filesystem::create_directories(dir);
    // Each call opens the same pair of files anew, so installing a second result stands for a
    // restart: what the first vault held in memory only would be lost.
    const auto open = [&] { return stage::CredentialVault::OpenFile(dir / "v.vault", dir / "v.key"); };
    GameCredentials::Install(open());
    BaseDataInfo block = Filled();
    const std::vector<std::uint8_t> bytes = Body(block);
    EXPECT_FALSE(Contains(externaltool::ReadBytes(dir / "v.vault"), "hunter2-secret"));

    // The new vault has to be installed before the read, as ReadBody takes the secrets from
    // whichever vault is installed at that moment.
    GameCredentials::Install(open());
    BaseDataInfo back(nullptr);
    ASSERT_TRUE(ReadBody(back, bytes, 3));
    EXPECT_EQ(back.m_strPassword, "hunter2-secret");
    EXPECT_EQ(back.m_strVerifyMd5, "token-9f8e7d");
}

TEST_F(BaseDataInfoTest, AnUnusableVaultLogsOnceAndKeepsTheSecretsInMemory) {
    const auto dir = externaltool::TempPath("badvault");
    std::filesystem::create_directories(dir);
    // The explicit length covers all 40 characters of the literal. The content cannot be opened as
    // a vault, whatever the key file holds.
    externaltool::WriteFile(dir / "v.vault", std::string("TVLT\x01 not a sealed vault at all, damaged", 40));
    externaltool::WriteFile(dir / "v.key", std::string(32, 'k'));
    GameCredentials::Install(stage::CredentialVault::OpenFile(dir / "v.vault", dir / "v.key"));
    // Starts after the vault was opened, so only messages from the two writes below are counted.
    stage::LogCapture capture;
    BaseDataInfo block = Filled();
    const std::vector<std::uint8_t> bytes = Body(block);
    // The second write meets the same unusable vault but must not log again, which is why exactly
    // one error is expected for two calls.
    Body(block);
    EXPECT_FALSE(Contains(bytes, "hunter2-secret"));
    EXPECT_EQ(block.m_strPassword, "hunter2-secret");
    std::size_t errors = 0;
    for (const stage::LogEntry& entry : capture.Entries()) errors += entry.level == stage::LogLevel::Error;
    EXPECT_EQ(errors, 1u);
}

// ---- the server record

TEST_F(BaseDataInfoTest, RecordFromTheBlock) {
    BaseDataInfo block = Filled();
    block.m_cCharAttr.SetCharAttr(2, 20);
    block.m_cCharAttr.SetCharAttr(3, 30);
    block.m_cCharAttr.SetCharAttr(14, 1201);
    SBaseDataInfo info;
    // An export from an empty record fixes the two basics: the attribute list has 22 entries even
    // with nothing set, and the material list is left out, not sent empty.
    info.WriteJson();
    EXPECT_EQ(info.strJ1->size(), 22u);
    EXPECT_FALSE(info.strJ5);  // no materials, no "5MT"

    block.AddMat(7, 100, 3);
    block.AddMat(7, 101, 4);
    block.AddMat(9, 200, 1);
    info.InitLocalData(&block);
    EXPECT_EQ(info.cCharAttr.nAttr[1], -7);
    EXPECT_EQ(info.cCharAttr.nAttr[2], 20);
    EXPECT_EQ(info.cCharAttr.nAttr[3], 30);
    // The way back of the mapping in the server test: attribute 14 of the block lands at position
    // 4 of the record.
    EXPECT_EQ(info.cCharAttr.nAttr[4], 1201);
    EXPECT_EQ(info.cCharAttr.nAttr[5], 0);
    // Two points, not three materials: the record has room for one material per point, and for
    // point 7 it takes 100, the first one added.
    ASSERT_EQ(info.dicMat.Count(), 2);
    EXPECT_EQ(info.dicMat.Get(7).nMatID, 100);
    EXPECT_EQ(info.dicMat.Get(7).nMatCnt, 3);
    info.WriteJson();
    ASSERT_TRUE(info.strJ5);
    EXPECT_EQ(info.strJ5->size(), 2u);
    EXPECT_EQ((*info.strJ1)[4].Value(), "1201");

    SBaseDataInfo back;
    // Only these two lists are copied over, so InitJson has to rebuild the attributes and
    // materials from the strings alone.
    back.strJ1 = info.strJ1;
    back.strJ5 = info.strJ5;
    back.InitJson();
    EXPECT_EQ(back.cCharAttr.nAttr, info.cCharAttr.nAttr);
    EXPECT_EQ(back.dicMat.Get(9).nMatID, 200);
}

}  // namespace

namespace {

// A player-like file of the base and hero blocks: the base block of an
// unknown version ends the read, and the hero block after it is not read.
struct PlayerFile : DataBlockFile {
    explicit PlayerFile(DataBlockFactoryManager* r) : DataBlockFile("char", 0, eDB_MaxData, r) {
        CreateDataBlock(std::make_unique<BaseDataInfo>(r));
        CreateDataBlock(std::make_unique<HeroDataInfo>(r));
    }
    bool CheckType(int iType) override { return iType == 0; }
};

TEST_F(BaseDataInfoTest, AFileStopsAtABaseBlockOfAnUnknownVersion) {
    // Declared first so that it is destroyed last: the factories and both files below hold its
    // address.
    DataBlockFactoryManager registry;
    registry.RegEntityFactory("base", eDB_Base, [&](int, int) { return std::make_unique<BaseDataInfo>(&registry); });
    registry.RegEntityFactory("hero", eDB_Hero, [&](int, int) { return std::make_unique<HeroDataInfo>(&registry); });
    PlayerFile written(&registry);
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    ASSERT_TRUE(written.WriteFile(w));
    std::vector<std::uint8_t> bytes = memory->ToArray();
    // The base header's version follows the file header (17 bytes) and the
    // name "base" (8 bytes).
    ASSERT_EQ(bytes[25], 3);
    bytes[25] = 9;

    PlayerFile file(&registry);
    static_cast<HeroDataInfo*>(file.GetDataBlock(eDB_Hero))->m_lstShopHeroPos = {5};
    // A value set in memory beforehand tells an unread block from one that was read and happened
    // to be empty.
    static_cast<BaseDataInfo*>(file.GetDataBlock(eDB_Base))->m_strIDFA = "kept";
    stage::LogCapture capture;
    StreamWrapper r(bytes);
    EXPECT_TRUE(file.Initialize(r));
    EXPECT_TRUE(file.IsGood());
    EXPECT_EQ(static_cast<BaseDataInfo*>(file.GetDataBlock(eDB_Base))->m_strIDFA, "kept");
    // The block keeps its own version 3 and does not take over the 9 from the file, so a later
    // write would not label the current layout with a foreign version.
    EXPECT_EQ(static_cast<BaseDataInfo*>(file.GetDataBlock(eDB_Base))->m_uVersion, 3u);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_NE(capture.Entries()[0].message.find("\"base\" of stored version 9"), std::string::npos);
}

}  // namespace
