/*
 * Builds the tournament's requests and applies its replies. A reply handler releases the request
 * lock on leaving, turns a failed result into a tip through a lookup table where there is one, and
 * otherwise stores the data in TournData before it touches a screen or asks for a redraw. That
 * order matters because the screens draw from TournData. The screens are optional: a handler still
 * updates the data when no instance exists.
 */
#include "Tervalo/Tourn/TournNet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournData.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqTournSetHeroPos.h"
#include "Tervalo/Messages/Msg_S_C_AckTournAid.h"
#include "Tervalo/Messages/Msg_S_C_AckTournChall.h"
#include "Tervalo/Messages/Msg_S_C_AckTournSetHeroPos.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournFightData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TournTeam.h"
#include "Tervalo/Messages/Routes/TournNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournHeroPosLogic.h"
#include "Tervalo/Tourn/TournamentLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Pairs a server result code with the string-table number of its tip.
struct ResultTip {
    std::int32_t nResult;
    std::int32_t nText;
};

// Handed to the tournament screen with the fight data; its one-second pass counts it down before
// the fight is entered.
constexpr std::int32_t kFightCountdownSeconds = 5;

constexpr std::array<ResultTip, 2> kDataTips{{
    {5, 1209},   // eEnumType_TournTip3
    {10, 1214},  // eEnumType_TournTip8
}};

constexpr std::array<ResultTip, 3> kAidTips{{
    {10, 1208},  // eEnumType_TournTip2
    {14, 10},    // eEnumType_notmoney
    {15, 11},    // eEnumType_notsliver
}};

constexpr std::array<ResultTip, 6> kSetHeroPosTips{{
    {2, 1210},   // eEnumType_TournTip4
    {7, 1211},   // eEnumType_TournTip5
    {9, 151},    // eEnumType_MainHeroMustFight
    {17, 290},   // eEnumType_NoFindHero
    {18, 1213},  // eEnumType_TournTip7
    {21, 1212},  // eEnumType_TournTip6
}};

constexpr std::array<ResultTip, 3> kChallTips{{
    {4, 1268},   // eEnumType_TournTip17
    {11, 1262},  // eEnumType_TournTip11
    {15, 11},    // eEnumType_notsliver
}};

// Result codes missing from the table give nOther, so each reply chooses its own fallback text, or
// 0 for silence.
template <std::size_t N>
std::int32_t Lookup(const std::array<ResultTip, N>& table, std::int32_t nResult, std::int32_t nOther) {
    const auto it = std::find_if(table.begin(), table.end(), [nResult](const ResultTip& r) { return r.nResult == nResult; });
    return it != table.end() ? it->nText : nOther;
}

// Only asks UIUpdate for a redraw; the new data must be stored before this call.
void Refresh() { UIUpdate::Instance().NeedUpdateUI(true); }

// Releases the request lock when the handler leaves, on every path.
struct LockRelease {
    LockRelease() = default;
    LockRelease(const LockRelease&) = delete;
    LockRelease& operator=(const LockRelease&) = delete;
    // Running in the destructor covers the early returns for failed results as well; without it a
    // refused request would leave the lock held.
    ~LockRelease() { LogicCommonNet::IsLock(false); }
};

TournamentLogic* Screen() { return TournamentLogic::GetInstance(); }

}  // namespace

TournNet& TournNet::Instance() {
    static TournNet instance;
    return instance;
}

void TournNet::ReqTournData(bool bJoin) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqTournData>();
    // Without a message object nothing is sent and the caller is not told.
    if (!msg) return;
    msg->bJoin = bJoin;
    worldnet::Send(std::move(msg));
}

void TournNet::ReqTournOpe(std::int32_t eOpeType, std::int64_t lTargetDBID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqTournOpe>();
    if (!msg) return;
    msg->nOpeType = eOpeType;
    // Clears the target for every other operation, so a stray id from a caller does not reach the
    // server.
    msg->nTargetDBID = eOpeType == eTOT_Chall ? lTargetDBID : 0;
    worldnet::Send(std::move(msg));
}

void TournNet::ReqTournSetHeroPos(std::int64_t lHeroOnlyID, std::int32_t nPos, bool bCancel) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqTournSetHeroPos>();
    if (!msg) return;
    msg->lOnlyID = lHeroOnlyID;
    msg->nPosIndex = nPos;
    msg->bCancle = bCancel;
    worldnet::Send(std::move(msg));
}

