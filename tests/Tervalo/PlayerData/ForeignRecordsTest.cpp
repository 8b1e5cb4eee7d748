// The plain records of other subsystems that the blocks hold, with their
// server records.

#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/PlayerData/CGMailData.h"
#include "Tervalo/PlayerData/CNpcGiveData.h"
#include "Tervalo/PlayerData/CNpcShopDataInfo.h"
#include "Tervalo/Records/SAutoSceneDataInfo.h"
#include "Tervalo/Records/S_GMailData.h"
#include "Tervalo/Records/S_NpcGiveData.h"
#include "Tervalo/Records/S_NpcShopDataInfo.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/Records/S_TuJianInfo.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/PlayerData/CBuild.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "MapGenerator/DungeonMap.h"
#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

namespace {

using ForeignRecordsTest = WorldBlocksTest;

TEST_F(ForeignRecordsTest, ASceneItemPointRoundTripsWithoutItsOnlyId) {
    S_SceneItemPoint fresh;
    // WriteJson fills the text slots from the typed fields, so it has to run before a slot is
    // read.
    fresh.WriteJson();
    EXPECT_EQ(fresh.strJ5.Value(), "22");
    EXPECT_EQ(fresh.strJ8.Value(), "1");
    SceneItemPoint blank;
    EXPECT_EQ(blank.m_type, eMapPoint_MatchType::eMatchType_Max);
    EXPECT_EQ(blank.m_nCnt, 1);

    S_SceneItemPoint record;
    record.m_fPosX = 1.5f;
    record.m_fPosY = -2.0f;
    record.m_fPosZ = 3.25f;
    record.m_iTileIndex = 44;
    // Type 10 must arrive as the BOSS match type and state 1 as e_Removed, which ties the plain
    // numbers of the record to the enums of the point.
    record.m_itype = 10;
    record.m_iState = 1;
    record.m_iID = 2001;
    record.m_nCnt = 3;
    record.m_iRotate = 90;
    SceneItemPoint point;
    point.SetServerData(&record);
    // This is 1099511627775 in decimal, the text searched for below. Such a long number cannot
    // turn up by chance among the other fields, so its absence shows that the id is not sent.
    point.m_uOnlyID = 0xFFFFFFFFFFull;
    EXPECT_EQ(point.m_type, eMapPoint_MatchType::eMatchType_BOSS);
    EXPECT_EQ(point.m_state, e_Removed);
    S_SceneItemPoint back;
    back.InitLocalData(&point);
    // Both records fill their slots before their bodies are compared, so equal texts mean that
    // every written field survived the way into the point and back.
    back.WriteJson();
    record.WriteJson();
    std::string a, b;
    back.WriteJsonBody(a);
    record.WriteJsonBody(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.find("1099511627775"), std::string::npos);

    SceneItemPoint copy;
    copy.SetLocalData(&point);
    EXPECT_EQ(copy.m_iID, point.m_iID);
    EXPECT_EQ(copy.m_uOnlyID, 0u) << "a local copy keeps its own only id";
}

TEST_F(ForeignRecordsTest, TheAutoSceneRecordKeysItsPointsByTile) {
    SAutoSceneDataInfo record;
    // The slot is an optional list and must be created before points can be added to it.
    record.strJ2.emplace();
    for (const char* tile : {"9", "4", "9"}) {
        S_SceneItemPoint point;
        point.strJ4 = stage::NullableString(tile);
        // The first tile 9 is added while the list is still empty and gets id 1; tile 4 and the
        // second 9 get id 2. Finding id 1 under tile 9 therefore tells the first from the repeat.
        point.strJ7 = stage::NullableString(tile == std::string("9") && record.strJ2->empty() ? "1" : "2");
        record.strJ2->push_back(point);
    }
    record.InitJson();
    ASSERT_EQ(record.dicSceneItemPoint.Count(), 2);
    EXPECT_EQ(record.dicSceneItemPoint.Find(9)->m_iID, 1) << "a repeated tile keeps the first";
    EXPECT_TRUE(record.dicSceneHideMapItemPoint.Empty());

    SAutoSceneDataInfo out;
    out.dicSceneItemPoint.Set(4, *record.dicSceneItemPoint.Find(4));
    out.dicSceneItemPoint.Set(9, *record.dicSceneItemPoint.Find(9));
    out.WriteJson();
    ASSERT_TRUE(out.strJ2.has_value());
    ASSERT_EQ(out.strJ2->size(), 2u);
    EXPECT_EQ((*out.strJ2)[0]->strJ4.Value(), "4") << "written in the map's order";
    EXPECT_FALSE(out.strJ3.has_value()) << "an empty map leaves its slot";
}

TEST_F(ForeignRecordsTest, SmallRecordsPassToTheirServerRecords) {
    CNpcShopDataInfo shop;
    shop.SetNpcID(4);
    // The count is 4294967298. Its low 32 bits are 2, the value expected in the record.
    shop.AddItem(7, (std::int64_t{1} << 32) + 2);
    S_NpcShopDataInfo shopRecord;
    shopRecord.InitLocalData(&shop);
    EXPECT_EQ(shopRecord.nNpcID, 4);
    EXPECT_EQ(*shopRecord.dicItemData.Find(7), 2) << "counts narrow to 32 bits";

    CNpcGiveData give;
    give.m_nNpcID = 1;
    give.m_nItemID = 2;
    give.m_nItemCount = 3;
    S_NpcGiveData giveRecord;
    giveRecord.InitLocalData(&give);
    CNpcGiveData giveBack;
    giveBack.SetServerData(&giveRecord);
    EXPECT_EQ(giveBack.m_nItemCount, 3);
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    // The stored form is three little-endian 32-bit numbers in the order npc, item, count, twelve
    // bytes in all.
    give.WriteData(w);
    EXPECT_EQ(memory->ToArray(), (std::vector<std::uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));

    CTuJianInfo codex;
    EXPECT_EQ(codex.CurTuJianShowType(), eTuJian_Type::eType_Max);
    codex.CurTuJianShowType(eTuJian_Type::eType_Jiu);
    EXPECT_TRUE(codex.AddActive(31));
    // Adding an entry that is already active returns false and leaves it active.
    EXPECT_FALSE(codex.AddActive(31));
    S_TuJianInfo codexRecord;
    codexRecord.InitLocalData(&codex);
    CTuJianInfo codexBack;
    codexBack.SetServerData(&codexRecord);
    EXPECT_EQ(codexBack.CurTuJianShowType(), eTuJian_Type::eType_Jiu);
    EXPECT_TRUE(codexBack.IsActiveTuJian(31));
    codexBack.Clear();
    // A cleared codex shows eType_Hero while a new one shows eType_Max, so Clear does not bring
    // back the state after construction.
    EXPECT_EQ(codexBack.CurTuJianShowType(), eTuJian_Type::eType_Hero);

    CSecretActiveInfo secret;
    secret.SetSecretID(-3);
    secret.SetActive(true);
    secret.SetSkilOnlyID(std::int64_t{1} << 40);
    EXPECT_EQ(secret.strSecretID, -3) << "held sign-extended";
    S_SecretActiveInfo secretRecord;
    secretRecord.InitLocalData(&secret);
    // This value needs more than 32 bits, so it would come back as 0 if any step narrowed it.
    EXPECT_EQ(secretRecord.lSkillOnlyID, std::int64_t{1} << 40);
    EXPECT_TRUE(secretRecord.bActive);

    CGMailData mail;
    mail.m_lMailOnlyID = 9;
    mail.m_szTitle = "hello";
    mail.m_lstRewardItem.push_back(std::make_shared<CExperienceReward>(CExperienceReward{501, 2, 3}));
    S_GMailData mailRecord;
    mailRecord.InitLocalData(&mail);
    CGMailData mailBack;
    mailBack.SetServerData(&mailRecord);
    EXPECT_EQ(mailBack.m_szTitle, "hello");
    // The rewards are compared by value, since the way through the server record builds new
    // objects.
    EXPECT_EQ(*mailBack.m_lstRewardItem.at(0), (CExperienceReward{501, 2, 3}));
    CGMailData shared;
    shared.SetLocalData(&mail);
    // Here the pointers themselves are compared: both mails hold the same reward object, so a
    // change made through one is seen in the other.
    EXPECT_EQ(shared.m_lstRewardItem.at(0), mail.m_lstRewardItem.at(0)) << "local copies share their rewards";
}

TEST_F(ForeignRecordsTest, ABuildingIsEightBytesAndRecoverDataAppends) {
    CBuild build;
    build.m_nBuildID = 0x0102;
    build.m_nLevel = 3;
    build.m_nWorkerCnt = -1;
    // The id takes two bytes, low byte first, so 0x0102 gives 2, 1. The level takes two more, and
    // the worker count four, where -1 is FF in each byte.
    EXPECT_EQ(Body(build), (std::vector<std::uint8_t>{2, 1, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    CBuild back;
    ASSERT_TRUE(ReadBody(back, Body(build), 1));
    EXPECT_EQ(back.m_nBuildID, 0x0102);
    EXPECT_EQ(back.m_nWorkerCnt, -1);

    DungeonMap::RecoverData from;
    from.SavedRooms.emplace_back(1, 1, 1, 1);
    from.RandomHallRate.push_back(0.5f);
    DungeonMap::RecoverData to;
    // The target already holds one room, so a size of 2 after the copy shows that CopyTo appends
    // and does not replace.
    to.SavedRooms.emplace_back(0, 0, 1, 1);
    from.CopyTo(&to);
    // A null target is accepted and nothing happens.
    from.CopyTo(nullptr);
    EXPECT_EQ(to.SavedRooms.size(), 2u);
    EXPECT_EQ(to.RandomHallRate, std::vector<float>{0.5f});
    // The first room spans 0 to 1 and the second 1 to 2: sharing an edge is no overlap. Widened to
    // 2, the first room covers the second and they intersect.
    EXPECT_FALSE(Generator2D::Room::Intersect(Generator2D::Room(0, 0, 1, 1), Generator2D::Room(1, 0, 1, 1)));
    EXPECT_TRUE(Generator2D::Room::Intersect(Generator2D::Room(0, 0, 2, 1), Generator2D::Room(1, 0, 1, 1)));
}

}  // namespace
