// The player data file: its image against the struct fixture, the order of
// its blocks, its type check, Clear, a missing factory, a declining block and
// the server record poured into it.

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/SCharInfo.h"
#include "Utilites/Data/eDBType.h"
#include "tests/Tervalo/PlayerData/CharInfoTestSupport.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Shows the order the blocks were made in.
struct OpenCharInfo : CharInfo {
    // The keys come out in the order the container walks them. The first test expects 9, 18, 10
    // and so on, which is not ascending, so m_mapBlockData keeps the order of insertion and a
    // sorted map could not replace it.
    std::vector<int> Held() const {
        std::vector<int> numbers;
        for (const auto& entry : m_mapBlockData) numbers.push_back(entry.first);
        return numbers;
    }
};

// The string is built from the whole byte range, so zero bytes inside the file do not end the
// search. Text that is absent gives std::string::npos.
std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::string(bytes.begin(), bytes.end()).find(text);
}

TEST_F(CharInfoTest, AFreshFileIsTheFixtureAndReadsBackIntoEqualBlocks) {
    OpenCharInfo info;
    EXPECT_EQ(info.Held(), (std::vector<int>{9, 18, 10, 11, 12, 13, 16, 17}));
    EXPECT_TRUE(info.m_baseinfo && info.m_masterinfo && info.m_iteminfo && info.m_heroinfo && info.m_otherinfo &&
                info.m_waroffoginfo && info.m_autoSceneinfo);
    EXPECT_NE(dynamic_cast<CCharItem*>(info.GetDataBlock(eDB_CharItem)), nullptr);
    const std::vector<std::uint8_t> bytes = Written(info);
    // The size is asserted before the contents, so a block that grew or shrank shows up as a plain
    // number rather than as a long byte difference.
    ASSERT_EQ(bytes.size(), 345u);
    const std::vector<std::vector<std::uint8_t>> fixture = Transfer("fresh");
    ASSERT_EQ(fixture.size(), 1u);
    EXPECT_EQ(bytes, fixture[0]);

    CharInfo back;
    // A text that differs from the fresh file's is put in first. If the read skipped the base
    // block, this text would survive and the check below would fail.
    back.m_baseinfo->m_strIDFA = "replaced by the file";
    ASSERT_TRUE(Read(back, bytes));
    EXPECT_TRUE(back.IsGood());
    EXPECT_EQ(back.GetVersion(), 2);
    EXPECT_EQ(back.m_baseinfo->m_strIDFA, "");
    // Writing the block set that was read must give the same bytes, which covers every stored
    // field without naming each one.
    EXPECT_EQ(Written(back), bytes);
}

TEST_F(CharInfoTest, AFileOfAnotherTypeIsRefusedBeforeAnyBlock) {
    CharInfo filled;
    filled.m_baseinfo->m_strIDFA = "idfa";
    std::vector<std::uint8_t> bytes = Written(filled);
    // The first byte holds the file type. The rest stays valid, so the refusal can only come from
    // the type check.
    bytes[0] = 1;
    CharInfo info;
    const ReadResult read = Read(info, bytes);
    EXPECT_EQ(read.Reason(), ReadRefusal::WrongKind);
    EXPECT_FALSE(info.IsGood());
    // The refused bytes do carry "idfa", so an empty field here shows that the base block was
    // never reached.
    EXPECT_EQ(info.m_baseinfo->m_strIDFA, "");
}

TEST_F(CharInfoTest, ClearEmptiesEveryBlockButTheOwnedItem) {
    CharInfo info;
    auto* item = static_cast<CCharItem*>(info.GetDataBlock(eDB_CharItem));
    // The item is reached through GetDataBlock and is the one block expected to keep its value, so
    // the pointer is held across Clear and read again after it.
    item->m_nItemID = 2001;
    info.m_baseinfo->m_strIDFA = "idfa";
    info.m_masterinfo->SetEnterBuildID(31);
    info.m_otherinfo->m_dicGuide.Set(4, 2);
    info.m_waroffoginfo->UnLock(6);
    info.Clear();
    EXPECT_EQ(item->m_nItemID, 2001);
    EXPECT_EQ(info.m_baseinfo->m_strIDFA, "");
    EXPECT_EQ(info.m_masterinfo->GetEnterBuildID(), 0);
    EXPECT_EQ(info.m_otherinfo->m_dicGuide.Count(), 0);
    EXPECT_FALSE(info.m_waroffoginfo->IsUnLock(6));
}

