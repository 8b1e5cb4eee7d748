/*
 * Keeps the switch of the minors' rules and answers the checks that depend on it. The two install
 * methods place lambdas in the hooks of the UI update and the control messages, so those callers
 * reach the one shared instance. The server's text sets the switch, and CheckYoung reads it
 * together with the main role.
 */
#include "Tervalo/Account/FCMData.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/ServerControlText.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"

void FCMData::InstallYoungCheck() {
    UIUpdate::Sources().checkYoung = [] { return Instance().CheckYoung(); };
}

void FCMData::FillControlHooks() {
    ControlMsgHooks::Game().initVerifyParameter = [](const std::string& text) {
        Instance().InitVerifyParameter(text);
    };
}

bool FCMData::CheckYoung() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Before a main role exists the answer is false and no box appears.
    if (!m_bOpenFCM || !role || role->Young() != 1) return false;
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm),
                                 LogicCommon::TableString(eEnumType_Young14), false);
    return true;
}

bool FCMData::CheckOldPlayer() {
    // The development switch is tested first, so it answers true even without a main role.
    if (GlobleConfig::IsDebugMoney()) return true;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->OnlyID() > 0;
}

void FCMData::InitVerifyParameter(std::string_view text) {
    ServerControlText::ForEachPair(text, [this](std::string_view name, std::string_view value) {
        // Pairs are applied in turn, so with several FCM pairs the last readable number decides.
        if (name != "FCM" || CommonDefine::m_bComCore) return;
        std::int32_t number = 0;
        if (stage::TryParseInt32(value, number)) OpenFCM(number > 0);
    });
}
