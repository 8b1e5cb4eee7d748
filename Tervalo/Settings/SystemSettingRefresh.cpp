// The settings screen's show and refresh: the default visibility, the full
// refresh from the main role and its daily counters, and the record number.

#include <algorithm>
#include <cstdint>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

// Local x of the advert box while the main advert button is shown too; alone, the box sits at 0.
constexpr float kAdvBoxBesideX = 140.0f;

void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Changes x only; y and z are read back first so the layout's own values survive.
void MoveX(stage::SceneNode* node, float x) {
    if (node == nullptr) return;
    stage::Vector3 at = node->GetPlacement().LocalPosition();
    at.x = x;
    node->GetPlacement().SetLocalPosition(at);
}

void SetToggle(stage::CheckToggle* toggle, bool bValue) {
    if (toggle != nullptr) toggle->Set(bValue, false);
}

}  // namespace

// Hiding stops after the base class. The record number is filled here and not in Refeash, so a
// dirty pass does not renew it.
void SystemSettingLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    Refeash();
    InitRecordNumber();
}

// Sets the state Refeash builds on: main advert hidden, box visible at x 0, both account buttons
// hidden. Refeash calls it first and then turns on what the role allows, so a default changed here
// also changes the result wherever Refeash leaves a widget alone, for instance when there is no
// main role.
void SystemSettingLogic::InitShow() {
    const SystemSettingUI* view = View();
    if (view == nullptr) return;
    using W = WidgetNodes;
    Show(W::NodeOf(view->GetButton_AdvertiseObject()), false);
    stage::SceneNode* box = W::NodeOf(view->GetButton_AdvBoxObject());
    MoveX(box, 0.0f);
    Show(box, true);
    Show(W::NodeOf(view->GetButton_CDKeyObject()), CanShowCDKey());
    SetLabel(view->GetLabel_VersionObject(), stage::AppInfo::GetInstance().Version());
    Show(W::NodeOf(view->GetButton_BindAccountObject()), false);
    Show(W::NodeOf(view->GetButton_ChangePassObject()), false);
}

// Safe to repeat, as each pass starts again from InitShow's defaults. Without a view nothing
// happens; without a main role the toggles are unchecked, the advert texts stay as they were and
// the role's block further down is skipped.
void SystemSettingLogic::Refeash() {
    const SystemSettingUI* view = View();
    if (view == nullptr) return;
    using W = WidgetNodes;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    GameTaskCountMgr& counters = GameTaskCountMgr::GetInstance();
    const CommonXML& xml = CommonXML::Instance();
    InitShow();
    UpdateCDTime();

    const BullLogic* bull = BullLogic::GetInstance();
    const std::string group = bull ? bull->GroupNumber() : std::string();
    // The label is emptied, not hidden, in either core mode or when there is no group number.
    if (CommonDefine::m_bComCore || CommonDefine::m_bComCoreEx || group.empty()) {
        SetLabel(view->GetLabelObject(), std::string());
    } else {
        SetLabel(view->GetLabelObject(), TableText::Format(eEnumType_JoinQQGroup,
                                                           LogicCommon::TableString(eEnumType_JoinQQGroup), group));
    }
    // A checked toggle means the sound is off, so a nonzero attribute checks it.
    SetToggle(view->GetButton_MusicObject(), role != nullptr && role->GetCharAttr(eCharAttr_CloseBGSound) != 0);
    SetToggle(view->GetButton_SoundObject(), role != nullptr && role->GetCharAttr(eCharAttr_CloseSoundEffect) != 0);

    const bool bFree = role != nullptr && role->GetFreeAdsDays() > 0;
    const std::int32_t nUsed = counters.GetTaskCount(eResetTaskID_FreeAds);
    const bool bOpen = role != nullptr && role->IsOpenAds();
    // The texts are written when adverts are open for the role, or when it has free days left and
    // today's free use is not yet spent. Otherwise the labels keep their last text.
    if ((nUsed < 1 && bFree) || bOpen) {
        SetLabel(view->GetLabel_BtnTitleObject(),
                 TableText::Format(eEnumType_ViewAds, LogicCommon::TableString(eEnumType_ViewAds),
                                   AdsInfoData->TotalRewardSilver));
        // The count is what remains and never shows below zero: with a total of 50, 12 views give
        // 38 and 53 views give 0.
        const std::int32_t left = AdsInfoData->TotalRewardCount - counters.GetTaskCount(eResetTaskID_View);
        SetLabel(view->GetLabel_CntObject(), std::to_string(std::max(left, 0)));
    }
    std::string boxTitle;
    // An item number below 1, or one without a table row, leaves the title empty, and the label is
    // then cleared.
    if (xml.m_nAdsBoxNeedItemID >= 1) {
        if (auto pair = logicrows::ItemPair(xml.m_nAdsBoxNeedItemID)) {
            boxTitle = TableText::Format(eEnumType_NeedAdsBox, LogicCommon::TableString(eEnumType_NeedAdsBox),
                                         pair->strName());
        }
    }
    SetLabel(view->GetLabel_BoxBtnTitleObject(), boxTitle);
    const std::int32_t boxesLeft = xml.m_nAdsBoxMaxCount - counters.GetTaskCount(eResetTaskID_AdsBox);
    SetLabel(view->GetLabel_BoxCntObject(), std::to_string(std::max(boxesLeft, 0)));

    if (role != nullptr) {
        stage::SceneNode* id = W::NodeOf(view->GetLabel_DeviceIDObject());
        // The account name is written only while its label is switched on; a hidden label is not
        // filled in advance.
        if (id != nullptr && id->ActiveSelf()) SetLabel(view->GetLabel_DeviceIDObject(), role->AccountName());
        const bool bBinding = role->IsOpenBindAcc();
        // With binding closed, both buttons stay hidden from InitShow and the download button
        // appears in their place. With it open, the two are decided separately: the bind button by
        // the account being unbound, the password button by its counter being above 0.
        if (bBinding) {
            Show(W::NodeOf(view->GetButton_BindAccountObject()), !role->IsBindAccount());
            Show(W::NodeOf(view->GetButton_ChangePassObject()), counters.GetTaskCount(eResetTaskID_ResetPassword) > 0);
        }
        Show(W::NodeOf(view->GetButton_DownloadfileObject()), !bBinding);
        const LoginLogic* login = LoginLogic::GetInstance();
        // The button shows unless a login controller exists and reports a TapTap login; no
        // controller counts as showing it.
        Show(W::NodeOf(view->GetButton_DelAccountObject()), !(login != nullptr && login->TapTapLogin));
        stage::SceneNode* advert = W::NodeOf(view->GetButton_AdvertiseObject());
        // InitShow has just hidden the main button, so normally this is entered only when bOpen is
        // true. The box then makes room at 140 if the free use is unspent (nUsed 0) and stays at 0
        // once nUsed reaches 1.
        if (advert != nullptr && advert->ActiveSelf() != bOpen) {
            Show(advert, bOpen);
            MoveX(W::NodeOf(view->GetButton_AdvBoxObject()), nUsed < 1 && (bFree || bOpen) ? kAdvBoxBesideX : 0.0f);
        }
    }
    UpdateCDTime();
}

// An empty configured text hides the button and also blanks the label, so no earlier number
// remains.
void SystemSettingLogic::InitRecordNumber() {
    const SystemSettingUI* view = View();
    if (view == nullptr) return;
    const std::string& text = CommonXML::Instance().m_strRecordNum_App;
    Show(WidgetNodes::NodeOf(view->GetButton_RecordNumberObject()), !text.empty());
    SetLabel(view->GetLabel_RecordNumberObject(), text);
}
