/*
 * Feature requests share one static lock: IsLock(true) starts its countdown and notes whether the
 * connection was up, and a reply's IsLock(false), the countdown in Update or ConnectionLost ends
 * it. A lock that ran out leaves its request number behind for UnansweredLockedRequest. The
 * waiting screen is tied to a check function that Update asks again on each pass. GameError and
 * NotLoginTips stop the game through LogicCommon::m_bNotGame and fill their box with the answers
 * the login has put into Stop(). The advert and side-bar requests here go straight to the message
 * manager without taking the lock.
 */
#include "Tervalo/Network/LogicCommonNet.h"

#include <algorithm>
#include <utility>

#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Messages/Msg_C_S_AdvertiseMoney.h"
#include "Tervalo/Messages/Msg_C_S_ReqAdsDaysReward.h"
#include "Tervalo/Messages/Msg_C_S_ReqSideBarReward.h"
#include "Tervalo/Messages/Routes/LogicCommonNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Utilites/Crypto/CMD5DLL.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SideBarReward.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/ServerWatch.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

using worldnet::Tip;

namespace {

std::unique_ptr<LogicCommonNet>& Holder() {
    static std::unique_ptr<LogicCommonNet> instance;
    return instance;
}

// Kept apart from the LogicCommonNet object, so the login can fill its answers before Instance()
// is ever called.
LogicCommonNet::StopAnswers& StopSlot() {
    static LogicCommonNet::StopAnswers answers;
    return answers;
}

// The bulletin's group number; null without the bulletin screen.
stage::NullableString GroupNumber() {
    const BullLogic* bull = BullLogic::GetInstance();
    return bull ? stage::NullableString(bull->GroupNumber()) : stage::NullableString(nullptr);
}

std::string TmpAccount() {
    // An unfilled answer reads as no account, and GameError then leaves out its ID line.
    const auto& account = StopSlot().tmpAccount;
    return account ? account() : std::string();
}

void CancelLoginTimer() {
    if (const auto& cancel = StopSlot().cancelLoginTimer) cancel();
}

// The message box with the single confirm button, no callback, in the mode
// whose button leaves the box shown.
void ShowStopBox(const std::string& strText) {
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), strText, true);
}

LogicCommonNet::WorldAnswers& WorldSlot() {
    static LogicCommonNet::WorldAnswers answers;
    return answers;
}

}  // namespace

LogicCommonNet& LogicCommonNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<LogicCommonNet>();
        ResetRegistry::Register(&LogicCommonNet::ResetInstance);
    }
    return *holder;
}

void LogicCommonNet::ResetInstance() {
    // Dropping the object does not touch the static members, so each one is put back by hand. The
    // waiting check is cleared directly, without HideWaiting, so no screen is switched here.
    Holder().reset();
    StopSlot() = StopAnswers{};
    m_bIsLock = false;
    m_bLockOnConnection = false;
    m_fLockTime = 0.0f;
    m_nRanOutRequest = 0;
    m_waitingWhile = nullptr;
    WorldSlot() = WorldAnswers{};
}

bool LogicCommonNet::HasMainRole() { return GameState::HasMainRole(); }

LogicCommonNet::StopAnswers& LogicCommonNet::Stop() {
    // The slot can be filled without the object ever being made, so the reset is registered here
    // as well as in Instance().
    ResetRegistry::Register(&LogicCommonNet::ResetInstance);
    return StopSlot();
}

LogicCommonNet::WorldAnswers& LogicCommonNet::World() {
    ResetRegistry::Register(&LogicCommonNet::ResetInstance);
    return WorldSlot();
}

void LogicCommonNet::IsLock(bool bValue) {
    m_bIsLock = bValue;
    // A reply (or a screen) released it: no request of a run-out lock waits.
    m_nRanOutRequest = 0;
    // A release leaves the countdown and the connection flag as they are: both are read only while
    // the lock is held, and taking it sets them afresh.
    if (!bValue) return;
    ResetRegistry::Register(&LogicCommonNet::ResetInstance);
    // A lock taken while offline must not be ended by the closed connection, as its request may
    // still be waiting to connect; it then ends by a release or by its countdown.
    m_bLockOnConnection = NetworkUtility::IsConnected(0);
    m_fLockTime = kLockSeconds;
    MsgMgr::GetInstance().AwaitRequest();
    // The locked request waits for its reply.
    ServerWatch::Waiting(MsgMgr::NowMilliseconds());
}

