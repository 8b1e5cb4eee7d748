// The character transfer at login, end to end: the frames of 1002 and 2120
// that char_transfer.py builds with json, zlib and struct, gathered, read and
// applied to the main role's CharInfo.

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo_Qovu.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/RoleDataTransfer.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/CClientData.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/SBaseDataInfo.h"
#include "Tervalo/Records/SCharInfo.h"
#include "Utilites/Net/TransferSettings.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/PlayerData/CharInfoTestSupport.h"

#include <algorithm>

namespace {

using stage::LogCapture;
using stage::LogLevel;

// Fixture that drives RoleDataTransfer::Receive with decoded frames and then inspects both ends:
// the receive buffer in data and the CharInfo in live. Both last for a whole test, so frames sent
// by separate Send calls meet the state the earlier ones left. That lets a test stop partway
// through a transfer, apply two halves in turn, or retry after a refusal.
class RoleDataTransferTest : public CharInfoTest {
protected:
    void SetUp() override {
        // The base fixture goes first here and last in TearDown, so the CharInfo never exists
        // outside the span the base has prepared.
        CharInfoTest::SetUp();
        live = std::make_unique<CharInfo>();
    }
    void TearDown() override {
        live.reset();
        // The cap is reached through static functions, so a value set by one test would carry over
        // into the next without this reset.
        TransferSettings::ResetToDefaults();
        CharInfoTest::TearDown();
    }

    // Each frame of the transfer in turn; what each Receive returned.
    template <class M>
    std::vector<bool> Send(const std::string& name, std::vector<std::size_t> order = {}) {
        // An empty order means every frame once, in sequence; an explicit one can drop or reorder
        // frames, and an index past the end throws from at(). A false result covers both a
        // transfer still waiting for chunks and a refused one, so tests that must tell them apart
        // call Receive directly.
        const auto frames = Transfer("frames " + name);
        if (order.empty()) {
            for (std::size_t k = 0; k < frames.size(); ++k) order.push_back(k);
        }
        std::vector<bool> results;
        for (std::size_t k : order) {
            auto msg = msgtest::DecodeAs<M>(frames.at(k));
            EXPECT_TRUE(msg) << name << " frame " << k;
            // A frame that fails to decode adds no entry, so the returned vector comes out shorter
            // and the caller's comparison fails as well.
            if (msg) results.push_back(RoleDataTransfer::Receive(data, *msg, live.get()) == RoleDataTransfer::Result::Applied);
        }
        return results;
    }

    CharInfo& Live() { return *live; }

    // The main role's record the transfer fills; null stands for no main role.
    std::unique_ptr<CharInfo> live;
    CClientData data;
};

TEST_F(RoleDataTransferTest, TheWholeCharacterIsGatheredReadAndApplied) {
    LogCapture log;
    // Three chunks make up this transfer: the first two are only stored, and the third completes
    // it and triggers the apply.
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>("whole"), (std::vector<bool>{false, false, true}));
    // An index of -1 with an empty buffer is the idle state, from which a new transfer can start.
    EXPECT_EQ(data.m_nIndex, -1);
    EXPECT_TRUE(data.byServerData.empty());
    const CharInfo& info = Live();
    // The checks from here on touch the base, master, other, item, hero and war-of-fog parts in
    // turn, so a part left out of the apply shows up.
    EXPECT_EQ(info.m_baseinfo->m_strIDFA, "idfa-0001");
    EXPECT_EQ(info.m_baseinfo->m_vecPos.x, 1.5f);
    EXPECT_EQ(info.m_baseinfo->m_vecPos.y, 2.5f);
    EXPECT_EQ(info.m_baseinfo->m_vecPos.z, -3.0f);
    EXPECT_EQ(info.m_masterinfo->GetEnterBuildID(), 31);
    EXPECT_EQ(info.m_otherinfo->m_Data_Quest[2], 7);
    EXPECT_EQ(info.m_iteminfo->m_lstTakeRestoreItem, (std::array<std::int32_t, 2>{3, 4}));
    EXPECT_EQ(info.m_heroinfo->m_lstHero.size(), 4u);
    EXPECT_TRUE(info.m_waroffoginfo->IsUnLock(5));
    // Neither the role's password field nor the text's ever reaches the log.
    for (const char* secret : {"secret pass", "hunter2"}) {
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(secret), std::string::npos) << secret;
    }
}

TEST_F(RoleDataTransferTest, ChunksOutOfOrderNeverComplete) {
    LogCapture quiet;
    // Chunk 2 arrives while chunk 1 is still missing. Sending chunk 1 afterwards does not repair
    // the sequence, even though all three have then been delivered.
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>("whole", {0, 2, 1}), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(data.IsComplete());
    EXPECT_EQ(Live().m_baseinfo->m_strIDFA, "");
}