void TournNet::ShowTip(std::int32_t nText) {
    if (nText == 0) return;
    // The text is looked up first because a number without text would otherwise raise an empty
    // tip.
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

std::int32_t TournNet::TournDataTip(std::int32_t nResult) {
    // Result 5 gives 1209 and 10 gives 1214; any other failure, such as 7, gives the relogin text.
    // Zero is success and gives no tip.
    return nResult == 0 ? 0 : Lookup(kDataTips, nResult, eEnumType_DataError_ReLogin);
}

std::int32_t TournNet::TournAidTip(std::int32_t nResult) {
    return nResult == 0 ? 0 : Lookup(kAidTips, nResult, eEnumType_TournTip1);
}

std::int32_t TournNet::TournSetHeroPosTip(std::int32_t nResult) {
    return nResult == 0 ? 0 : Lookup(kSetHeroPosTips, nResult, eEnumType_TournTip1);
}

std::int32_t TournNet::TournChallTip(std::int32_t nResult, std::int32_t nOpe) {
    // Codes 29 and 33 are worded by the operation that failed: looking at the list gives the same
    // tip for both, while other operations get a separate tip for each. They are tested before the
    // table because it knows nothing of the operation.
    if (nResult == 29) return nOpe == eTOT_LookChallLst ? eEnumType_TournTip12 : eEnumType_TournTip10;
    if (nResult == 33) return nOpe == eTOT_LookChallLst ? eEnumType_TournTip12 : eEnumType_TournTip13;
    // The fallback is 0 here, so an unlisted failure passes without a tip, unlike in the other
    // three lookups.
    return nResult == 0 ? 0 : Lookup(kChallTips, nResult, 0);
}

bool TournNet::ProcessMsg(Msg_S_C_Ack_TournData& msg) {
    LockRelease release;
    if (msg.nResult != 0) {
        ShowTip(TournDataTip(msg.nResult));
        return true;
    }
    TournData& data = TournData::Instance();
    // A body without the player's base record carries no record: the
    // previous one stays.
    if (msg.sData.sDataBase) data.SetMyData(std::make_shared<STournDataServer>(msg.sData));
    // Replaced on every successful reply, even when the player's own record above was left as it
    // was.
    data.SetTopOneData(std::make_shared<STournMemberInfo>(msg.sTopOne));
    Refresh();
    return true;
}

bool TournNet::ProcessMsg(Msg_S_C_AckTournAid& msg) {
    LockRelease release;
    if (msg.nResult != 0) {
        ShowTip(TournAidTip(msg.nResult));
        return true;
    }
    Refresh();
    return true;
}

bool TournNet::ProcessMsg(Msg_S_C_AckTournSetHeroPos& msg) {
    LockRelease release;
    if (msg.nResult != 0) {
        ShowTip(TournSetHeroPosTip(msg.nResult));
        return true;
    }
    // A reply without a formation passes null. The data is set before the formation screen is
    // cleared and redrawn, so that the redraw shows the new places.
    TournData::Instance().SetAllHeroPos(msg.sHero ? &*msg.sHero : nullptr);
    if (TournHeroPosLogic* screen = TournHeroPosLogic::GetInstance()) screen->Clear();
    Refresh();
    return true;
}

bool TournNet::ProcessMsg(Msg_S_C_Ack_TournTeam& msg) {
    LockRelease release;
    // A failed team reply gives no tip and leaves both the lists and the current view unchanged.
    if (msg.nResult != 0) return true;
    // The member list counts only when strJ2 is present; otherwise null is passed on in its place.
    TournData::Instance().SetTeamList(msg.strJ2 ? &msg.lstMember : nullptr);
    // Entering the tournament redraws the game view at once, so the team list has to be stored
    // already. This reply, not the button press, is what switches the view.
    if (TournamentLogic* screen = Screen()) screen->SetEnterTourn(true);
    Refresh();
    return true;
}

bool TournNet::ProcessMsg(Msg_S_C_Ack_TournFightData& msg) {
    LockRelease release;
    // Compared unsigned: only 0 and 1 are accepted.
    if (static_cast<std::uint32_t>(msg.nResult) > 1u) return true;
    // Kept only by the tournament screen on show in its tournament state.
    TournamentLogic* screen = Screen();
    // In any other state the fight data is dropped, and no countdown starts for it.
    if (screen != nullptr && screen->IsShow() && screen->IsEnterTourn())
        screen->AckFightData(msg.sData, msg.bBeFight, msg.nDstDBID, kFightCountdownSeconds);
    Refresh();
    return true;
}

bool TournNet::ProcessMsg(Msg_S_C_AckTournChall& msg) {
    LockRelease release;
    if (msg.nResult != 0) {
        ShowTip(TournChallTip(msg.nResult, msg.nOpe));
        return true;
    }
    // Only these two operations bring a challenge list. The others need nothing more than the lock
    // released.
    if (msg.nOpe == eTOT_LookChallLst || msg.nOpe == eTOT_Chall) {
        TournData::Instance().SetChallList(msg.strJ4 ? &msg.lstChallLst : nullptr);
        // Opening the panel redraws the screen, which is why the list is stored first and no
        // separate refresh is requested here.
        if (TournamentLogic* screen = Screen()) screen->ShowChallList(true);
    }
    return true;
}

// The routes are bound to the single instance, which lives until the program ends.
void TournNet::InstallReplies() { TournNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }
