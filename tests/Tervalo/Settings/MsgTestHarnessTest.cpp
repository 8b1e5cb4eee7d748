// The developer message harness: the run's order and channels, which
// builders fill, the override rows read back from the frames with python3's
// json, identical runs, the step log alone and the advert-data test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_Send_AdsDataInfo.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Settings/CMsgTest.h"
#include "Tervalo/Settings/CMsgTestBuilders.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Utilites/ExternalTool.h"

namespace msgharnesstest {

using ::testing::StartsWith;

// Runs the message harness and the console commands that start it, then judges them by what lands
// in the two outgoing queues. SetUp gives NetworkUtility the factory that creates messages by
// number and puts fake services into MsgMgr, so a test can empty the queues and encode what it
// finds. Most checks compare a queued message's frame with the frame of a fresh message of the
// same number: equal frames mean the builder left the defaults. The state lives in singletons, so
// Reset runs both before and after a test.
class MsgTestHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset has to come first: it drops the MsgMgr instance and puts NetworkUtility and
        // DeveloperTools back to their defaults, so run later it would undo the lines below.
        Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        DeveloperTools::SetOn(true);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        DeveloperTools::ResetToDefaults();
        CMsgTest::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        CommonDefine::ResetToDefaults();
    }
    // Both queues, channel 0 then channel 1, emptied.
    static std::vector<std::shared_ptr<MsgBase>> TakeAll() {
        std::vector<std::shared_ptr<MsgBase>> out = msgtest::TakeQueued();
        auto& check = MsgMgrInstance::GetInstance().m_lstCheckMsg;
        for (std::int32_t i = 0; i < check.Count(); ++i) out.push_back(check[i]);
        // The shared pointers were copied into the result above, so clearing the list does not
        // free the messages.
        check.Clear();
        return out;
    }
    static std::vector<std::uint8_t> Frame(MsgBase& msg) {
        std::vector<std::uint8_t> frame;
        // A failed encode is recorded as a test failure, but the helper still returns what the
        // frame holds and the caller goes on comparing.
        EXPECT_TRUE(MsgCodec::Encode(msg, frame));
        return frame;
    }
    static std::vector<std::uint8_t> DefaultFrame(int number) {
        std::unique_ptr<MsgBase> fresh = NetworkUtility::CreateMsg(number);
        // A number for which the factory gives no message yields an empty frame instead of a null
        // dereference, so the comparison fails and names the number.
        return fresh ? Frame(*fresh) : std::vector<std::uint8_t>{};
    }
    static int Number(const MsgBase& msg) { return msg.m_sMsgHead.m_stMsgType; }
};

TEST_F(MsgTestHarnessTest, APlainRunQueues122RequestsInOrderWithTheStepLogOnChannelOne) {
    CMsgTest::Instance().MsgTest(false);
    const auto channel0 = msgtest::TakeQueued();
    auto& check = MsgMgrInstance::GetInstance().m_lstCheckMsg;
    // An assertion, because the next check reads element 0.
    ASSERT_EQ(check.Count(), 1);
    EXPECT_EQ(Number(*check[0]), 1632);
    std::vector<int> numbers;
    for (const auto& m : channel0) {
        numbers.push_back(Number(*m));
        EXPECT_EQ(Frame(*m), DefaultFrame(Number(*m))) << Number(*m) << " keeps its defaults";
    }
    std::vector<int> expected;
    for (int n : {2, 3, 5, 7, 8, 9}) expected.push_back(n);
    // The six low numbers and the 125 from 15 to 139 make 131; the ten skipped here (65, 68, 76 to
    // 80, 87, 137, 138) leave 121.
    for (int n = 15; n <= 139; ++n) {
        if (n == 65 || n == 68 || (n >= 76 && n <= 80) || n == 87 || n == 137 || n == 138) continue;
        expected.push_back(n);
    }
    EXPECT_EQ(numbers, expected);
    // Channel 0 holds 121 requests, and the step log 1632 on channel 1 is the one added.
    EXPECT_EQ(numbers.size() + 1, 122u);
}

TEST_F(MsgTestHarnessTest, AFilledRunFillsEveryBuilderButTheSevenThatNeverFill) {
    CMsgTest::Instance().MsgTest(true);
    std::set<int> unchanged;
    for (const auto& m : TakeAll()) {
        // Equal frames cannot tell a builder that writes nothing from one that writes the default
        // values, which is why 53 turns up in this set but not in the marked one below.
        if (Frame(*m) == DefaultFrame(Number(*m))) unchanged.insert(Number(*m));
    }
    // 53 writes its two flags false, their defaults.
    EXPECT_EQ(unchanged, (std::set<int>{52, 53, 60, 82, 83, 84, 85, 94}));
    std::set<int> marked;
    for (const MsgTestBuilder& b : MsgTestBuilders()) {
        // A builder counts as marked when it does not fill or when it runs plain, so either flag
        // in the table is enough.
        if (!b.fills || b.runPlain) marked.insert(b.number);
    }
    EXPECT_EQ(marked, (std::set<int>{52, 60, 82, 83, 84, 85, 94})) << "the harness description's marks";
}

