// The settings screen's switches and the screens it opens: the two sound
// switches, account binding, the record number's page, the gift codes, the
// guardian agreements and the server list.

#include <cstdint>
#include <string>
#include <string_view>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/CheckToggle.h"
#include "Tervalo/Account/AgreementLogic.h"
#include "Tervalo/Account/BindAccountLogic.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/Shops/ExchangeLogic.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/WebAddress.h"

namespace {

constexpr int kPlatformIOS = 1;  // PLT_IOS, the iOS store build

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

bool Checked(stage::SceneNode* obj) {
    const stage::CheckToggle* toggle = obj ? obj->GetComponent<stage::CheckToggle>() : nullptr;
    return toggle != nullptr && toggle->Value();
}

}  // namespace

// A checked toggle means that sound is off; the role keeps the switch.
void SystemSettingLogic::Button_MusicOnCheckBoxChecked(stage::SceneNode* obj) {
    const bool bOff = Checked(obj);
    SoundManager::GetInstance().IsCloseBgMusic(bOff);
    if (const std::shared_ptr<CMainRole> role = Role()) role->SetCharAttr(eCharAttr_CloseBGSound, bOff ? 1 : 0);
}

void SystemSettingLogic::Button_SoundOnCheckBoxChecked(stage::SceneNode* obj) {
    const bool bOff = Checked(obj);
    SoundManager::GetInstance().IsCloseSoundEffect(bOff);
    if (const std::shared_ptr<CMainRole> role = Role()) role->SetCharAttr(eCharAttr_CloseSoundEffect, bOff ? 1 : 0);
}

void SystemSettingLogic::Button_BindAccountOnButtonClick(stage::SceneNode* /*obj*/) {
    const std::shared_ptr<CMainRole> role = Role();
    if (role == nullptr || !role->IsOpenBindAcc()) return;
    if (BindAccountLogic* bind = BindAccountLogic::GetInstance()) {
        bind->Show(role->IsBindAccount() ? eOpeBT_ChangePassword : eOpeBT_BindAcc);
    }
}

// Only an absolute http or https address, and only where a browser is the
// player's own (Android) or on a development desktop; anything else is
// logged by its scheme alone.
void SystemSettingLogic::Button_RecordNumberOnButtonClick(stage::SceneNode* /*obj*/) {
    const std::string& url = CommonXML::Instance().m_strRecordNum_Url;
    if (url.empty()) return;
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    if (app.Platform() != stage::PlatformKind::Android && !app.IsEditor()) return;
    if (!WebAddress::IsAccepted(url)) {
        const std::size_t colon = url.find(':');
        DebugCustom::LogWarning("SystemSetting: the record page's address is not http or https (scheme \"" +
                                (colon == std::string::npos ? std::string() : url.substr(0, colon)) + "\")");
        return;
    }
    app.OpenURL(url);
}

bool SystemSettingLogic::CanShowCDKey() {
    const std::shared_ptr<CMainRole> role = Role();
    return role != nullptr && role->IsOpenCDKeyReward() && MsgMgrInstance::PlatForm != kPlatformIOS &&
           stage::AppInfo::GetInstance().Device().model.find("iPhone") == std::string::npos;
}

void SystemSettingLogic::Button_CDKeyOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!CanShowCDKey()) return;
    if (ExchangeLogic* exchange = ExchangeLogic::GetInstance()) exchange->ShowCDKey();
}

void SystemSettingLogic::Button_GuardAgreeLook1OnButtonClick(stage::SceneNode* obj) {
    if (AgreementLogic* agreement = AgreementLogic::GetInstance()) agreement->Button_GuardAgreeLook1OnButtonClick(obj);
}

void SystemSettingLogic::Button_GuardAgreeLook2OnButtonClick(stage::SceneNode* obj) {
    if (AgreementLogic* agreement = AgreementLogic::GetInstance()) agreement->Button_GuardAgreeLook2OnButtonClick(obj);
}

void SystemSettingLogic::Button_SelServerOnButtonClick(stage::SceneNode* /*obj*/) {
    if (SelectServerLogic* servers = SelectServerLogic::GetInstance()) servers->ShowServerList(true, true);
}
