// Battle speed steps and month cards. The chosen step lives on the server
// as the value of the speed quest counter, so it survives a restart; how
// many steps are open follows from the month cards and fight-speed buffs.

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Time/CServerTime.h"

namespace {

constexpr std::int32_t kHalfSpeedFrom = 20;
constexpr std::int32_t kNormalSpeed = 10;
constexpr std::int32_t kMaxExtraSteps = 5;

std::int32_t StepWidth() { return CommonXML::Instance().m_nVIPAddFightSpeed; }
std::int32_t SpeedQuestID() { return CommonXML::Instance().m_nSpeedQuestID; }
std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

}  // namespace

std::int32_t CMainRole::GetMaxFightSpeedCnt(bool bWithBuff) const {
    const std::int32_t width = StepWidth();
    if (width == 0) return 1;
    std::int32_t speed = VPRcLogic::GetBuyFightSpeed();
    if (bWithBuff) speed += m_cMainRoleStatus->m_fBuff_FightSpeed;
    return speed / width + 1;
}

std::int32_t CMainRole::GetCurVipAddSpeed() const {
    // Cart robberies and tournament fights always run at the third step.
    if (CMonster::IsArenaFight()) return kSpecialFightSpeedStep;
    return std::max(1, GameQuestMgr::GetInstance().GetQuestCount(SpeedQuestID()));
}

std::int32_t CMainRole::GetCurFightSpeed(bool /*bFlag*/) const {
    std::int32_t speed = StepWidth() * (GetCurVipAddSpeed() - 1) + kNormalSpeed;
    // Above 20 the rest counts half, truncated: 25 gives 22, 21 gives 20.
    if (speed > kHalfSpeedFrom) speed = kHalfSpeedFrom + (speed - kHalfSpeedFrom) / 2;
    return speed;
}

std::int32_t CMainRole::GetVipAddSpeed() const {
    return std::max(0, StepWidth() * (std::min(GetCurVipAddSpeed(), kMaxExtraSteps) - 1));
}

void CMainRole::SetVipAddSpeed(std::int32_t nStep) {
    if (m_charinfo->m_baseinfo == nullptr) return;
    GameQuestMgr::GetInstance().SetQuestCount(SpeedQuestID(), nStep, true);
}

void CMainRole::TryOpeVipAddSpeed(bool bShowTips) {
    if (CMonster::IsArenaFight()) return;
    const std::int32_t nMax = GetMaxFightSpeedCnt(true);
    const std::int32_t nCur = GetCurVipAddSpeed();
    // Without a card the top step stops the cycle; a card holder wraps to 1.
    if (GetMonthCardCount() == 0 && nCur == nMax && bShowTips) {
        ShowTip(LogicCommon::TableString(eEnumType_VipAddSpeedDesc));
        return;
    }
    SetVipAddSpeed(nCur + 1 > nMax ? 1 : nCur + 1);
}

void CMainRole::CheckFightSpeedScale() {
    const std::int32_t nMax = GetMaxFightSpeedCnt(true);
    if (nMax >= GetCurVipAddSpeed()) return;
    SetVipAddSpeed(nMax);
    RoleLogicCommon::CheckTimeScale(true);
}

bool CMainRole::IsInMonthCardTime(std::int32_t nCardTimeID) const {
    const std::int64_t end = GetTime(nCardTimeID + kCardTimeSlotOffset);
    return end > 0 && Now() < end;
}

std::int32_t CMainRole::GetMonthCardCount() const {
    const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance();
    if (!table) return 0;
    std::int32_t count = 0;
    for (std::int32_t nCard = 1; nCard <= table->GetCardCount(); ++nCard) {
        const std::shared_ptr<const CDiamondPair> card = table->GetCardPair(nCard);
        if (card && IsInMonthCardTime(card->m_nCradTimeID)) ++count;
    }
    return count;
}

// Whole days truncated toward zero, a started day counting in the future:
// 2 days 3 hours left show 3, 5 hours show 1, 1.5 days past shows -1.
std::int32_t CMainRole::GetCardDays(std::int32_t nCardTimeID) const {
    return DaysUntil(GetTime(nCardTimeID + kCardTimeSlotOffset));
}
