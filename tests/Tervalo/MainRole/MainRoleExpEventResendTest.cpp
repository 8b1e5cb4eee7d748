// The main role's resend of finished hero-trip events: request 64 for each
// waiting event every second (its slots read back by python3's json) until
// the reply removes them, and nothing while the only id is 0.

#include <gtest/gtest.h>

#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

// Fills the map of waiting events by hand, advances the role's one-second timer through
// CheckMoneyChangeTime and reads what landed in the shared message queue. The queue, the network
// defaults and the block factory are process-wide, so they are reset on both sides of a test.
class MainRoleExpEventResendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // The blocks must be registered before the role is built, since it takes its data blocks
        // from the factory then.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        role.reset();
        Reset();
    }
    static void Reset() {
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
    }
    // Encodes the queued messages, turns them into text such as "64|1HD=77|2IX=4" and empties the
    // queue, so the next call sees only newer ones.
    static std::vector<std::string> TakeQueuedSlots() {
        auto& list = MsgMgrInstance::GetInstance().m_lstMsg;
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < list.Count(); ++i) {
            std::vector<std::uint8_t> frame;
            // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
            EXPECT_TRUE(MsgCodec::Encode(*list[i], frame));
            out.push_back(msgtest::Python("slots " + msgtest::Hex(frame) + " 1HD 2IX"));
        }
        list.Clear();
        return out;
    }

    std::unique_ptr<CMainRole> role;
};

TEST_F(MainRoleExpEventResendTest, EachWaitingEventIsSentEverySecondUntilRemoved) {
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    stage::OrderedMap<std::int32_t, CHeroExperience> events;
    CHeroExperience first;
    first.m_nIndex = 4;
    CHeroExperience second;
    second.m_nIndex = 9;
    events.Add(4, std::move(first));
    events.Add(9, std::move(second));
    // The outer key 77 is the hero, the inner keys are the event indexes.
    base.m_dicExpEventWaitSyn.Add(77, std::move(events));

    role->CheckMoneyChangeTime(false, 1.0f);
    EXPECT_TRUE(TakeQueuedSlots().empty());  // no only id yet
    role->OnlyID(5);
    // The second pass gives the same two requests: sending does not take an event off the waiting
    // map.
    for (int tick = 0; tick < 2; ++tick) {
        role->CheckMoneyChangeTime(false, 1.0f);
        EXPECT_EQ(TakeQueuedSlots(), (std::vector<std::string>{"64|1HD=77|2IX=4", "64|1HD=77|2IX=9"}));
    }
    base.m_dicExpEventWaitSyn.Clear();  // the reply removes them
    role->CheckMoneyChangeTime(false, 1.0f);
    EXPECT_TRUE(TakeQueuedSlots().empty());
}

}  // namespace