TEST_F(RoleDataTransferTest, EachHalfAppliesItsOwnBlocks) {
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo_Qovu>("first"), (std::vector<bool>{true}));
    EXPECT_EQ(Live().m_baseinfo->m_strIDFA, "idfa-0001");
    EXPECT_EQ(Live().m_masterinfo->GetEnterBuildID(), 31);
    EXPECT_EQ(Live().m_otherinfo->m_Data_Quest[0], 5);
    // Hero and war-of-fog data travel in the second half, so they must still be at their initial
    // values here.
    EXPECT_TRUE(Live().m_heroinfo->m_lstHero.empty());
    EXPECT_FALSE(Live().m_waroffoginfo->IsUnLock(5));

    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo_Qovu>("second"), (std::vector<bool>{true}));
    EXPECT_EQ(Live().m_heroinfo->m_lstHero.size(), 4u);
    EXPECT_EQ(Live().m_iteminfo->m_lstTakeRestoreItem[1], 4);
    EXPECT_TRUE(Live().m_waroffoginfo->IsUnLock(5));
    // The second half must leave the first half's parts alone: the build ID stays 31 rather than
    // being reset.
    EXPECT_EQ(Live().m_masterinfo->GetEnterBuildID(), 31);
}

TEST_F(RoleDataTransferTest, AHalfOfAnotherNumberIsRefusedAndEmptiesTheBuffer) {
    // Leaves a transfer unfinished with index 0, so that the later return to -1 proves the refusal
    // discarded stored data.
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>("whole", {0}), (std::vector<bool>{false}));
    EXPECT_EQ(data.m_nIndex, 0);
    auto msg = msgtest::DecodeAs<Msg_S_C_Ack_CharInfo_Qovu>(Transfer("frames first").at(0));
    ASSERT_TRUE(msg);
    // Only the number is altered, after a successful decode, so the refusal can come from nothing
    // else in the frame.
    msg->nDataType = 2;
    LogCapture log;
    EXPECT_EQ(RoleDataTransfer::Receive(data, *msg, live.get()), RoleDataTransfer::Result::Refused);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "numbered 2"));
    EXPECT_EQ(data.m_nIndex, -1);
    EXPECT_TRUE(data.byServerData.empty());
}

TEST_F(RoleDataTransferTest, TheHookSeesTheReadRecordBeforeItIsApplied) {
    std::vector<std::string> seen;
    // Records the incoming base value and the live one side by side, which shows whether the hook
    // ran before or after the apply.
    const RoleDataTransfer::BeforeApply before = [&](const SBaseDataInfo* base) {
        seen.push_back(base ? base->strIDFA.Value() + "/" + Live().m_baseinfo->m_strIDFA : "none");
    };
    for (const char* name : {"first", "second"}) {
        auto msg = msgtest::DecodeAs<Msg_S_C_Ack_CharInfo_Qovu>(Transfer(std::string("frames ") + name).at(0));
        ASSERT_TRUE(msg);
        EXPECT_EQ(RoleDataTransfer::Receive(data, *msg, live.get(), before), RoleDataTransfer::Result::Applied);
    }
    LogCapture quiet;
    auto broken = msgtest::DecodeAs<Msg_S_C_Ack_CharInfo>(Transfer("frames not_zlib").at(0));
    ASSERT_TRUE(broken);
    EXPECT_EQ(RoleDataTransfer::Receive(data, *broken, live.get(), before), RoleDataTransfer::Result::Refused);
    // Nothing follows the slash in the first entry because the live record was still blank when
    // the hook ran. The second half has no base part, so its hook receives null and adds "none".
    // The broken transfer adds no third entry: the hook is not reached when unpacking fails.
    EXPECT_EQ(seen, (std::vector<std::string>{"idfa-0001/", "none"}));
}

TEST_F(RoleDataTransferTest, ATextWithoutTheMasterPartAppliesAnEmptyOne) {
    // Starting from 31 makes the later 0 a result of the apply and not merely the initial value.
    Live().m_masterinfo->SetEnterBuildID(31);
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>("no_master"), (std::vector<bool>{true}));
    EXPECT_EQ(Live().m_masterinfo->GetEnterBuildID(), 0);
    EXPECT_EQ(Live().m_baseinfo->m_strIDFA, "idfa-0001");
}

