#include "Tervalo/Account/FCMData.h"

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"

bool FCMData::CheckYoung() const {
    AccountRoleHost& role = AccountRoleHost::Host();
    if (!m_bOpenFCM || !role.HasMainRole() || role.Young() != 1) return false;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableString(eEnumType_Young14), false);
    return true;
}

bool FCMData::CheckOldPlayer() {
    if (GlobleConfig::IsDebugMoney()) return true;
    AccountRoleHost& role = AccountRoleHost::Host();
    return role.HasMainRole() && role.OnlyID() > 0;
}