TEST_F(CharInfoTest, ABlockWithoutItsFactoryIsLoggedAndLeftOut) {
    // The factory must go before CharInfo is constructed, because the constructor makes the
    // blocks. SetUp registers all factories anew, so the removal does not reach other tests.
    DataBlockFactoryManager::GetInstance().UnRegEntityFactory("base", eDB_Base);
    LogCapture log;
    CharInfo info;
    // The message carries the number of the block that could not be made, here 9 for the base
    // block.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "9miss datablock"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(info.m_baseinfo, nullptr);
    EXPECT_NE(info.m_masterinfo, nullptr);
    // Blocks are stored under their names, so the missing one leaves no "base" in the file, and
    // writing still succeeds with its pointer null.
    EXPECT_EQ(Find(Written(info), "base"), std::string::npos);
}

// The blocks after a declining one keep what they held, and the read is a
// success: the declined body is never taken for the next block's header.
TEST_F(CharInfoTest, ABlockThatDeclinesItsBodyEndsTheReadThere) {
    CharInfo source;
    source.m_baseinfo->m_strIDFA = "idfa";
    source.m_otherinfo->m_dicGuide.Set(4, 2);
    source.m_waroffoginfo->UnLock(6);
    source.m_masterinfo->SetEnterBuildID(31);
    const std::vector<std::uint8_t> bytes = Written(source);
    std::vector<std::uint8_t> unknownVersion = bytes;
    // The name "other" is five letters long, so its offset plus 5 is the byte right after it, the
    // block's version. Setting it to 9 makes this one block decline.
    unknownVersion[Find(bytes, "other") + 5] = 9;

    struct Case {
        const char* what;
        const std::vector<std::uint8_t>* file;
        bool serverData;
    };
    const Case cases[] = {{"the server-data flag", &bytes, true}, {"an unknown version", &unknownVersion, false}};
    for (const Case& c : cases) {
        // The flag is static and outlives the loop. It is set on each pass, and the last case
        // leaves it false for the tests that follow.
        LoginNet::m_bUseServerData = c.serverData;
        CharInfo info;
        // Tile 9 is unlocked only here and tile 6 only in the file. Keeping 9 without gaining 6
        // proves that this block was not read after the other block declined.
        info.m_waroffoginfo->UnLock(9);
        LogCapture quiet;
        EXPECT_TRUE(Read(info, *c.file)) << c.what;
        EXPECT_TRUE(info.IsGood()) << c.what;
        EXPECT_EQ(info.m_baseinfo->m_strIDFA, "idfa") << c.what;
        EXPECT_EQ(info.m_otherinfo->m_dicGuide.Count(), 0) << c.what;
        EXPECT_TRUE(info.m_waroffoginfo->IsUnLock(9)) << c.what;
        EXPECT_FALSE(info.m_waroffoginfo->IsUnLock(6)) << c.what;
        EXPECT_EQ(info.m_masterinfo->GetEnterBuildID(), 0) << c.what;
    }
}

TEST_F(CharInfoTest, TheServerRecordFillsEveryBlockAndMovesTheSavedPositionWithTheBuilding) {
    struct Case {
        int32_t building;
        float fPosY;
        float savedY;
    };
    // A height of 0.5 is saved as it is, while -3 and 0 are both saved as 10. The rows with 0.5
    // and -3 give the same height for building 0 and building 31.
    const Case cases[] = {{0, 0.5f, 0.5f}, {0, -3.0f, 10.0f}, {31, -3.0f, 10.0f}, {31, 0.0f, 10.0f}, {31, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        CharInfo info;
        SCharInfo record;
        record.baseinfo->strIDFA = stage::NullableString("idfa");
        record.baseinfo->fPosX = 1.5f;
        record.baseinfo->fPosY = c.fPosY;
        record.baseinfo->fPosZ = -2.0f;
        record.masterinfo->nEnterBuildID = c.building;
        record.otherinfo->nData_Quest = {5, 6};
        info.SetServerCharData(record);
        EXPECT_EQ(info.m_baseinfo->m_strIDFA, "idfa");
        EXPECT_EQ(info.m_masterinfo->GetEnterBuildID(), c.building);
        EXPECT_EQ(info.m_otherinfo->m_Data_Quest[1], 6);
        // Only the height may be replaced; x and z must arrive unchanged in every row.
        const stage::Vector3 saved = info.m_baseinfo->m_vecPos;
        EXPECT_EQ(saved.x, 1.5f) << c.building << " " << c.fPosY;
        EXPECT_EQ(saved.y, c.savedY) << c.building << " " << c.fPosY;
        EXPECT_EQ(saved.z, -2.0f) << c.building << " " << c.fPosY;
    }
}

}  // namespace