void LogicCommonNet::Update(float /*fTime*/, float fElsp) {
    // Tested before the countdown, so a lost connection ends the wait at once instead of after the
    // remaining seconds. Once the game is stopped this branch is skipped, and the stop box is not
    // followed by a connection tip.
    if (m_bIsLock && m_bLockOnConnection && !LogicCommon::m_bNotGame && NetworkUtility::IsClosed(0)) {
        ConnectionLost();
        return;
    }
    // Asked even when the lock is free, because a caller's check may wait on something else. With
    // the default check, a lock that runs out further down has its screen hidden on the next
    // Update.
    if (m_waitingWhile && !m_waitingWhile()) HideWaiting();
    if (!m_bIsLock) return;
    // With frames of 0.5 s the time goes 2.0, 1.5, 1.0, 0.5, 0.0 and the fourth frame frees the
    // lock. A single frame of 3 s gives -1, which is set back to 0 below.
    if (m_fLockTime > 0.0f) m_fLockTime -= fElsp;
    if (m_fLockTime <= 0.0f) {
        m_fLockTime = 0.0f;
        m_bIsLock = false;
        // Nothing released the lock: its request is still unanswered.
        m_nRanOutRequest = std::max(MsgMgr::GetInstance().AwaitedRequest(), 1);
    }
}

void LogicCommonNet::ConnectionLost() {
    const int nRequest = std::max(MsgMgr::GetInstance().AwaitedRequest(), 1);
    DebugCustom::LogWarning("LogicCommonNet: the game connection closed while request " + std::to_string(nRequest) +
                            " waited for its reply; the wait ends");
    // With the lock free, the next Update cannot come here again, so the loss is logged and shown
    // once.
    m_bIsLock = false;
    m_bLockOnConnection = false;
    m_fLockTime = 0.0f;
    // Its answer cannot come: the request is no longer awaited.
    m_nRanOutRequest = 0;
    HideWaiting();
    Tip(eEnumType_NoNetConnected);
}

void LogicCommonNet::ShowWaitingWhile(WaitCheck stillWaits) {
    // The lambda captures nothing and reads the static lock, which lets it convert to the plain
    // function pointer WaitCheck.
    if (stillWaits == nullptr) stillWaits = [] { return m_bIsLock; };
    // If the wait is already over, the screen is not put up just to be taken down by the next
    // Update.
    if (!stillWaits()) return;
    ResetRegistry::Register(&LogicCommonNet::ResetInstance);
    m_waitingWhile = stillWaits;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, true);
}

void LogicCommonNet::HideWaiting() {
    // Without a stored check this class did not put the waiting screen up, so it leaves the
    // screen's visibility alone.
    if (!m_waitingWhile) return;
    m_waitingWhile = nullptr;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, false);
}

int LogicCommonNet::UnansweredLockedRequest() {
    // While the lock is held the number is asked for afresh; the stored one counts only after a
    // run-out.
    if (m_bIsLock) return std::max(MsgMgr::GetInstance().AwaitedRequest(), 1);
    return m_nRanOutRequest;
}

void LogicCommonNet::GameError(bool bMsg) {
    DebugCustom::LogError("LogicCommonNet.GameError: the game is stopped");
    // The message manager and the request cache send nothing from then on.
    LogicCommon::m_bNotGame = true;
    // The stop above holds with or without a role; only the box, and the timer's cancelling with
    // it, depends on one.
    if (!HasMainRole()) return;

    std::string text = TableText::Format(eEnumType_GameDataError1, LogicCommon::TableString(eEnumType_GameDataError1),
                                       GroupNumber());
    const std::string account = TmpAccount();
    if (!account.empty()) text += "\nID:" + account;
    if (bMsg) CancelLoginTimer();
    ShowStopBox(text);
}

