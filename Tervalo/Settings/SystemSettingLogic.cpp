/*
 * Builds the settings controller, wires its screen and turns the server's advert messages into the
 * state the advert buttons work from. The constructor allocates that state and takes the message
 * routes; InitLogic later attaches the view, so replies can arrive before there is a screen. Each
 * ProcessMsg hands its message to a handler that mostly stores figures or raises a flag, and the
 * strategy updates act on them afterwards. A play message goes further, through OnAdvertise, where
 * the rotation chooses a network from the last play's type and time.
 */
#include "Tervalo/Settings/SystemSettingLogic.h"

#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsUserInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_OnAdsPlayEnd.h"
#include "Tervalo/Messages/Msg_S_C_Ack_OnServerShowRedPoint.h"
#include "Tervalo/Messages/Msg_S_C_Ads_ParameterEx.h"
#include "Tervalo/Messages/Msg_S_C_Ads_Play.h"
#include "Tervalo/Messages/Msg_S_C_Ads_Play1.h"
#include "Tervalo/Messages/Msg_S_C_Adv_Init.h"
#include "Tervalo/Messages/Msg_S_C_Adv_Reward.h"
#include "Tervalo/Messages/Msg_S_C_Send_AdsDataInfo.h"
#include "Tervalo/Messages/Routes/SystemSettingAdsDataRoutes.h"
#include "Tervalo/Messages/Routes/SystemSettingLogicRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// Rows of two separate tables in the screen updater, one for redraws and one for the clock, so the
// two numbers are independent. InitLogic fills exactly these rows.
constexpr std::size_t kRedrawRow = 13;
constexpr std::size_t kClockRow = 4;

const char* AdsTypeName(ADSType type) {
    switch (type) {
        case ADSType_RewardedVideo:
            return "ADSType_RewardedVideo";
        case ADSType_ByteDance:
            return "ADSType_ByteDance";
        case ADSType_TX:
            return "ADSType_TX";
        case ADSType_UNKNOWN:
            return "ADSType_UNKNOWN";
    }
    // Reached by numbers outside the enumeration, which AdsTypeOf lets through; without it such a
    // value would leave the function with no result.
    return "ADSType_UNKNOWN";
}

// Any number the server sends, kept as the value it is.
ADSType AdsTypeOf(std::int32_t n) { return static_cast<ADSType>(n); }

}  // namespace

// All five advert objects exist from here on, which is why the advert methods dereference them
// without a test. The view, by contrast, comes only with InitData.
SystemSettingLogic::SystemSettingLogic()
    : Logic(eUI_SystemSetting),
      AdsInfoData(std::make_unique<AdsInfo>()),
      m_pAdsInfoDataEx(std::make_unique<AdsInfoEx>()),
      AdsStrategyConfigV2(std::make_unique<AdsStrategyConfig>()),
      AdsPlayerInfo(std::make_unique<AdsUserInfo>()),
      CurAdsStrategyData(std::make_unique<AdsStrategyData>()) {
    // One controller takes the routes; a second one (a test's) leaves them.
    m_bRoutesRegistered = SystemSettingLogicRoutes::Register(JasonMsgRouter::Instance().Handlers(), *this);
}

SystemSettingLogic::~SystemSettingLogic() {
    // Only the controller that took the routes gives them back. Without the flag, destroying a
    // second one would cut the first off from its messages.
    if (m_bRoutesRegistered) SystemSettingLogicRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
}

float SystemSettingLogic::GameClock() { return stage::FrameClock::GetInstance().Time(); }

void SystemSettingLogic::InitLogic(const std::string& strRootName) {
    // The base comes first, since InitData at the end starts from the root object.
    Logic::InitLogic(strRootName);
    // The screen updater's rows of this screen: the dirty pass's full
    // refresh and the once-a-second advert-box cool-down.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        // The table hands over a plain Logic pointer, so the cast checks that the row really
        // belongs to this screen; another logic is ignored.
        if (auto* screen = dynamic_cast<SystemSettingLogic*>(logic)) screen->Refeash();
    });
    UIUpdate::Instance().SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<SystemSettingLogic*>(logic)) screen->UpDateTime();
    });
    InitData();
}

void SystemSettingLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    // Without a root or a view nothing is wired and the controller keeps running. Methods that use
    // the view therefore test for it.
    if (root == nullptr) return;
    m_SystemSettingUI = stage::ComponentRef<SystemSettingUI>(SystemSettingUI::Attach(*root));
    const SystemSettingUI* view = m_SystemSettingUI.Get();
    if (view == nullptr) return;
    using W = WidgetNodes;
    // Adapts a member function to the click callback. The callback keeps a plain pointer to this
    // controller, which must outlive the registered buttons.
    auto on = [this](void (SystemSettingLogic::*handler)(stage::SceneNode*)) {
        return [this, handler](stage::SceneNode* o) { (this->*handler)(o); };
    };
    auto hide = [](stage::SceneNode* node) {
        if (node != nullptr) node->SetActive(false);
    };
    // Registers one button at a time. Only the close button names another press slot; the rest
    // take the default.
    auto wire = [this](stage::SceneNode* node, UIMessageManager::UIMsgClickNotify click,
                       PressSlot press = PressSlot::OnBtnPress) { RegisterButtons({{node, std::move(click), press}}); };
    // In the screen's order; help, gift codes and the server list are hidden
    // right after their wiring.
    wire(W::NodeOf(view->GetButton_CloseObject()), on(&SystemSettingLogic::Button_CloseOnButtonClick),
         PressSlot::OnBtnCloseWindowPress);
    wire(W::NodeOf(view->GetButton_AdvertiseObject()), on(&SystemSettingLogic::Button_AdvertiseOnButtonClick));
    wire(W::NodeOf(view->GetButton_MusicObject()), on(&SystemSettingLogic::Button_MusicOnCheckBoxChecked));
    wire(W::NodeOf(view->GetButton_SoundObject()), on(&SystemSettingLogic::Button_SoundOnCheckBoxChecked));
    wire(W::NodeOf(view->GetButton_CopyIDObject()), on(&SystemSettingLogic::Button_CopyIDOnButtonClick));
    wire(W::NodeOf(view->GetButton_BindAccountObject()), on(&SystemSettingLogic::Button_BindAccountOnButtonClick));
    wire(W::NodeOf(view->GetButton_ChangePassObject()), on(&SystemSettingLogic::Button_ChangePassOnButtonClick));
    wire(W::NodeOf(view->GetButton_DelAccountObject()), on(&SystemSettingLogic::Button_DelAccountOnButtonClick));
    wire(W::NodeOf(view->GetButton_AdvBoxObject()), on(&SystemSettingLogic::Button_AdvBoxOnButtonClick));
    wire(W::NodeOf(view->GetButton_HelpObject()), on(&SystemSettingLogic::Button_HelpOnButtonClick));
    hide(W::NodeOf(view->GetButton_HelpObject()));
    wire(W::NodeOf(view->GetButton_RecordNumberObject()), on(&SystemSettingLogic::Button_RecordNumberOnButtonClick));
    wire(W::NodeOf(view->GetButton_CDKeyObject()), on(&SystemSettingLogic::Button_CDKeyOnButtonClick));
    hide(W::NodeOf(view->GetButton_CDKeyObject()));
    wire(W::NodeOf(view->GetButton_GuardAgreeLook1Object()),
         on(&SystemSettingLogic::Button_GuardAgreeLook1OnButtonClick));
    wire(W::NodeOf(view->GetButton_GuardAgreeLook2Object()),
         on(&SystemSettingLogic::Button_GuardAgreeLook2OnButtonClick));
    wire(W::NodeOf(view->GetButton_LogOutObject()), on(&SystemSettingLogic::Button_LogOutOnButtonClick));
    wire(W::NodeOf(view->GetButton_DelRoleObject()), on(&SystemSettingLogic::Button_DelRoleOnButtonClick));
    wire(W::NodeOf(view->GetButton_SelServerObject()), on(&SystemSettingLogic::Button_SelServerOnButtonClick));
    wire(W::NodeOf(view->GetButton_ClearCacheObject()), on(&SystemSettingLogic::Button_ClearCacheOnButtonClick));
    hide(W::NodeOf(view->GetButton_SelServerObject()));
    // Needs the view stored above, as ShowBg looks it up through View.
    ShowBg(false);
}



// Sets only the time. The interval and the day's count come from the server in OnAdsPlayEnd.
void SystemSettingLogic::AdsUserInfo::UpdateOnPlayEnd() { MainLastPlayTime = stage::DateTime::Now(); }

// ---- replies ----

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ack_AdsUserInfo& msg) {
    OnAdsUserInfo(msg);
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ack_OnAdsPlayEnd& msg) {
    OnAdsPlayEnd(msg);
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ack_OnServerShowRedPoint& /*msg*/) {
    OnServerShowRedPoint();
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Send_AdsDataInfo& /*msg*/) {
    OnReqiADAttr();
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Adv_Init& msg) {
    OnAckAdvInit(msg);
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ads_Play& msg) {
    OnAckAdsPlay(msg, std::string());
    return true;
}

// Shares OnAckAdsPlay with the plain play message, whose type that handler takes; only the type
// text is added.
bool SystemSettingLogic::ProcessMsg(Msg_S_C_Ads_Play1& msg) {
    OnAckAdsPlay(msg, msg.szType.Value());
    return true;
}

bool SystemSettingLogic::ProcessMsg(Msg_S_C_Adv_Reward& msg) { return OnAckAdvReward(msg); }

// The holder is static because the routes keep working with it after this call returns. Repeated
// calls register the same object.
void SystemSettingAdsData::Install() {
    static SystemSettingAdsData holder;
    SystemSettingAdsDataRoutes::Register(JasonMsgRouter::Instance().Handlers(), holder);
}

// Claims the message as handled without reading it.
bool SystemSettingAdsData::OnAckParameter(Msg_S_C_Ads_ParameterEx& /*msg*/) { return true; }

