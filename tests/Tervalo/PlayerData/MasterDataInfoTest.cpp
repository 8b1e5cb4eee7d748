// The master block: its one saved value, its reset, and the operations the
// features call on it.

#include "Tervalo/PlayerData/MasterDataInfo.h"

#include <functional>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Records/SMasterDataInfo.h"
#include "tests/Tervalo/PlayerData/PlayerDataTestSupport.h"
#include "tests/Tervalo/StoredFormSupport.h"

namespace {

// Gives each test a new block without an owner. The server-data flag and the CommonXML instance
// are shared by the whole process, so TearDown puts both back before the base class does its part;
// otherwise a value set in one test would steer the next.
class MasterDataInfoTest : public PlayerDataTest {
protected:
    void TearDown() override {
        LoginNet::m_bUseServerData = false;
        CommonXML::ResetInstance();
        PlayerDataTest::TearDown();
    }
    MasterDataInfo block{nullptr};
};

// The only id is what a monster is looked up by; the station serves to tell two monsters with the
// same only id apart.
CTaskMonster Monster(int64_t onlyId, int32_t station) {
    CTaskMonster monster;
    monster.m_lOnlyID = onlyId;
    monster.m_nStationID = station;
    return monster;
}

}  // namespace

// The whole body is eight bytes, although the block holds far more. What a read restores is the
// building id and nothing else.
TEST_F(MasterDataInfoTest, TheBodyIsTheBuildingAsOneInt64) {
    EXPECT_EQ(block.m_uVersion, 2u);
    EXPECT_EQ(storedform::Hex(Body(block)), storedform::PythonPack("<q", "0"));
    block.SetEnterBuildID(305);
    const std::vector<std::uint8_t> stored = Body(block);
    EXPECT_EQ(storedform::Hex(stored), storedform::PythonPack("<q", "305"));

    MasterDataInfo read(nullptr);
    EXPECT_TRUE(ReadBody(read, stored, 2));
    EXPECT_EQ(read.GetEnterBuildID(), 305);
    EXPECT_FALSE(read.m_bBodyUnread);
}

// Declining is not failing: the read returns true, consumes no bytes, leaves the block as it was
// and sets m_bBodyUnread. A body that is cut short returns false and logs an error instead.
TEST_F(MasterDataInfoTest, VersionOneOrTheServerDataFlagReadsNothingAndDeclines) {
    // These bytes are a valid version 2 body, so a 9 that survives below means that the body was
    // refused, not that it could not be parsed.
    const std::vector<std::uint8_t> stored = storedform::Stored([](StreamWrapper& s) { s.WriteLong(305); });
    struct Case {
        std::uint32_t version;
        bool useServerData;
    };
    // Each case breaks one condition: a version below 2, the flag set, a version above 2. Version
    // 2 without the flag is the combination the previous test reads.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        MasterDataInfo read(nullptr);
        read.SetEnterBuildID(9);
        LoginNet::m_bUseServerData = c.useServerData;
        // Starts at -1 so that the 0 checked below can only have come from the read.
        std::int32_t consumed = -1;
        EXPECT_TRUE(ReadBody(read, stored, c.version, &consumed)) << c.version;
        EXPECT_EQ(consumed, 0);
        EXPECT_EQ(read.GetEnterBuildID(), 9);
        EXPECT_TRUE(read.m_bBodyUnread);
    }
    // The cut body needs the flag off. With it on, the block would decline before touching the
    // stream and return true.
    LoginNet::m_bUseServerData = false;
    MasterDataInfo cut(nullptr);
    stage::LogCapture log;
    EXPECT_FALSE(ReadBody(cut, {1, 2, 3}, 2)) << "a body cut short is a failure";
    EXPECT_EQ(cut.GetEnterBuildID(), 0);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

