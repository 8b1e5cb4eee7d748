/*
 * Carries the traffic of the human-verification puzzles between the message router and the two
 * puzzle screens. A reply enters through its ProcessMsg overload and goes on to a private handler,
 * which turns the message fields into calls on the picture box or the sound box; a box without an
 * instance is skipped. Requests go the other way: a message is created, filled from the arguments
 * and queued on MsgMgr. Install has to run before the routes can deliver here, and ResetInstance
 * undoes it.
 */
#include "Tervalo/Verify/VerifyBoxNet.h"

#include <memory>
#include <utility>

#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_Req_VCode_LookTips.h"
#include "Tervalo/Messages/Msg_C_S_Send_Action.h"
#include "Tervalo/Messages/Msg_C_S_VCodeResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VCodeResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VCode_LookTips.h"
#include "Tervalo/Messages/Msg_S_C_GetVCodeAssist.h"
#include "Tervalo/Messages/Msg_S_C_ShowVCode.h"
#include "Tervalo/Messages/Routes/VerifyBoxNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "Tervalo/Verify/VerifyBoxLogic.h"
#include "Tervalo/Verify/VerifySoundBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Any other type goes to the picture puzzle. The sound box sends a constant of its own with the
// same value as nType, so the two have to stay equal.
constexpr int kSoundPuzzleType = 2;

// A local static is built on first use, so it does not depend on the start-up order of other
// globals. The reference lets Instance fill the holder and ResetInstance empty it.
std::unique_ptr<VerifyBoxNet>& Holder() {
    static std::unique_ptr<VerifyBoxNet> holder;
    return holder;
}

// Takes the message over, so its fields must be set before the call.
template <class M>
void Queue(std::unique_ptr<M> msg) {
    if (msg) MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

}  // namespace

VerifyBoxNet& VerifyBoxNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<VerifyBoxNet>();
        ResetRegistry::Register(&VerifyBoxNet::ResetInstance);
    }
    return *holder;
}

void VerifyBoxNet::ResetInstance() {
    // Register was handed a reference to this object, so the routes come out before the object is
    // destroyed.
    VerifyBoxNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

// Instance() makes the object if there is none. After ResetInstance the routes are back only once
// Install has run again.
void VerifyBoxNet::Install() { VerifyBoxNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool VerifyBoxNet::ProcessMsg(Msg_S_C_ShowVCode& msg) {
    AckVerifyCode(msg);
    return true;
}

bool VerifyBoxNet::ProcessMsg(Msg_S_C_Ack_VCodeResult& msg) {
    AckVCodeResult(msg);
    return true;
}

bool VerifyBoxNet::ProcessMsg(Msg_S_C_Ack_VCode_LookTips& msg) {
    AckVCodeLookTipsResult(msg);
    return true;
}

bool VerifyBoxNet::ProcessMsg(Msg_S_C_GetVCodeAssist& msg) {
    OnMsgGetVCodeAssist(msg);
    return true;
}

void VerifyBoxNet::AckVerifyCode(const Msg_S_C_ShowVCode& msg) {
    if (msg.nShowVCodeType == kSoundPuzzleType) {
        AckSoundCode(msg);
        return;
    }
    VerifyBoxLogic* box = VerifyBoxLogic::GetInstance();
    if (box == nullptr) return;
    // Points into the message and so holds only during this call. Without sData the path is null,
    // and as the second list is null too, no puzzle opens.
    const std::vector<std::int32_t>* path = msg.sData ? &msg.sData->vResult : nullptr;
    const std::int32_t side = msg.sData ? msg.sData->nRows : 0;
    // Milliseconds to seconds; the cast comes before the division to keep the fraction, so 150
    // gives 0.15.
    box->ShowVerfityBox(msg.szTitle.Value(), msg.szText.Value(), path, nullptr, msg.nPlayCnt, side, 1,
                        static_cast<float>(msg.nBlinkTime) / 1000.0f);
    box->AckRePlay(false, msg.bShowBtn, msg.n64EndTime);
}

void VerifyBoxNet::AckSoundCode(const Msg_S_C_ShowVCode& msg) {
    VerifySoundBoxLogic* box = VerifySoundBoxLogic::GetInstance();
    if (box == nullptr) return;
    const std::vector<std::string> titles = stage::Split(msg.szTitle.Value(), GlobleConfig::SplitSymbol_Part());
    // The one title field carries both headings, sound first and shake second; a part that is
    // absent becomes an empty string.
    const std::string sound = titles.empty() ? std::string() : titles[0];
    const std::string shake = titles.size() > 1 ? titles[1] : std::string();
    box->ShowVersifySoundBox(msg.sSCodeData ? &*msg.sSCodeData : nullptr, msg.szText.Value(), sound, shake,
                             msg.bCanSelShock);
    // Has to follow the opening call, which clears the start and input flags set here. With bCan
    // false no signal plays until the player asks for it.
    box->AckRePlay(false, msg.bShowBtn, msg.n64EndTime, true);
}

void VerifyBoxNet::AckVCodeResult(const Msg_S_C_Ack_VCodeResult& msg) {
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(msg.bSucc ? eEnumType_VCodeSucc : eEnumType_VCodeFail),
                  nullptr, 0);
    }
    // The verdict names no puzzle type, so both boxes are told to close, after a failure as after
    // a success.
    if (VerifyBoxLogic* puzzle = VerifyBoxLogic::GetInstance()) puzzle->CloseVerfityBox();
    if (VerifySoundBoxLogic* sound = VerifySoundBoxLogic::GetInstance()) sound->CloseVerfityBox();
}

