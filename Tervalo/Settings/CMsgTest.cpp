/*
 * Sends protocol requests on demand for the developer console. MsgTest and TM_ComCore_Steps walk
 * the same builder table and differ only in the rows they pick, while TestAsa fills its one
 * message itself from a file. The object is made on first use and dropped by ResetInstance.
 */
#include "Tervalo/Settings/CMsgTest.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Tervalo/Messages/Msg_C_S_ComCore_StepsEx1.h"
#include "Tervalo/Messages/Msg_C_S_Send_AdsDataInfo.h"
#include "Tervalo/Settings/CMsgTestBuilders.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace msgtestrun {
namespace {

std::unique_ptr<CMsgTest>& Slot() {
    static std::unique_ptr<CMsgTest> instance;
    return instance;
}

}  // namespace
}  // namespace msgtestrun

CMsgTest& CMsgTest::Instance() {
    if (!msgtestrun::Slot()) {
        msgtestrun::Slot() = std::make_unique<CMsgTest>();
        // Runs again for each new instance, so one made after a reset is registered too.
        ResetRegistry::Register(&CMsgTest::ResetInstance);
    }
    return *msgtestrun::Slot();
}

void CMsgTest::ResetInstance() { msgtestrun::Slot().reset(); }

void CMsgTest::MsgTest(bool bRand) {
    for (const MsgTestBuilder& b : MsgTestBuilders()) {
        if (b.inRun) b.build(b.runPlain ? false : bRand);
    }
}

void CMsgTest::TM_ComCore_Steps(bool bRand) {
    for (const MsgTestBuilder& b : MsgTestBuilders()) {
        // Picks by request number rather than place, so moving rows in the table does not change
        // what is sent.
        if (b.number == Msg_C_S_ComCore_StepsEx1::kMsgType) b.build(bRand);
    }
}

void CMsgTest::TestAsa() {
    const std::string& path = DeveloperTools::TestAsaFile();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DebugCustom::LogError("CMsgTest: cannot read the advert-data file " + path + "; nothing is sent");
        return;
    }
    std::string text;
    char buffer[4096];
    // The last short read fails but still leaves bytes in the buffer; testing gcount keeps that
    // tail.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Exactly 2048 bytes pass, 2049 are refused before any message is made.
        if (text.size() > kMaxAsaBytes) {
            DebugCustom::LogError("CMsgTest: the advert-data file " + path + " is larger than " +
                                  std::to_string(kMaxAsaBytes) + " bytes; nothing is sent");
            return;
        }
    }
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Send_AdsDataInfo>(Msg_C_S_Send_AdsDataInfo::kMsgType);
    if (!msg) return;
    msg->szGameName = CommonDefine::GetBundleID();
    msg->szInfo = text;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}