void LogicCommonNet::NotLoginTips(const std::string& strErrMsg, std::int64_t nClearTime) {
    // Handed over before anything is stopped here, so the log names only the game-data error.
    if (strErrMsg.empty()) {
        GameError(true);
        return;
    }
    DebugCustom::LogError("LogicCommonNet.NotLoginTips: the login was refused; the game is stopped");
    LogicCommon::m_bNotGame = true;
    // Comes before the role check, so the login timer ends even when no box can be shown.
    CancelLoginTimer();
    if (!HasMainRole()) return;

    const std::string clearTime = CServerTime::Instance().DayToDataTime(nClearTime, true);
    const std::string text = TableText::Format(eEnumType_NotLoginErrMsg,
                                             LogicCommon::TableString(eEnumType_NotLoginErrMsg), TmpAccount(),
                                             clearTime, strErrMsg);
    ShowStopBox(text);
}

void LogicCommonNet::ReqSideBarReward() {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqSideBarReward>(Msg_C_S_ReqSideBarReward::kMsgType);
    if (msg) MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

bool LogicCommonNet::OnMsgAckSideBarReward(Msg_S_C_Ack_SideBarReward& msg) {
    IsLock(false);
    int nTip = 0;
    // Results other than 0, 4 and 8 show nothing; nTip stays 0, which stands for no tip.
    if (msg.nResult == 0) UIUpdate::Instance().NeedUpdateUI(true);
    else if (msg.nResult == 8) nTip = eEnumType_NoDaysToGetReward;
    else if (msg.nResult == 4) nTip = eEnumType_Pack_NoEnoughtCount;
    if (nTip != 0) Tip(nTip);
    return true;
}

void LogicCommonNet::ReqAdvertiseMoney(std::int32_t eType) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_AdvertiseMoney>(Msg_C_S_AdvertiseMoney::kMsgType);
    if (!msg) return;
    msg->nAdvType = eType;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

void LogicCommonNet::ReqAdsDaysReward(std::int32_t nFreeAdsCount) {
    const std::int32_t quest = CommonXML::Instance().m_nAdsDaysQuestID;
    // Tested before the count, so with no quest set even a taken reward gives no tip. With quest
    // 12, a count of 1 shows the tip and a count of 0 sends the request.
    if (quest < 1) return;
    if (nFreeAdsCount > 0) {
        Tip(eEnumType_NoDaysToGetReward);
        return;
    }
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqAdsDaysReward>(Msg_C_S_ReqAdsDaysReward::kMsgType);
    if (!msg) return;
    msg->nQuestID = quest;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

void LogicCommonNet::InstallReplies() {
    LogicCommonNetRoutes::RegisterProcessMsg(JasonMsgRouter::Instance().Handlers(), Instance());
}

// Reached through the ProcessMsg template, which the compiler picks only when no plain overload
// fits the reply as well. Adding an overload for a reply class in the header is enough to take it
// away from here.
bool LogicCommonNet::NotHandled(const MsgBase& msg) {
    DebugCustom::LogWarning("LogicCommonNet: reply " + std::to_string(msg.m_sMsgHead.m_stMsgType) +
                            " is not handled in this build");
    return false;
}

// ---- blobs

std::optional<std::vector<std::uint8_t>> LogicCommonNet::GetServerUnCompress(std::span<const std::uint8_t> bytes,
                                                                             int nLength) {
    return CompressedBlock::GetServerUnCompress(bytes, nLength);
}

std::optional<std::vector<std::uint8_t>> LogicCommonNet::GetServerCompress(std::span<const std::uint8_t> bytes) {
    std::optional<std::vector<std::uint8_t>> buff = CMD5DLL::Compress(bytes, CompressedBlock::kMaxOutput);
    // The failure is logged and still returned as an empty optional, so callers must test the
    // result before using it.
    if (!buff) DebugCustom::LogError("GetServerCompress buff == null");
    return buff;
}
