// The heroes' trip events that wait for the server: one map per hero, the
// first record of an index kept, the hero's map gone with its last event.
// (Its own file: the event record's header and the string-table fixture
// cannot share a translation unit.)

#include <gtest/gtest.h>

#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CHeroExperience.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

CHeroExperience Event(std::int32_t nIndex, std::int32_t nEventID) {
    CHeroExperience e;
    e.m_nIndex = nIndex;
    e.m_nEventID = nEventID;
    return e;
}

TEST(MainRoleExpEventTest, WaitingEventsAreKeptPerHeroAndIndex) {
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    CMainRole role(1001);
    const auto& waiting = role.GetCharInfo().m_baseinfo->m_dicExpEventWaitSyn;

    role.InsertWaitSynExpEvent(7, Event(1, 100));
    role.InsertWaitSynExpEvent(7, Event(1, 200));
    role.InsertWaitSynExpEvent(7, Event(2, 300));
    role.InsertWaitSynExpEvent(8, Event(1, 400));
    EXPECT_EQ(waiting.Get(7).Get(1).m_nEventID, 100) << "the first record of an index stays";
    EXPECT_TRUE(role.IsWaitSynExpEvent(7, 2));
    EXPECT_FALSE(role.IsWaitSynExpEvent(7, 3));
    EXPECT_FALSE(role.IsWaitSynExpEvent(9, 1));

    role.DeleteWaiteSynExpEvent(7, 1);
    EXPECT_TRUE(waiting.ContainsKey(7));
    role.DeleteWaiteSynExpEvent(7, 2);
    EXPECT_FALSE(waiting.ContainsKey(7)) << "the hero's last event took its entry";
    role.DeleteWaiteSynExpEvent(9, 1);
    role.DeleteWaiteSynExpEvent(8);
    EXPECT_TRUE(waiting.Empty());
    DataBlockFactoryManager::ResetInstance();
}

TEST(MainRoleExpEventTest, WithoutCharacterDataNothingWaits) {
    DataBlockFactoryManager::ResetInstance();
    CMainRole role(1001);
    role.InsertWaitSynExpEvent(7, Event(1, 100));
    EXPECT_FALSE(role.IsWaitSynExpEvent(7, 1));
    role.DeleteWaiteSynExpEvent(7, 1);
    EXPECT_EQ(role.GetZuiJiuBuff(), 0);
    role.ClearZuiJiuBuff();
    EXPECT_EQ(role.GetMainRoleStatusInfo(1), nullptr);
    CMRStatusInfo info;
    info.nStatusID = 1;
    role.AddMainRoleStatus(&info);
    EXPECT_FALSE(role.IsHaveMainRoleStatus(1));
}

}  // namespace