void SystemSettingLogic::OnAdsUserInfo(const Msg_S_C_Ack_AdsUserInfo& msg) {
    AdsUserInfo& info = *AdsPlayerInfo;
    // A time of 0 means no advert is on record. Taking now instead makes the red-point interval
    // start at this message; a conversion of 0 would make it look long over.
    info.MainLastPlayTime = msg.lLastPlayTime == 0 ? stage::DateTime::Now()
                                                   : CServerTime::Instance().secondToDataTime(msg.lLastPlayTime);
    info.MainRedPointTimeInterval = msg.nRedPointTimeInterval;
    info.MainAverageCntAllDays = msg.nMainAverageCntAllDays;
    info.MainTotalAdsCnt = msg.nMainTotalAdsCnt;
    info.MainTodayAdsCnt = msg.nMainTodayAdsCnt;
    info.BLevel = msg.nBLevel;
    info.TotalLoginDays = msg.nTotalLoginDays;
}

void SystemSettingLogic::OnAdsPlayEnd(const Msg_S_C_Ack_OnAdsPlayEnd& msg) {
    // Adverts for other functions leave the main advert's interval and count alone.
    if (msg.szAdsType.Value() != "Main") return;
    AdsUserInfo& info = *AdsPlayerInfo;
    // The client's own time is used, since UpdateMainAdsRedPoint subtracts it from the same clock.
    info.MainLastPlayTime = stage::DateTime::Now();
    info.MainRedPointTimeInterval = msg.nRedPointTimeInterval;
    info.MainTodayAdsCnt = msg.nMainTodayAdsCnt;
}

// Only raises the flag. The next UpdateAdsStateByStrategy shows the point and clears it, or leaves
// it waiting while the player does not qualify.
void SystemSettingLogic::OnServerShowRedPoint() { CurAdsStrategyData->ServerShowMainRedTipsPoint = true; }

void SystemSettingLogic::OnReqiADAttr() {
    // The purchase component is looked up by node name at each request, so renaming that node
    // would silently end this reply.
    stage::SceneNode* node = stage::World::GetInstance().Find("Purchase");
    if (node == nullptr) return;
    if (auto* purchase = node->GetComponent<Purchase>()) purchase->GetIADAttr();
}

void SystemSettingLogic::OnAckAdvInit(const Msg_S_C_Adv_Init& msg) {
    // The cast makes a negative type a huge number, so one comparison catches both ends: -1
    // becomes 4294967295. The error is only logged, and the flag below is stored regardless.
    if (static_cast<std::uint32_t>(msg.nAdvType) > 1u) DebugCustom::LogError("ADSType Error");
    m_bNetAdv = msg.bNetAdv;
}

void SystemSettingLogic::OnAckAdsPlay(const Msg_S_C_Ads_Play& msg, const std::string& codeName) {
    OnAdvertise(AdsTypeOf(msg.nAdsType), msg.bForceVelmar == 1, codeName);
}

// ---- playing ----

void SystemSettingLogic::OnAdvertise(ADSType type, bool bForce, const std::string& /*codeName*/) {
    ADSType chosen = type;
    // With the rotation switched off, the server's type stands unchanged.
    if (AdsInfoData->UseAdsStragies) {
        chosen = AdsInfoData->GetAdsPlayType(type, bForce);
    } else {
        DebugCustom::Log("UseAdsStragies == false");
    }
    DebugCustom::Log(std::string("curAdsType:") + AdsTypeName(chosen));

    // The advert networks are reached by no part of the game: the chosen
    // network is only logged, and the request ends with nothing shown.
}

// ---- rotation ----

ADSType SystemSettingLogic::AdsInfo::GetAdsPlayType(ADSType serverType, bool bForce) {
    ADSType result = serverType;
    // Rotation applies only shortly after the last play and when the server does not force its
    // type. Past TimeInterval, or with a last type that is neither of the two below, the server's
    // choice stays.
    if (!bForce && GameClock() - LastPlayedAdsTime < TimeInterval) {
        if (LastPlayedAdsType == ADSType_ByteDance) {
            // Counts choices, not finished plays. With a limit of 3 and ByteDance as the last
            // type, the first two calls give ByteDance; the third gives the rewarded video and
            // returns the count to 0.
            ++ContinuePlayedCount;
            if (ContinuePlayedCount >= ChangeTypeCountLimit) {
                ContinuePlayedCount = 0;
                DebugCustom::Log("ads rotation: " + std::to_string(ChangeTypeCountLimit) +
                                 " ByteDance adverts in a row, the next plays on the rewarded-video network");
                result = ADSType_RewardedVideo;
            } else {
                result = ADSType_ByteDance;
            }
        } else if (LastPlayedAdsType == ADSType_RewardedVideo) {
            // A rewarded video is followed by ByteDance again, whatever the server named.
            result = ADSType_ByteDance;
        }
    }
    // Comes last so that it overrules everything above, a forced type included. The run count is
    // cleared too, so a later ByteDance run starts from 0.
    if (CurByteDancePlayedCount > TotalByteDanceAdsCounts) {
        ContinuePlayedCount = 0;
        DebugCustom::Log("ads rotation: the ByteDance adverts of today are used up (" +
                         std::to_string(CurByteDancePlayedCount) + ")");
        result = ADSType_RewardedVideo;
    }
    return result;
}