TEST_F(MasterDataInfoTest, ClearPutsTheSkillsAtLevelOneAndBrewingAtZero) {
    // Level 7 and experience 70 differ from every value expected after Clear, so a skill that
    // Clear missed would show.
    for (CCollectDataInfo* skill : {&block.m_pCollectData, &block.m_pCollectKuangData, &block.m_pLianDanData,
                                    &block.m_pDiaoZhuoData, &block.m_pCookData, &block.m_pNiangJiuData}) {
        skill->SetData(7, 70);
    }
    block.m_pFishData.SetData(7, 70, 5);
    block.m_pGrowData.AddGrowMapInfo(3, 11, 2, 0, 1, 50, {1.0f, 2.0f}, 4);
    block.m_pHuntData.AddTrapInfo(160001, 55, 1, {0.0f, 0.0f}, 8);
    block.SetEnterBuildID(12);
    block.SetActiveGiftID(5);
    S_NpcVisitItem visit;
    visit.nVisitItemID = 4;
    block.SetVisitItemByIndex(3, &visit);
    block.Clear();

    EXPECT_EQ(block.GetCollectLevel(), 1);
    EXPECT_EQ(block.GetCollectKuangLevel(), 1);
    EXPECT_EQ(block.GetFishLevel(), 1);
    EXPECT_EQ(block.GetFishCount(), 0);
    EXPECT_EQ(block.GetGrowLevel(), 1);
    // The map and trap entries are removed altogether, so the lookups give null, while the level
    // of the same record goes back to 1.
    EXPECT_EQ(block.GetGrowMapInfo(3), nullptr);
    EXPECT_EQ(block.GetHuntLevel(), 1);
    EXPECT_EQ(block.GetTrapInfo(160001), nullptr);
    EXPECT_EQ(block.GetLiveSkillExLevel(2), 1);  // alchemy
    EXPECT_EQ(block.GetLiveSkillExLevel(1), 1);  // carving
    EXPECT_EQ(block.GetLiveSkillExLevel(3), 1);  // cooking
    EXPECT_EQ(block.GetLiveSkillExLevel(5), 0);  // brewing
    EXPECT_EQ(block.GetCollectExp(), 0);
    EXPECT_EQ(block.GetEnterBuildID(), 0);
    EXPECT_EQ(block.GetActiveGiftID(), 0);
    // Null means that a visit slot was never filled. Clear does not return a slot to that state:
    // slot 3 keeps its object with item id 0, and slot 4, which nobody filled, is still null.
    ASSERT_NE(block.GetVisitItemByIndex(3), nullptr) << "a filled slot stays, cleared";
    EXPECT_EQ(block.GetVisitItemByIndex(3)->m_nVisitItemID, 0);
    EXPECT_EQ(block.GetVisitItemByIndex(4), nullptr);
}

// One operation on a fresh block and what it must leave.
struct OperationCase {
    // Goes into SCOPED_TRACE, so that a failure inside one of the lambdas says which row it
    // belongs to.
    const char* name;
    // Some rows also check a state between two calls here, because the later call would hide it
    // from check.
    std::function<void(MasterDataInfo&)> act;
    std::function<void(MasterDataInfo&)> check;
};

