#include "Tervalo/Account/FCMData.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"

void FCMData::FillControlHooks() {
    ControlMsgHooks::Game().initVerifyParameter = [](const std::string& text) {
        LogicCommon::Instance().InitVerifyParameter(text);
    };
}

bool FCMData::CheckYoung() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!m_bOpenFCM || !role || role->Young() != 1) return false;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableString(eEnumType_Young14), false);
    return true;
}

bool FCMData::CheckOldPlayer() {
    if (GlobleConfig::IsDebugMoney()) return true;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->OnlyID() > 0;
}