void VerifyBoxNet::AckVCodeLookTipsResult(const Msg_S_C_Ack_VCode_LookTips& msg) {
    if (msg.nType == kSoundPuzzleType) {
        if (VerifySoundBoxLogic* box = VerifySoundBoxLogic::GetInstance())
            box->AckRePlay(msg.bCanLook, msg.bShowButton, msg.n64EndTime, false);
        return;
    }
    if (VerifyBoxLogic* box = VerifyBoxLogic::GetInstance()) box->AckRePlay(msg.bCanLook, msg.bShowButton, msg.n64EndTime);
}

void VerifyBoxNet::OnMsgGetVCodeAssist(const Msg_S_C_GetVCodeAssist& /*msg*/) {
    // The request's content is not read; the answer is the platform's yes or no, sent as 1 or 0 in
    // the first value.
    SendActiveLog(2, HostSlot<IVerifyPlatform>::Get().GetActiveInfo() ? 1 : 0, 0, 0, 0, 0, 0);
}

void VerifyBoxNet::ReqVerifyCode(const std::vector<std::int32_t>* lstResult, std::int32_t nType, bool bUseShake) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_VCodeResult>(Msg_C_S_VCodeResult::kMsgType);
    if (!msg) return;
    // The list is copied, so the caller keeps its own; a null list leaves the message's list as it
    // was created.
    if (lstResult != nullptr) msg->lstResult = *lstResult;
    msg->nType = nType;
    msg->bUseShock = bUseShake;
    Queue(std::move(msg));
}

void VerifyBoxNet::ReqVCodeLookTips(bool bStart, std::int32_t nType, std::int32_t nIndex) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_VCode_LookTips>(Msg_C_S_Req_VCode_LookTips::kMsgType);
    if (!msg) return;
    msg->bStart = bStart;
    msg->nType = nType;
    msg->nIndex = nIndex;
    Queue(std::move(msg));
}

void VerifyBoxNet::SendActiveLog(std::int32_t nType, std::int32_t nValue1, std::int32_t nValue2, std::int32_t nValue3,
                                 std::int32_t nValue4, std::int32_t nValue5, std::int32_t nValue6) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Send_Action>(Msg_C_S_Send_Action::kMsgType);
    if (!msg) return;
    msg->nActiveType = nType;
    msg->nValue1 = nValue1;
    msg->nValue2 = nValue2;
    msg->nValue3 = nValue3;
    msg->nValue4 = nValue4;
    msg->nValue5 = nValue5;
    msg->nValue6 = nValue6;
    Queue(std::move(msg));
}
