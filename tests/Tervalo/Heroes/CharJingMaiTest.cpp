// A hero's meridian: which acupoints are open follows from the current one's
// place in the table's list, looked up on every query; the 9-byte stream form.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Tervalo/PlayerData/CCharJingMai.h"
#include "Tervalo/Records/S_CharJingMai.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTableFixture.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "tests/Tervalo/StoredFormSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Installs a table of two rows before each test: meridian 1 lists acupoints 101, 102 and 103 in
// that order, meridian 2 has an empty list. The table is static, so TearDown drops it and no row
// leaks into the next test.
class CharJingMaiTest : public ::testing::Test {
protected:
    void SetUp() override {
        tablefixture::Install<CHero_JingMaiTable, CHero_JingMaiTableFixture>(
            {{{"m_nID", "1"}, {"m_strXueWeiPos", "101;102;103"}}, {{"m_nID", "2"}, {"m_strXueWeiPos", ""}}});
    }
    void TearDown() override { CHero_JingMaiTable::ResetStatics(); }

    static CCharJingMai At(std::int32_t nJingMaiID, std::int32_t nXueWeiID) {
        CCharJingMai m;
        m.m_nJingMaiID = nJingMaiID;
        m.AddXueWei(nXueWeiID);
        return m;
    }
};

TEST_F(CharJingMaiTest, TheCurrentAcupointsPlaceOpensThoseBeforeIt) {
    // Position counts from one, and next is the list entry at that index, held at the last one.
    // For 101 the position is 1 and entry 1 is 102; for 103 the position 3 lies past the end, so
    // the answer stays 103.
    struct Case {
        std::int32_t current;
        std::int32_t position;
        std::int32_t next;
        bool open101, open102, open103;
    };
    const Case cases[] = {
        {0, 0, 101, false, false, false},
        {101, 1, 102, true, false, false},
        {102, 2, 103, true, true, false},
        {103, 3, 103, true, true, true},
        {999, 0, 101, false, false, false},  // a current acupoint off the list
    };
    for (const Case& c : cases) {
        const CCharJingMai m = At(1, c.current);
        EXPECT_EQ(m.GetCurXueWeiCount(), c.position) << c.current;
        EXPECT_EQ(m.GetCanLearnXueWeiID(), c.next) << c.current;
        EXPECT_EQ(m.IsLearnXueWeiByID(101), c.open101) << c.current;
        EXPECT_EQ(m.IsLearnXueWeiByID(102), c.open102) << c.current;
        EXPECT_EQ(m.IsLearnXueWeiByID(103), c.open103) << c.current;
    }
    // Only the queried acupoint is off the list here, while the current one is on it. The next
    // test shows that this default needs a row: without one, 555 is closed.
    EXPECT_TRUE(At(1, 101).IsLearnXueWeiByID(555)) << "an acupoint off the list counts as open";
}

TEST_F(CharJingMaiTest, AMissingRowOrEmptyListAnswersAbsent) {
    const CCharJingMai none = At(7, 101);
    EXPECT_EQ(none.GetCurXueWeiCount(), 0);
    EXPECT_EQ(none.GetCanLearnXueWeiID(), 0);
    EXPECT_FALSE(none.IsLearnXueWeiByID(101));
    EXPECT_FALSE(none.IsLearnXueWeiByID(555));
    EXPECT_EQ(At(2, 0).GetCanLearnXueWeiID(), 0) << "an empty list";

    CCharJingMai m = At(1, 101);
    // The same object would count 1 with the table in place, so a cached position would show up
    // here.
    CHero_JingMaiTable::ResetStatics();
    EXPECT_EQ(m.GetCurXueWeiCount(), 0) << "the row is looked up on every call";
}

TEST_F(CharJingMaiTest, TheNineByteFormIsTheStructBytes) {
    CCharJingMai m = At(3, 301);
    m.SetCover(true);
    auto bytes = storedform::Stored([&](StreamWrapper& lf) { m.Write1(lf); });
    // Both ids are little-endian: 3 gives 03000000, 301 is 0x12d and gives 2d010000, and the flag
    // is the last byte.
    EXPECT_EQ(storedform::Hex(bytes), "030000002d01000001");
    // Python's "<" means little-endian without padding, so 4 + 4 + 1 bytes make nine.
    EXPECT_EQ(storedform::Hex(bytes), storedform::PythonPack("<iiB", "3, 301, 1"));

    bytes.back() = 0x02;
    CCharJingMai back;
    StreamWrapper in(bytes);
    ASSERT_TRUE(back.Read1(in));
    EXPECT_EQ(back.m_nJingMaiID, 3);
    EXPECT_EQ(back.GetCurXueWeiID(), 301);
    EXPECT_TRUE(back.IsCover()) << "any non-zero byte";

    std::vector<std::uint8_t> eight(bytes.begin(), bytes.begin() + 8);
    CCharJingMai cut;
    // Set beforehand so that the false below can only come from the failed read. Both ids are
    // still whole in the eight bytes, so a false result does not mean the object was left
    // untouched.
    cut.SetCover(true);
    StreamWrapper part(eight);
    EXPECT_FALSE(cut.Read1(part));
    EXPECT_FALSE(cut.IsCover()) << "the missing byte reads as 0";
    EXPECT_EQ(cut.GetCurXueWeiID(), 301);
}

TEST_F(CharJingMaiTest, TheServerRecordFillsTheThreeFields) {
    S_CharJingMai server;
    server.nJingMaiID = 1;
    server.nXueWeiID = 102;
    server.bCover = true;
    CCharJingMai m;
    m.SetServerData(server);
    // Acupoint 102 stands second in row 1, so a count of 2 needs both ids to have arrived.
    EXPECT_EQ(m.GetCurXueWeiCount(), 2);
    EXPECT_TRUE(m.IsCover());
    m.SetCover(false);
    EXPECT_FALSE(m.IsCover());
}

}  // namespace