TEST_F(MasterDataInfoTest, Operations) {
    // SetFishCount takes its upper limit from this shared instance, so it has to be set before the
    // "rod uses capped" row runs: 50 is then stored as 20. TearDown drops the instance again.
    CommonXML::Instance().m_nFishCount = 20;
    const std::vector<int32_t> npcs{5, 0, 6};
    const std::vector<OperationCase> cases = {
        {"refused buildings",
         [](MasterDataInfo& b) {
             // Building ids of 0 and below are refused, and the refusal must not leave an empty
             // record in the map.
             b.AddEnterBuildInfo(0, 7);
             b.DelEnterBuildInfo(-1);
         },
         [](MasterDataInfo& b) { EXPECT_TRUE(b.m_dicEnterBuildInfo.Empty()); }},
        {"a building id once",
         [](MasterDataInfo& b) {
             b.AddEnterBuildInfo(12, 7);
             b.AddEnterBuildInfo(12, 7);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(*b.GetEnterBuildList(12), (std::vector<int32_t>{7}));
             EXPECT_EQ(b.m_dicEnterBuildInfo.Get(12).GetEnterID(), 12);
             // Deleting empties the building's list but keeps the record, so the list is found and
             // empty rather than null.
             b.DelEnterBuildInfo(12);
             EXPECT_TRUE(b.GetEnterBuildList(12)->empty());
         }},
        {"shown NPCs of a building, once",
         [&npcs](MasterDataInfo& b) {
             // The NPC has to be hidden before the list is filled, because the filter is applied
             // at that moment. Of {5, 0, 6}, the 0 is no valid id and 6 is hidden, which leaves
             // {5}. The second call finds a record for building 12 and adds nothing, so 8 never
             // appears.
             b.SetTaskNpc(6, false);
             b.InitEnterBuildNpc(12, &npcs);
             const std::vector<int32_t> other{8};
             b.InitEnterBuildNpc(12, &other);
         },
         [](MasterDataInfo& b) { EXPECT_EQ(*b.GetEnterBuildList(12), (std::vector<int32_t>{5})); }},
        {"every NPC refused makes no record",
         [](MasterDataInfo& b) {
             const std::vector<int32_t> refused{0, -3};
             b.InitEnterBuildNpc(12, &refused);
             // Checked between the two calls: a list whose ids are all refused must not create a
             // record, since an existing record would block the later list {9}.
             EXPECT_EQ(b.GetEnterBuildList(12), nullptr);
             const std::vector<int32_t> later{9};
             b.InitEnterBuildNpc(12, &later);
         },
         [](MasterDataInfo& b) { EXPECT_EQ(*b.GetEnterBuildList(12), (std::vector<int32_t>{9})); }},
        {"task NPC flags",
         [](MasterDataInfo& b) {
             // An NPC nobody has set counts as shown, and asking must not store a flag for it;
             // IsHaveTaskNpc(40) below is false for that reason.
             EXPECT_TRUE(b.IsShowTaskNpc(40));
             b.SetTaskNpc(41, false);
         },
         [](MasterDataInfo& b) {
             EXPECT_FALSE(b.IsShowTaskNpc(41));
             EXPECT_TRUE(b.IsHaveTaskNpc(41));
             EXPECT_FALSE(b.IsHaveTaskNpc(40));
         }},
        {"rod uses capped", [](MasterDataInfo& b) { b.SetFishCount(50); },
         [](MasterDataInfo& b) { EXPECT_EQ(b.GetFishCount(), 20); }},
        {"special events by id",
         [](MasterDataInfo& b) {
             b.SetSpeEventID(0, 301);
             // Looks for the slot that holds 301, which is slot 0, and writes 0 into it. The next
             // call finds no slot with -1, so the 5 is stored nowhere.
             b.SetSpeEventIDByID(301, 0);
             b.SetSpeEventIDByID(-1, 5);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.GetSpeEventID(0), 0);
             EXPECT_EQ(b.GetSpeEventID(1), 0);
             EXPECT_EQ(b.GetSpeEventID(2), 0);
         }},
        {"tool slots",
         [](MasterDataInfo& b) {
             // The valid slots are 0 to 5. One past the end and one before the start are ignored
             // on writing and read as 0.
             b.SetLiveSkillToolLv(6, 3);
             b.SetLiveSkillToolLv(-1, 3);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.GetLiveSkillToolLv(6), 0);
             EXPECT_EQ(b.GetLiveSkillToolLv(-1), 0);
             // Makes sure that neither refused write landed in a valid slot.
             for (int i = 0; i < 6; ++i) EXPECT_EQ(b.GetLiveSkillToolLv(i), 0);
         }},
        {"visit slots",
         [](MasterDataInfo& b) {
             S_NpcVisitItem item;
             item.nVisitItemID = 31;
             item.bItemActive = true;
             // There are twelve visit slots, so 11 is the last one and 12 is ignored.
             b.SetVisitItemByIndex(11, &item);
             b.SetVisitItemByIndex(12, &item);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.GetVisitItemByIndex(12), nullptr);
             ASSERT_NE(b.GetVisitItemByIndex(11), nullptr);
             EXPECT_EQ(b.GetVisitItemByIndex(11)->m_nVisitItemID, 31);
             EXPECT_TRUE(b.GetVisitItemByIndex(11)->m_bItemActive);
         }},
        {"growing has no making record", [](MasterDataInfo&) {},
         [](MasterDataInfo& b) {
             // Skill type 4 has no record of the kind this getter returns, so callers must expect
             // null. Level and experience are still answered for it, which is why the level is 1
             // and not 0.
             EXPECT_EQ(b.GetLiveSkillExData(4), nullptr);
             EXPECT_EQ(b.GetLiveSkillExLevel(4), 1);
             EXPECT_EQ(b.GetLiveSkillExExp(4), 0);
         }},
        {"task monsters by only id",
         [](MasterDataInfo& b) {
             // The same only id twice on map 101: the second monster replaces the first, so the
             // list keeps one entry, now at station 2. A null monster does not even create a list
             // for map 102.
             const CTaskMonster first = Monster(501, 1);
             const CTaskMonster second = Monster(501, 2);
             b.AddTaskMonster(101, &first);
             b.AddTaskMonster(101, &second);
             b.AddTaskMonster(102, nullptr);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.m_dicTaskMonster.Get(101).nMapID, 101);
             ASSERT_EQ(b.GetTaskMonsterList(101)->size(), 1u);
             EXPECT_EQ(b.GetTaskMonsterInfo(101, 501)->m_nStationID, 2);
             EXPECT_FALSE(b.GetTaskMonsterList(102).has_value());
             b.RemoveTaskMonster(101, 501);
             EXPECT_FALSE(b.IsTaskMonster(101, 501));
         }},
        {"quest collect keeps its list",
         [](MasterDataInfo& b) {
             b.AddCollect(9, 2, 100, {1.0f, 1.0f}, false);
             // The id is listed once however often it is added. Clearing then removes the collect
             // point itself, but the id stays in m_lstQuestCollect.
             b.AddQuestCollect(9);
             b.AddQuestCollect(9);
             b.ClearQuestCollect(9);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.GetCollectMat(9), nullptr);
             EXPECT_EQ(b.m_lstQuestCollect, (std::vector<int32_t>{9}));
         }},
        {"collect set only when asked",
         [](MasterDataInfo& b) {
             b.AddCollect(4, 1, 10, {0.0f, 0.0f}, false);
             // The last argument decides what happens to an id that is already held. With false
             // the count stays 1 and this 2 is dropped; with true, further down, it becomes 3.
             b.AddCollect(4, 2, 20, {0.0f, 0.0f}, false);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.GetCollectMat(4)->GetCollectCount(), 1);
             b.AddCollect(4, 3, 30, {0.0f, 0.0f}, true);
             EXPECT_EQ(b.GetCollectMat(4)->GetCollectCount(), 3);
         }},
        {"DelHunt does nothing",
         [](MasterDataInfo& b) {
             // The entry is found under 7, the second argument. Both numbers are passed to
             // DelHunt, so whichever one it took as a key, the entry would have to survive.
             b.AddHunt(999, 7, 50, {3.0f, 4.0f}, false, false);
             b.DelHunt(7);
             b.DelHunt(999);
         },
         [](MasterDataInfo& b) {
             ASSERT_NE(b.GetHuntMapInfo(7), nullptr);
             b.SetHuntIsBeTrap(7, true);
             b.SetHuntPos(7, {5.0f, 6.0f});
             EXPECT_TRUE(b.GetHuntMapInfo(7)->IsBeHunt());
             EXPECT_EQ(b.GetHuntMapInfo(7)->GetVecPos().x, 5.0f);
         }},
        {"int64 getters give the low 32 bits",
         [](MasterDataInfo& b) {
             // The getters return 32 bits of a 64-bit field: 2^32 + 7 gives 7, and 2^32 - 1, whose
             // low 32 bits are all set, gives -1. A large value can therefore come out small or
             // negative.
             b.m_strEnterBuildID = (int64_t{1} << 32) + 7;
             b.SetLevelGiftTime((int64_t{1} << 32) - 1);
             b.m_nEventID = (int64_t{3} << 32) + 9;
             b.m_lstLiveSkilToolLv[0] = (int64_t{1} << 32) + 2;
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.GetEnterBuildID(), 7);
             EXPECT_EQ(b.GetLevelGiftTime(), -1);
             EXPECT_EQ(b.GetEventID(), 9);
             EXPECT_EQ(b.GetLiveSkillToolLv(0), 2);
         }},
        {"event equipment boxes",
         [](MasterDataInfo& b) {
             // 0 is refused, the second 4 is a duplicate, and 5 is removed again, which leaves
             // {4}.
             for (int32_t id : {0, 4, 4, 5}) b.AddEventEquipBox(id);
             b.RemoveEventEquipBox(5);
         },
         [](MasterDataInfo& b) { EXPECT_EQ(b.m_lstEventEquipBox, (std::vector<int32_t>{4})); }},
        {"books made once",
         [](MasterDataInfo& b) {
             // Both calls name type 3, the third argument, so they meet in one record and the
             // later level 4 wins over 2.
             b.AddBookExpInfo(2, 10, 3);
             b.AddBookExpInfo(4, 20, 3);
             b.AddBookDataInfo(801, 5);
         },
         [](MasterDataInfo& b) {
             EXPECT_EQ(b.m_dicBookInfo.Count(), 1);
             EXPECT_EQ(b.m_dicBookInfo.Get(3).GetLevel(), 4);
             EXPECT_EQ(b.m_dicBookData.Get(801).GetItemExp(), 5);
         }},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new block for each row, so that no row depends on what an earlier one left behind.
        MasterDataInfo fresh(nullptr);
        c.act(fresh);
        c.check(fresh);
    }
}

