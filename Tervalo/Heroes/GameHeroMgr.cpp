#include "Tervalo/Heroes/GameHeroMgr.h"

#include "Stage/runtime/DateTime.h"
#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Records/SAttrProInfo.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Time/CServerTime.h"

namespace {
constexpr int eEnumType_Young2 = 605;
constexpr int eEnumType_Young13 = 929;
}  // namespace

void GameHeroMgr::AddOnlineToday(float fDTime) {
    AccountRoleHost& role = AccountRoleHost::Host();
    if (!role.HasMainRole() || !role.HasTaskCountMgr()) return;
    const std::int64_t lOnline = role.GetTime(CServerTime::eRT_OnlineToday);
    // The dropped fraction is not carried over: the count runs a little behind.
    const std::int64_t lNext = lOnline + static_cast<std::int64_t>(fDTime);
    if (role.Young() != 1 || !FCMData::Instance().OpenFCM()) {
        role.SetTime(CServerTime::eRT_OnlineToday, lNext, false);
        return;
    }
    const int nHour = stage::DateTime::Now().Hour();
    if (lOnline <= kMaxOnlineSeconds && nHour >= kFirstPlayHour && nHour <= kLastPlayHour) {
        role.SetTime(CServerTime::eRT_OnlineToday, lNext, false);
        return;
    }
    CServerTime::Instance().m_bIsProtect = true;
    const int nText = lOnline > kMaxOnlineSeconds ? eEnumType_Young13 : eEnumType_Young2;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(LogicCommon::eEnumType_WarmAlarm),
                                 LogicCommon::TableString(nText), true);
}

std::int32_t GameHeroMgr::RandAttrValue(const SAttrProInfo* pInfo, bool bRand) {
    if (pInfo == nullptr) return 0;
    if (!bRand || pInfo->nMin == pInfo->nMax) return pInfo->nMin;
    return UnManagedHelper::rand(pInfo->nMin, pInfo->nMax + 1);
}