TEST_F(RoleDataTransferTest, ARecordWithoutItsBasePartIsRefusedAndTheStoredDataKept) {
    // Values unlike the defaults, so that a partial apply or a clearing of the live record would
    // be noticed.
    Live().m_baseinfo->m_strAccountName = "kept";
    Live().m_baseinfo->SetOnlyID(1001);
    Live().m_masterinfo->SetEnterBuildID(7);
    int hooked = 0;
    const RoleDataTransfer::BeforeApply before = [&](const SBaseDataInfo*) { ++hooked; };
    for (const char* name : {"no_base", "first_no_base"}) {
        LogCapture log;
        // The two names need different message types, hence the branch; both routes must refuse a
        // missing base part in the same way.
        const bool half = std::string(name) == "first_no_base";
        const auto frame = Transfer(std::string("frames ") + name).at(0);
        RoleDataTransfer::Result result;
        if (half) {
            auto msg = msgtest::DecodeAs<Msg_S_C_Ack_CharInfo_Qovu>(frame);
            ASSERT_TRUE(msg);
            result = RoleDataTransfer::Receive(data, *msg, live.get(), before);
        } else {
            auto msg = msgtest::DecodeAs<Msg_S_C_Ack_CharInfo>(frame);
            ASSERT_TRUE(msg);
            result = RoleDataTransfer::Receive(data, *msg, live.get(), before);
        }
        EXPECT_EQ(result, RoleDataTransfer::Result::Refused) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "carries no base part")) << name;
        EXPECT_TRUE(data.byServerData.empty()) << name;
    }
    // The refusal comes before the hook, unlike a missing master part, which is applied as an
    // empty one.
    EXPECT_EQ(hooked, 0) << "nothing of the local data is cleared for it";
    EXPECT_EQ(Live().m_baseinfo->m_strAccountName, "kept");
    EXPECT_EQ(Live().m_baseinfo->GetOnlyID(), 1001);
    EXPECT_EQ(Live().m_masterinfo->GetEnterBuildID(), 7);
    EXPECT_TRUE(Live().m_heroinfo->m_lstHero.empty());
}

TEST_F(RoleDataTransferTest, AFailedUnpackOrParseIsLoggedAppliesNothingAndClearsTheBuffer) {
    for (const char* name : {"not_zlib", "not_json"}) {
        // A new capture on each pass, so an error logged for the first name cannot satisfy the
        // count for the second.
        LogCapture log;
        EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>(name), (std::vector<bool>{false})) << name;
        EXPECT_GE(log.Count(LogLevel::Error), 1u) << name;
        EXPECT_EQ(data.m_nIndex, -1) << name;
        EXPECT_TRUE(data.byServerData.empty()) << name;
        EXPECT_EQ(Live().m_baseinfo->m_strIDFA, "") << name;
    }
}

TEST_F(RoleDataTransferTest, TheAnnouncedTotalObeysTheSetting) {
    EXPECT_EQ(TransferSettings::MaxTotal(), 4194304);
    // This cap and the one set further down differ by one and pin the boundary: the same transfer
    // is refused at 121233 and accepted at 121234.
    ASSERT_TRUE(TransferSettings::SetMaxTotal(121233));
    LogCapture log;
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>("whole"), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    // Capacity is checked rather than size, because a buffer reserved and then cleared would also
    // be empty. Zero shows that no memory was set aside for the refused total.
    EXPECT_EQ(data.byServerData.capacity(), 0u);
    EXPECT_EQ(Live().m_baseinfo->m_strIDFA, "");

    ASSERT_TRUE(TransferSettings::SetMaxTotal(121234));
    // Runs on the same buffer as the refused attempt, so it also shows that a refusal does not
    // block a later transfer.
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo>("whole"), (std::vector<bool>{false, false, true}));
}

TEST_F(RoleDataTransferTest, WithoutTheMainRoleNothingIsAppliedAndTheBufferIsCleared) {
    // Puts the fixture in the state without a main role: Receive now gets a null CharInfo.
    live.reset();
    LogCapture log;
    // This single frame is a complete half that applies when a role exists, so the missing role
    // alone makes the result false.
    EXPECT_EQ(Send<Msg_S_C_Ack_CharInfo_Qovu>("first"), (std::vector<bool>{false}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no character"));
    EXPECT_EQ(data.m_nIndex, -1);
}

TEST(TransferSettingsTest, TheCapComesFromTheConfigurationAndRefusesWhatItCannotUse) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t cap;
    };
    // An absent key counts as success and keeps the default of 4194304. Zero, negative and
    // non-numeric texts report failure, and they keep the default too.
    const Case cases[] = {{"100000", true, 100000}, {"0", false, 4194304}, {"-5", false, 4194304},
                          {"lots", false, 4194304}, {nullptr, true, 4194304}};
    LogCapture quiet;
    for (const Case& c : cases) {
        // Without this, the 100000 accepted in the first row would still be in force when the "0"
        // row expects the default.
        TransferSettings::ResetToDefaults();
        std::map<std::string, std::string, std::less<>> values;
        if (c.text != nullptr) values[std::string(TransferSettings::kConfigMaxTotal)] = c.text;
        EXPECT_EQ(TransferSettings::SetFromConfig(values), c.ok) << (c.text ? c.text : "absent");
        EXPECT_EQ(TransferSettings::MaxTotal(), c.cap) << (c.text ? c.text : "absent");
    }
    // This test does not use the fixture, so it has to restore the shared cap itself.
    TransferSettings::ResetToDefaults();
}

}  // namespace