TEST_F(MasterDataInfoTest, ServerDataKeepsTheGiftAndTheLaterVisitSlots) {
    S_NpcVisitItem filled;
    filled.nVisitItemID = 90;
    // Fills all twelve slots with the same mark, so that the slots the server writes can be told
    // from those it leaves alone.
    for (int i = 0; i < 12; ++i) block.SetVisitItemByIndex(i, &filled);
    block.SetActiveGiftID(5);
    block.SetLevelGiftTime(1700000000);
    block.SetActiveGiftSkillType(3);
    block.AddEnterBuildInfo(44, 1);

    SMasterDataInfo info;
    // Only five entries arrive. They go to slots 0 to 4 as ids 1 to 5, and the seven slots after
    // them must keep 90.
    for (int i = 0; i < 5; ++i) info.lstVisitItem.emplace_back().nVisitItemID = i + 1;
    // The three gift values all differ from the local ones set above, so the local values found
    // afterwards prove that these are not taken over. The two fields after them are.
    info.nActiveGiftID = 8;
    info.lLevelGiftTime = 9;
    info.nActiveGiftSkillType = 10;
    info.lAdsDaysEndTime = 1800000000;
    info.nEnterBuildID = 42;
    block.SetServerData(info);

    for (int i = 0; i < 5; ++i) EXPECT_EQ(block.GetVisitItemByIndex(i)->m_nVisitItemID, i + 1);
    for (int i = 5; i < 12; ++i) EXPECT_EQ(block.GetVisitItemByIndex(i)->m_nVisitItemID, 90);
    EXPECT_EQ(block.GetActiveGiftID(), 5);
    EXPECT_EQ(block.GetLevelGiftTime(), 1700000000);
    EXPECT_EQ(block.GetActiveGiftSkillType(), 3);
    EXPECT_EQ(block.GetAdsDaysEndTime(), 1800000000);
    EXPECT_EQ(block.GetEnterBuildID(), 42);
    // Building 44 existed only locally and the record has no entry for it, so it is gone
    // afterwards.
    EXPECT_EQ(block.GetEnterBuildList(44), nullptr) << "the maps are the record's alone";
}
