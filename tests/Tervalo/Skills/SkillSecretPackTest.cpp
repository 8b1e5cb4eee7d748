// The held skill secrets: adds merge into the stack of their id, count
// updates keep the entry, the server's pack replaces the bag, a copy shares
// no record, and the stacks by secret skill type in walk order.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Tervalo/Records/S_SkillSecret.h"
#include "Tervalo/Records/S_SkillSecretPack.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/PlayerData/CSkillSecretPack.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Returns a stack by value. The tests pass the address of such a local to the pack, which has to
// copy it.
CSkillSecret Secret(std::int32_t nID, std::int32_t nCount) {
    CSkillSecret s;
    s.SetSkillSecretID(nID);
    s.SetCount(nCount);
    return s;
}

TEST(SkillSecretPackTest, AddsMergeIntoTheHeldStackOrStoreANewOne) {
    CSkillSecretPack pack;
    // Stacks of 2 and 3 under ID 5 end as one entry of 5, so the size stays 1.
    const CSkillSecret two = Secret(5, 2);
    ASSERT_EQ(pack.AddSkillSecret(&two), 0);
    const CSkillSecret three = Secret(5, 3);
    EXPECT_EQ(pack.AddSkillSecret(&three), 0);
    EXPECT_EQ(pack.GetSecretSize(), 1);
    ASSERT_NE(pack.GetSkillSecretByID(5), nullptr);
    EXPECT_EQ(pack.GetSkillSecretByID(5)->GetCount(), 5);
    EXPECT_NE(pack.GetSkillSecretByID(5), &three) << "the added record is not kept";

    const CSkillSecret eight = Secret(8, 1);
    EXPECT_EQ(pack.AddSkillSecret(&eight), 0);
    // An update sets the count where an add sums it: 1 becomes 6, not 7.
    pack.UpdateSkillSecret(8, 6);
    EXPECT_EQ(pack.GetSkillSecretByID(8)->GetCount(), 6) << "the pack's own record sees the change";

    // ID 0 and a null record are both refused with 9, and the size stays at the two stacks 5 and
    // 8.
    const CSkillSecret zero = Secret(0, 4);
    EXPECT_EQ(pack.AddSkillSecret(&zero), 9);
    EXPECT_EQ(pack.AddSkillSecret(nullptr), 9);
    EXPECT_EQ(pack.GetSecretSize(), 2);
}

TEST(SkillSecretPackTest, UpdatesSetTheCountAndAnswerTheRecord) {
    CSkillSecretPack pack;
    EXPECT_EQ(pack.GetSkillSecretByID(3), nullptr) << "an empty pack";
    const CSkillSecret seven = Secret(7, 2);
    pack.AddSkillSecret(&seven);

    // The answer is a pointer to the pack's own record, the same one a lookup finds, and not a
    // copy.
    CSkillSecret* kept = pack.UpdateSkillSecret(7, 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept, pack.GetSkillSecretByID(7));
    EXPECT_EQ(kept->GetCount(), 0);
    EXPECT_EQ(pack.GetSecretSize(), 1) << "an entry of 0 copies counts";

    // Zero and negative IDs create no entry and answer null, so a caller has to check the result
    // before using it.
    EXPECT_EQ(pack.UpdateSkillSecret(0, 3), nullptr);
    EXPECT_EQ(pack.UpdateSkillSecret(-2, 3), nullptr);
    EXPECT_EQ(pack.GetSecretSize(), 1);

    // A positive ID that is not held is added with the given count, so an update can also create.
    CSkillSecret* added = pack.UpdateSkillSecret(9, 4);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetSkillSecretID(), 9);
    EXPECT_EQ(added->GetCount(), 4);
    EXPECT_EQ(pack.GetSecretSize(), 2);
}

TEST(SkillSecretPackTest, TheServerPackReplacesAndACopySharesNothing) {
    CSkillSecretPack pack;
    // ID 1 is missing from the server's pack, so its absence afterwards proves a replacement and
    // not a merge.
    const CSkillSecret old = Secret(1, 1);
    pack.AddSkillSecret(&old);
    S_SkillSecretPack server;
    S_SkillSecret a;
    a.nSkillSecretID = 4;
    a.nCount = 2;
    S_SkillSecret b;
    b.nSkillSecretID = 6;
    b.nCount = 3;
    server.dicPackItem.Set(4, a);
    server.dicPackItem.Set(6, b);
    pack.SetServerData(&server);
    EXPECT_EQ(pack.GetSecretSize(), 2);
    EXPECT_EQ(pack.GetSkillSecretByID(1), nullptr);
    EXPECT_EQ(pack.GetSkillSecretByID(6)->GetCount(), 3);

    CSkillSecretPack copy;
    copy.InitData(&pack);
    ASSERT_EQ(copy.GetSecretSize(), 2);
    copy.UpdateSkillSecret(4, 40);
    EXPECT_EQ(pack.GetSkillSecretByID(4)->GetCount(), 2) << "the source keeps its count";
    copy.InitData(nullptr);
    EXPECT_EQ(copy.GetSecretSize(), 2) << "a null pack changes nothing";
    // Copying into itself is a special case: clearing the target before reading the source would
    // lose both entries.
    copy.InitData(&copy);
    EXPECT_EQ(copy.GetSecretSize(), 2) << "a copy into itself keeps the pack";
}

TEST(SkillSecretPackTest, StacksByTypeFollowTheWalkOrderAndSkipMissingRows) {
    // Rows exist for 7, 8 and 3 but not for 5, which the pack holds all the same.
    tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>({
        {{"m_nID", "7"}, {"m_strSkillType", "WaiGong"}},
        {{"m_nID", "8"}, {"m_strSkillType", "NeiGong"}},
        {{"m_nID", "3"}, {"m_strSkillType", "WaiGong"}},
    });
    CSkillSecretPack pack;
    for (std::int32_t id : {7, 8, 5, 3}) pack.UpdateSkillSecret(id, 1);
    std::vector<std::int32_t> ids;
    // Type 1 matches the WaiGong rows. Of the entries added as 7, 8, 5, 3 this leaves 7 and then
    // 3: insertion order, not ID order.
    for (const CSkillSecret* s : pack.GetItemListByType(static_cast<eSkillSecret_SkillType>(1)))
        ids.push_back(s->GetSkillSecretID());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{7, 3})) << "5 has no row";
    // The installed rows are static state and would otherwise still be there for later tests.
    CSkillSecretTable::ResetStatics();
}

TEST(SkillSecretPackTest, ASecretRecordHoldsItsValues64BitsWide) {
    CSkillSecret fresh;
    EXPECT_TRUE(fresh.IsNull());
    CSkillSecret s;
    // The stored value is 4294967301; its low 32 bits are 5, which is what the getter returns.
    s.strSkillSecretID = (std::int64_t{1} << 32) + 5;
    s.strCount = -1;
    EXPECT_EQ(s.GetSkillSecretID(), 5);
    EXPECT_FALSE(s.IsNull());
    EXPECT_EQ(s.GetCount(), -1);
    s.SetCount(-3);
    EXPECT_EQ(s.strCount, -3) << "sign-extended into the store";

    CSkillSecret copy = Secret(2, 2);
    copy.InitData(&s);
    EXPECT_EQ(copy.GetSkillSecretID(), 5);
    EXPECT_EQ(copy.GetCount(), -3);
    // Null leaves the record as the copy before it made it, with ID 5 and count -3.
    copy.InitData(nullptr);
    EXPECT_EQ(copy.GetSkillSecretID(), 5);
}

}  // namespace