TEST_F(MsgTestHarnessTest, TheOverrideRowsReachTheFramesAndTwoRunsAreIdentical) {
    CMsgTest::Instance().MsgTest(true);
    // The queues are emptied between the runs; otherwise the second list would hold the first
    // run's messages too.
    const auto first = TakeAll();
    CMsgTest::Instance().MsgTest(true);
    const auto second = TakeAll();
    // The loop below indexes the second list by the first one's size, so unequal sizes have to
    // stop the test here.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Frame(*first[i]), Frame(*second[i])) << i;

    // Returns a reference to a message owned by the first run's list, which lives to the end of
    // the test. A missing number throws, which the test framework reports as a failure, since
    // there is no message to refer to.
    const auto find = [&first](int number) -> MsgBase& {
        for (const auto& m : first) {
            if (Number(*m) == number) return *m;
        }
        throw std::runtime_error("no request " + std::to_string(number));
    };
    // The keys are slot names parted by spaces. The expected text is the message number followed
    // by key=value for each of them, joined with bars: an empty string leaves nothing after the
    // equals sign, and a false flag reads 0, as in the row for 53.
    struct Row {
        int number;
        const char* keys;
        const char* slots;
    };
    const Row rows[] = {
        {2, "8AN 4PD 5IP", "2|8AN=2|4PD=Qw3rTy7uIo9pA|5IP="},
        {19, "2PD", "19|2PD=1"},
        {22, "2BR", "22|2BR=[0, 0, 785, 0, 0, 0, 0, 0, 0]"},
        {37, "2SE 3DE", "37|2SE=3|3DE=0"},
        {45, "1SM 2CT 3MS 4ED", "45|1SM=1|2CT=0|3MS=[1001]|4ED=-1"},
        {53, "1DE 2UR", "53|1DE=0|2UR=0"},
        {66, "3PD", "66|3PD=Zx8cVb5nMa2S"},
        {88, "1NE 2SX 3GD", "88|1NE=Abcde|2SX=1|3GD=1"},
    };
    for (const Row& r : rows) EXPECT_EQ(msgtest::Slots(find(r.number), r.keys), r.slots) << r.number;
    // The lists of fixed length are padded with 0.
    EXPECT_THAT(msgtest::Slots(find(90), "1WE 2CD"), StartsWith("90|1WE=1|2CD=[48, 21, 0"));
    // Comparing the start is enough to show the written values and the first padding 0 after them;
    // the total length of the list is not checked here.
    EXPECT_THAT(msgtest::Slots(find(91), "1WE 2HD"), StartsWith("91|1WE=1|2HD=[1, 2, 0"));
    EXPECT_THAT(msgtest::Slots(find(93), "1TD"), StartsWith("93|1TD=[1, 2, 0"));
    EXPECT_THAT(msgtest::Slots(find(123), "1MD"), StartsWith("123|1MD=[4, 5, 0"));
}

TEST_F(MsgTestHarnessTest, TheConsoleRunsTheHarnessTheStepLogAndTheAdvertData) {
    EXPECT_TRUE(ChatCommand::CheckCommand("/steps"));
    auto& check = MsgMgrInstance::GetInstance().m_lstCheckMsg;
    ASSERT_EQ(check.Count(), 1);
    EXPECT_EQ(Number(*check[0]), 1632);
    // Started from the console, the step log carries content, so its frame must differ from that
    // of a fresh 1632.
    EXPECT_NE(Frame(*check[0]), DefaultFrame(1632));
    // Empties the queues so that the count after the next command does not include this step log.
    TakeAll();
    EXPECT_TRUE(ChatCommand::CheckCommand("/testmsg 0"));
    // The same 122 as in the plain run: 121 requests on channel 0 and the step log on channel 1.
    EXPECT_EQ(TakeAll().size(), 122u);

    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("msgharness_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string text(100, 'a');
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the harness reads it.
    std::ofstream(folder / "asa.txt", std::ios::binary) << text;
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(folder / "big.txt", std::ios::binary) << std::string(CMsgTest::kMaxAsaBytes + 1, 'b');
    DeveloperTools::SetTestAsaFile((folder / "asa.txt").string());
    // Set before the command runs, because the message takes its game name from the bundle id.
    CommonDefine::m_strBundleID = "com.tervalo.sample";
    EXPECT_TRUE(ChatCommand::CheckCommand("/testad"));
    const auto sent = TakeAll();
    ASSERT_EQ(sent.size(), 1u);
    auto* asa = dynamic_cast<Msg_C_S_Send_AdsDataInfo*>(sent[0].get());
    ASSERT_NE(asa, nullptr);
    EXPECT_EQ(asa->szGameName, CommonDefine::GetBundleID());
    EXPECT_EQ(asa->szInfo, text);
    // The frame as python3's struct packs it: the header, the 64-byte and the
    // 2048-byte text fields.
    const std::string packed = externaltool::RunCommand(
        externaltool::Python() + " -c \"import struct,sys; b=sys.argv[1].encode(); "
        "f=struct.pack('<64s2048s', b, b'a'*100); "
        "sys.stdout.write((struct.pack('<ibihhi', 17+len(f), 0, -1, 303, 0, -1)+f).hex())\" com.tervalo.sample").out;
    // The "<" format packs without padding, so the header is 4+1+4+2+2+4 = 17 bytes and the length
    // field holds 17+64+2048 = 2129. Shorter texts are filled up with zero bytes to their field's
    // width.
    EXPECT_EQ(msgtest::Hex(Frame(*sent[0])), packed);
    for (const char* name : {"none.txt", "big.txt"}) {
        // A new capture for each file, so the count of one error belongs to that file alone. A
        // missing file and an oversized one end alike: one error and nothing queued.
        stage::LogCapture log;
        DeveloperTools::SetTestAsaFile((folder / name).string());
        CMsgTest::Instance().TestAsa();
        EXPECT_TRUE(TakeAll().empty()) << name;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace msgharnesstest
