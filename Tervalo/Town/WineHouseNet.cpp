/*
 * Sends the two tavern requests and turns their replies into roster changes. A request goes out
 * only when LockedRequest hands back a message, and each path through the reply handlers ends by
 * releasing that lock. A refresh reply is decoded completely before the roster is touched, so the
 * tavern's heroes are replaced together or not at all. Refused results end in tip texts, and a
 * refused recruitment is also reported to the roster.
 */
#include "Tervalo/Town/WineHouseNet.h"

#include <memory>
#include <span>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_S_C_AckTryHeroRecruit.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUpdateHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryHeroRecruit.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUpdateHero.h"
#include "Tervalo/Messages/Msg_S_C_AckTryHeroRecruitEx.h"
#include "Tervalo/Messages/Routes/WineHouseNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// 34 is compared only in the refresh reply; 8, 14 and 15 only in the two recruit replies.
constexpr std::int32_t kResultNoMoney = 34;
constexpr std::int32_t kResultHeroMax = 8;
constexpr std::int32_t kResultNoSilver = 14;
constexpr std::int32_t kResultNoGold = 15;

void ShowTip(std::int32_t nText) {
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// A full roster (8) shows no tip here. 14 and 15 share the money text, and any other code, 34
// included, falls through to the re-login text.
void ShowRecruitTip(std::int32_t nResult) {
    if (nResult == kResultHeroMax) return;
    ShowTip(nResult == kResultNoSilver || nResult == kResultNoGold ? eEnumType_NoMoneyOrSilver
                                                                    : eEnumType_DataError_ReLogin);
}

}  // namespace

WineHouseNet& WineHouseNet::Instance() {
    static WineHouseNet instance;
    return instance;
}

bool WineHouseNet::ReqTryUpdateHero(bool bMoney) {
    // An empty result means no message may go out now; false tells the caller that nothing was
    // sent.
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqTryUpdateHero>();
    if (!msg) return false;
    msg->m_bMoney = bMoney;
    worldnet::Send(std::move(msg));
    return true;
}

bool WineHouseNet::ReqTryHeroRecruit(std::int32_t nIndex) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqTryHeroRecruit>();
    if (!msg) return false;
    msg->m_nIndex = nIndex;
    worldnet::Send(std::move(msg));
    return true;
}

std::optional<std::vector<S_Hero>> WineHouseNet::ReadShopHeroes(const MSG_S_C_AckTryUpdateHero& msg) {
    const std::vector<std::uint8_t>& data = msg.sData.m_nDataInfo;
    const std::span<const std::uint8_t> bytes(data);
    std::vector<S_Hero> heroes;
    heroes.reserve(kHeroCount);
    std::size_t offset = 0;
    std::int64_t unpacked = 0;
    // Records lie back to back, so each offset is the sum of the lengths before it: lengths 100,
    // 120, 90 and 110 start at 0, 100, 220 and 310 and end at 420, which must equal nComLength
    // below.
    for (std::int32_t i = 0; i < kHeroCount; ++i) {
        const std::int32_t length = msg.vDataIndex[static_cast<std::size_t>(i)];
        // This check keeps offset at or below bytes.size() for the next round, so the unsigned
        // subtraction cannot wrap.
        if (length < 0 || static_cast<std::size_t>(length) > bytes.size() - offset) {
            DebugCustom::LogError("AckTryUpdateHero: hero record " + std::to_string(i) + " has length " +
                                  std::to_string(length) + " with " + std::to_string(bytes.size() - offset) +
                                  " bytes left");
            return std::nullopt;
        }
        const std::span<const std::uint8_t> record = bytes.subspan(offset, static_cast<std::size_t>(length));
        const std::optional<std::vector<std::uint8_t>> text = CompressedBlock::GetServerUnCompress(record, 0);
        if (!text) return std::nullopt;
        std::optional<S_Hero> hero = CompressedBlock::ParseRecord<S_Hero>(*text, "S_Hero");
        if (!hero) return std::nullopt;
        heroes.push_back(std::move(*hero));
        offset += static_cast<std::size_t>(length);
        unpacked += static_cast<std::int64_t>(text->size());
    }
    // Catches what the per-record checks cannot: bytes left over after the fourth record, or
    // records that unpack to a different total than announced.
    if (static_cast<std::int64_t>(offset) != msg.sData.nComLength || unpacked != msg.sData.nDataLength) {
        DebugCustom::LogError("AckTryUpdateHero: the hero records take " + std::to_string(offset) + " of " +
                              std::to_string(msg.sData.nComLength) + " bytes and unpack to " +
                              std::to_string(unpacked) + " of " + std::to_string(msg.sData.nDataLength));
        return std::nullopt;
    }
    return heroes;
}

bool WineHouseNet::ProcessMsg(MSG_S_C_AckTryUpdateHero& msg) {
    if (msg.m_nResult != 0) {
        ShowTip(msg.m_nResult == kResultNoMoney ? eEnumType_NoMoneyOrSilver : eEnumType_DataError_ReLogin);
        LogicCommonNet::IsLock(false);
        return true;
    }
    // Without a main role the reply is dropped before decoding, and only the lock is released.
    if (!GamePlayerMgr::GetInstance().GetMaster()) {
        LogicCommonNet::IsLock(false);
        return true;
    }
    std::optional<std::vector<S_Hero>> heroes = ReadShopHeroes(msg);
    if (!heroes) {
        // Dropped whole: the tavern keeps its heroes, and the lock is free at
        // once rather than after its safety release.
        DebugCustom::Log("AckTryUpdateHero dropped: the tavern keeps its heroes");
        LogicCommonNet::IsLock(false);
        return true;
    }
    // The roster takes the new heroes before the town is asked to check the wine house.
    GameHeroMgr::GetInstance().SetShopRandHero(*heroes);
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->CheckUpdateWineHouse();
    LogicCommonNet::IsLock(false);
    return true;
}

// A success changes nothing in the roster here; the recruitment is completed by the other recruit
// reply, which carries the slot index and the new hero's only id.
bool WineHouseNet::ProcessMsg(MSG_S_C_AckTryHeroRecruit& msg) {
    if (msg.m_nResult != 0) {
        ShowRecruitTip(msg.m_nResult);
        GameHeroMgr::GetInstance().RecruitRefused();
    }
    LogicCommonNet::IsLock(false);
    return true;
}

bool WineHouseNet::ProcessMsg(Msg_S_C_AckTryHeroRecruitEx& msg) {
    if (msg.nResult != 0) {
        ShowRecruitTip(msg.nResult);
        GameHeroMgr::GetInstance().RecruitRefused();
    } else {
        // Index and only id both come from the reply, so no slot has to be remembered between
        // request and answer.
        GameHeroMgr::GetInstance().AckRecruitHero(msg.nIndex, msg.lOnlyID);
    }
    LogicCommonNet::IsLock(false);
    return true;
}

// The handlers are bound to the one static instance, which lives until the program ends.
void WineHouseNet::InstallReplies() { WineHouseNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }
