/*
 * Two server replies drive one optional gift record: the opening one fills it and copies id, start
 * time and skill type to the main role; the closing one empties it and, depending on its result,
 * the role's copy too. The read methods answer from the record, from the counter of its quest and,
 * for the countdown, from the role's start time. The reply handlers are static and fetch the
 * object through GetInstance() each time, so they keep working after a reset.
 */
#include "Tervalo/Shops/LevelRewardData.h"

#include <memory>

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_AckDeleteLevelGift.h"
#include "Tervalo/Messages/Msg_S_C_AckLevelGift.h"
#include "Tervalo/Messages/Routes/LevelRewardDataRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Shops/LevelRewardLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<LevelRewardData>& LevelRewardDataHolder() {
    // A function-local static, made on first use, so the order in which other files set up their
    // statics does not matter.
    static std::unique_ptr<LevelRewardData> holder;
    return holder;
}

std::shared_ptr<CMainRole> GiftRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

constexpr std::int32_t kOnOffer = 1;

}  // namespace

LevelRewardData& LevelRewardData::GetInstance() {
    auto& holder = LevelRewardDataHolder();
    if (!holder) {
        holder = std::make_unique<LevelRewardData>();
        ResetRegistry::Register(&LevelRewardData::ResetInstance);
    }
    return *holder;
}

void LevelRewardData::ResetInstance() { LevelRewardDataHolder().reset(); }

namespace {

// The routing table holds its owner by reference, and the data object is
// made again after a test's reset, so the table holds this forwarder.
struct GiftReplies {
    bool AckActiveLevelGift(Msg_S_C_AckLevelGift& msg) { return LevelRewardData::AckActiveLevelGift(msg); }
    bool AckDeleteLevelGift(Msg_S_C_AckDeleteLevelGift& msg) { return LevelRewardData::AckDeleteLevelGift(msg); }
};

}  // namespace

void LevelRewardData::InstallReplies() {
    // Static because it must live as long as the routing table that refers to it.
    static GiftReplies replies;
    LevelRewardDataRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

bool LevelRewardData::AckActiveLevelGift(Msg_S_C_AckLevelGift& msg) {
    if (!msg.levelGift) return false;
    GetInstance().InitGiftData(*msg.levelGift);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool LevelRewardData::AckDeleteLevelGift(Msg_S_C_AckDeleteLevelGift& msg) {
    if (msg.nResult == 0 || msg.nResult == 3) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // The role's gift id is the guard: ClearGiftData(true) zeroes it, so a repeated 0 or 3
        // clears nothing and shows no second tip.
        if (role && role->GetActiveGiftID() > 0) {
            GetInstance().ClearGiftData(true);
            if (msg.nResult == 3) worldnet::Tip(eEnumType_LevelRewardTimeOut);
        }
    } else if (msg.nResult == 16) {
        worldnet::Tip(eEnumType_NoFullInBagByLvReward);
        // With false the role keeps its id, start time and skill type, so a later 0 or 3 still
        // passes the id check above.
        GetInstance().ClearGiftData(false);
    }
    // This only hides: a screen that is already closed stays closed, and results not handled above
    // close it as well.
    if (LevelRewardLogic* gift = LevelRewardLogic::GetInstance()) gift->ShowLevelReward(false);
    return true;
}

void LevelRewardData::InitGiftData(const S_LevelGiftInfo& info) {
    // Made once and then refilled. ClearGiftData empties the record without resetting the
    // optional, so readers have to test the ids and not just whether a record exists.
    if (!m_levelGift) m_levelGift.emplace();
    m_levelGift->SetServerData(info);
    if (const std::shared_ptr<CMainRole> role = GiftRole()) {
        role->SetActiveGiftID(info.nID);
        role->SetLevelGiftTime(info.lStartTime);
        role->SetActiveGiftSkillType(info.nSkillType);
    }
}

void LevelRewardData::ClearGiftData(bool bSuccAdd) {
    if (m_levelGift) m_levelGift->Clear();
    if (bSuccAdd) {
        if (const std::shared_ptr<CMainRole> role = GiftRole()) {
            role->SetActiveGiftID(0);
            role->SetLevelGiftTime(0);
            role->SetActiveGiftSkillType(0);
        }
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

bool LevelRewardData::IsActiveLevelGift() const {
    if (!m_levelGift || m_levelGift->m_nQuestID <= 0) return false;
    return GameQuestMgr::GetInstance().GetQuestCount(m_levelGift->m_nQuestID) == kOnOffer;
}

bool LevelRewardData::IsDoneLevelGift() const {
    // Not the plain opposite of IsActiveLevelGift(): without a record or a quest id both answer
    // false. With a quest id, counter 1 gives false here, and 0 or 2 gives true.
    if (!m_levelGift || m_levelGift->m_nQuestID <= 0) return false;
    return GameQuestMgr::GetInstance().GetQuestCount(m_levelGift->m_nQuestID) != kOnOffer;
}

bool LevelRewardData::IsLevelGiftID(std::int32_t nID) const {
    return m_levelGift && m_levelGift->m_nID > 0 && m_levelGift->m_nID == nID;
}

std::int32_t LevelRewardData::GetLevelGiftDiamondID() const {
    if (!m_levelGift) return 0;
    return m_levelGift->m_nDiamondID > 0 ? m_levelGift->m_nDiamondID : 0;
}

const CLevelGiftInfo::RewardMap* LevelRewardData::GetLevelGiftItem() const {
    if (!m_levelGift || m_levelGift->m_nID <= 0 || !m_levelGift->m_dicRewardItem) return nullptr;
    // The pointer leads into the record, so use it at once and do not keep it across InitGiftData
    // or ClearGiftData.
    return &*m_levelGift->m_dicRewardItem;
}

std::string LevelRewardData::GetLevelRewardTime() const {
    if (!m_levelGift || m_levelGift->m_nID < 1) return {};
    const std::shared_ptr<CMainRole> role = GiftRole();
    const std::int64_t lStart = role ? role->GetLevelGiftTime() : 0;
    if (lStart < 1 || m_levelGift->m_nNeedTime < 1) return {};
    // Start 1000 and length 3600 end at 4600; with 65 seconds to go the text is 00:01:05. The test
    // below is strict, so the end second itself still gives a text.
    const std::int64_t lEnd = outside::Add(lStart, m_levelGift->m_nNeedTime, "level gift end time");
    const CServerTime& clock = CServerTime::Instance();
    if (lEnd < clock.GetNowTime(false)) return {};
    const stage::TimeSpan left = clock.secondToDataTime(lEnd) - clock.GetServerTime();
    return stage::Format("{0:d2}:{1:d2}:{2:d2}", left.Hours(), left.Minutes(), left.Seconds());
}
