#pragma once
// The controller of the settings screen (screen 42). Here: its advert half,
// the rewarded adverts with which the player earns the daily silver, a free
// return to town, a revival and the exploration buff. The server tunes the
// adverts with three control texts (1201, 1203, 1204) and answers the
// requests with the replies routed to ProcessMsg; the advert networks are
// reached only through the show callbacks the advert platform layer
// installs, and that layer reports back through the entry points below.
//
// One controller, made by the screen registry; its five advert records live
// as long as it does. The static callback slots are one per process. Main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SystemSettingUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_AdsUserInfo;
class Msg_S_C_Ack_OnAdsPlayEnd;
class Msg_S_C_Ack_OnServerShowRedPoint;
class Msg_S_C_Ads_ParameterEx;
class Msg_S_C_Ads_Play;
class Msg_S_C_Ads_Play1;
class Msg_S_C_Adv_Init;
class Msg_S_C_Adv_Reward;
class Msg_S_C_Ack_Delete_Account;
class Msg_S_C_Ack_Delete_Role;
class Msg_S_C_Send_AdsDataInfo;

// The advert network; 0 is the rewarded-video network.
enum ADSType : std::int32_t {
    ADSType_RewardedVideo = 0,
    ADSType_ByteDance = 1,
    ADSType_TX = 2,
    ADSType_UNKNOWN = 3,
};

// What the advert being asked for is for.
enum eFuncAdsType : std::int32_t {
    FAT_Normal = 0,  // the main advert, for silver
    FAT_AdsReturnCity = 1,
    FAT_AdsReLiveAndReCity = 2,
    FAT_AdsBuff = 3,
    FAT_AdsTask = 4,
    FAT_max = 5,
};

// Reply 2715 (the adverts' data) comes in every state, the first data's
// load included, long before the settings screen is made: its route is this
// holder's, taken at start-up. No part of the game reads the advert
// networks' parameters, so the reply is taken and left.
struct SystemSettingAdsData {
    static void Install();
    bool OnAckParameter(Msg_S_C_Ads_ParameterEx& msg);
};

class SystemSettingLogic : public Logic, public LogicInstance<SystemSettingLogic, eUI_SystemSetting> {
public:
    // The main role's time stamps (server seconds) the screen reads and
    // writes: the save's last upload, the last advert, the last advert box.
    static constexpr std::int32_t eRT_LastUpLoadDataTime = 29;
    static constexpr std::int32_t eRT_LastAdsTime = 36;
    static constexpr std::int32_t eRT_ReqAdsBoxTime = 45;
    // Which display an update concerns.
    enum eAdsState {
        eAdsState_CD = 0,
        eAdsState_MainRedPoint = 1,
        eAdsState_ExploreMapRedPoint = 2,
        eAdsState_ExtraEarn = 3,
        eAdsState_Max = 4,
    };
    enum eAdsShowType {
        eAdsShowType_LoadNow = 0,
        eAdsShowType_PlayNow = 1,
        eAdsShowTypeMax = 2,
    };

    // The server's advert settings and the network rotation state.
    struct AdsInfo {
        bool UseAdsStragies = true;
        std::int32_t TotalRewardCount = 50;
        std::int32_t TotalRewardSilver = 5;
        bool AutoFailChanger = false;
        std::int32_t TotalByteDanceAdsCounts = 49;
        std::int32_t CurByteDancePlayedCount = 0;
        float TimeInterval = 60.0f;  // seconds of the game clock
        std::int32_t ChangeTypeCountLimit = 5;
        std::int32_t ContinuePlayedCount = 0;
        ADSType LastPlayedAdsType = ADSType_UNKNOWN;
        float LastPlayedAdsTime = 0.0f;  // the game clock when the last advert ended

        // The network to play on: the server's choice, overridden inside the
        // window after the last advert unless forced, and network 0 once the
        // daily ByteDance cap is exceeded.
        ADSType GetAdsPlayType(ADSType serverType, bool bForce);
        // The end of an advert, successful or not.
        void OnPlayEnd(bool bSucceed, ADSType type);
    };

    // The server's settings of the skip and cool-down rules (control 1203).
    struct AdsInfoEx {
        bool bOpenVipSkipAds = false;
        std::int32_t nVipSkipAdsMoney = 1000;
        std::int32_t nAdsCDTime = 0;  // minutes between two main adverts; 0 or less: none
    };

    // The server's strategy settings (control 1204).
    struct AdsStrategyConfig {
        bool AutoLoadAds = true;
        std::int32_t CoolingTimeMin = 10;  // seconds, inclusive
        std::int32_t CoolingTimeMax = 30;  // seconds, exclusive
        std::int32_t MainRedPointTimeMin = 10;
        std::int32_t MainRedPointTimeMax = 30;
        std::int32_t RedPointBLevelCompare = 5;
        std::int32_t MainAverageCntCompare = 5;
        std::int32_t MainRedPointCntCompare = 3;
        std::int32_t MainRedPointLoginDaysRequire = 5;
        std::int32_t ExploreMapRedpointCDTime = 2;
        std::int32_t Server_MainRedPoint_ReqECPMTimeInterval = 2;
        std::int32_t Server_MainRedPoint_ECPMCompare = 2;
        std::int32_t Server_MainRedPoint_SendStartIndex = 2;
        std::int32_t Server_MainRedPoint_SendInterval = 2;
        std::int32_t Server_MainRedPoint_SendPercent = 20;
        bool ReLoadWhenFail = true;
        std::int32_t ReLoadIntervalWhenFail = 20;
        bool UsePlatformCache = false;
        std::int32_t MannualReqAdsInterval = 10;
    };

    // The server's statistics of the player's adverts (replies 1352, 1353).
    struct AdsUserInfo {
        stage::DateTime MainLastPlayTime;
        std::int32_t MainRedPointTimeInterval = 1;  // minutes
        std::int32_t MainAverageCntAllDays = 0;
        std::int32_t MainTotalAdsCnt = 0;
        std::int32_t MainTodayAdsCnt = 0;
        std::int32_t BLevel = 0;
        std::int32_t TotalLoginDays = 0;

        // A main advert was played: now, on the device's clock.
        void UpdateOnPlayEnd();
    };

    // The state of the main advert button.
    struct AdsStrategyData {
        static constexpr const char* kInfosLoading = "加载中...";
        static constexpr const char* kInfosExtraEarn = "双倍收益";

        bool Enable = true;
        stage::NullableString Infos;
        float LastPlayAdsTime = 3.4028235e38f;  // start of the cool-down, game clock
        std::int32_t CoolingTime = -1;           // seconds
        bool ShowMainRedTipsPoint = false;
        bool ServerShowMainRedTipsPoint = false;
        bool ShowProbRedPoint = false;
        bool ExtraEarn = false;

        // A cool-down drawn from [min, max) seconds starts now (the minimum
        // when the range is empty); the button waits and the red point goes.
        void Reset(const AdsStrategyConfig* cfg);
    };

    // Makes the five advert records and takes the replies routed to it.
    SystemSettingLogic();
    ~SystemSettingLogic() override;
    SystemSettingLogic(const SystemSettingLogic&) = delete;
    SystemSettingLogic& operator=(const SystemSettingLogic&) = delete;

    void InitLogic(const std::string& strRootName) override;
    // Wires the screen's 18 widgets (the advert half's two among them).
    void InitData();
    // On show: the full refresh and the record number.
    void SetVisible(bool bVisable) override;
    // The default visibility (also after the share texts load).
    void InitShow();
    // The full refresh, also on every dirty pass while shown.
    void Refeash();
    void InitRecordNumber();

    // ---- control texts (message 1014) ----
    // 1201: "rotation|fail-over|count[*silver]|limit*window[|1*cap]...".
    void ParseVersionByServerContorl(std::string_view text);
    // 1203: "skip|skip money|cool-down minutes".
    void ParseVersionByServerContorlEx(std::string_view text);
    // 1204: the strategy settings at "*", by the field-index table.
    void ParseAdsStrategyConfig(std::string_view text);
    // The control message's hand-over by index: true when the index is one
    // of the three advert texts (and its parser ran).
    bool ParseControlText(std::int32_t nIndex, std::string_view text);

    // ---- replies ----
    // The replies the routes hand over, each as its own class; true
    // whatever the handler did.
    bool ProcessMsg(Msg_S_C_Ack_AdsUserInfo& msg);
    bool ProcessMsg(Msg_S_C_Ack_OnAdsPlayEnd& msg);
    bool ProcessMsg(Msg_S_C_Ack_OnServerShowRedPoint& msg);
    bool ProcessMsg(Msg_S_C_Send_AdsDataInfo& msg);
    bool ProcessMsg(Msg_S_C_Adv_Init& msg);
    bool ProcessMsg(Msg_S_C_Ads_Play& msg);
    // Its type code goes with it.
    bool ProcessMsg(Msg_S_C_Ads_Play1& msg);
    // 2706 is accepted with no effect.
    bool ProcessMsg(Msg_S_C_Adv_Reward& msg);
    // 2301 and 2353: the deletion's result code, to AckDelAccount and AckDelRole.
    bool ProcessMsg(Msg_S_C_Ack_Delete_Account& msg);
    bool ProcessMsg(Msg_S_C_Ack_Delete_Role& msg);

    // ---- buttons ----
    void Button_AdvertiseOnButtonClick(stage::SceneNode* obj);
    void Button_AdvBoxOnButtonClick(stage::SceneNode* obj);

    // Reply 2326 with result 0: the advert box may be opened again.
    void AckAdsBox() { SetAdsBoxEnable(true); }
    // The once-a-second refresh while the screen is shown.
    void UpDateTime() { UpdateCDTime(); }
    // The advert box's cool-down display.
    void UpdateCDTime();
    void SetAdsBoxEnable(bool bEnable);

    // ---- entry points of the advert platform layer ----
    // An advert was watched: report, count and reward.
    void CallBackView(bool bSucceed, ADSType type);
    // Tips 352 (nType 1) and 353 (nType 2).
    void CallBackViewEx(std::int32_t nType);
    void SendAdsError(ADSType type, std::int32_t nCode, const std::string& strError);
    // Starts a new cool-down of the main advert button.
    void Reset(bool bPlayed);
    // One pass of the main advert button's rules.
    void UpdateAdsStateByStrategy();
    void UpdateAdsExtraMoney();

    bool AutoLoad() const { return AdsStrategyConfigV2->AutoLoadAds; }
    void CallBackShare(bool /*bSucceed*/) {}
    bool OnAckAdvReward(const Msg_S_C_Adv_Reward& /*msg*/) { return true; }
    void ReqAdsData1(const std::string& /*data*/, const std::string& /*name*/, std::int32_t /*key*/) {}

    bool IsMainProblAdvertise() const { return m_bMainProblAdvertise; }
    void SetMainProblAdvertise(bool b) { m_bMainProblAdvertise = b; }

    // The first 254 UTF-16 units of an error text of 255 or more, a pair of
    // surrogates kept whole.
    static std::string CutErrorText(const std::string& strError);
    // The code name of the video zone by purpose.
    static const char* CodeName(eFuncAdsType type);

    // The engine's time in seconds since the game started (scaled, float).
    static float GameClock();

    std::int32_t m_bNetAdv = 0;
    eFuncAdsType m_eFuncAdsType = FAT_Normal;
    std::unique_ptr<AdsInfo> AdsInfoData;
    std::unique_ptr<AdsInfoEx> m_pAdsInfoDataEx;
    std::unique_ptr<AdsStrategyConfig> AdsStrategyConfigV2;
    std::unique_ptr<AdsUserInfo> AdsPlayerInfo;
    std::unique_ptr<AdsStrategyData> CurAdsStrategyData;

    void ShowBg(bool bShow);
    void ShowID(bool bShow);
    void ShowLoadText(const std::string& strText);
    void ShowDownLoadButton(bool bShow);
    void SetDownLoadButtonEnabled(bool bEnabled);
    bool CanShowView() const { return true; }
    // The panel's play-animation in that direction; its end backwards hides
    // the screen. Without one the screen hides at once.
    void PlayAnim(bool bForward);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_CopyIDOnButtonClick(stage::SceneNode* obj);
    void Button_LogOutOnButtonClick(stage::SceneNode* obj);
    void Button_DelRoleOnButtonClick(stage::SceneNode* obj);
    void Button_DelAccountOnButtonClick(stage::SceneNode* obj);
    void Button_HelpOnButtonClick(stage::SceneNode* /*obj*/) {}
    void Button_MusicOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_SoundOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_BindAccountOnButtonClick(stage::SceneNode* obj);
    void Button_ChangePassOnButtonClick(stage::SceneNode* obj) { Button_BindAccountOnButtonClick(obj); }
    void Button_RecordNumberOnButtonClick(stage::SceneNode* obj);
    void Button_CDKeyOnButtonClick(stage::SceneNode* obj);
    void Button_GuardAgreeLook1OnButtonClick(stage::SceneNode* obj);
    void Button_GuardAgreeLook2OnButtonClick(stage::SceneNode* obj);
    void Button_SelServerOnButtonClick(stage::SceneNode* obj);
    // Yes/no box 1191; yes clears the role's data and every downloaded file.
    void Button_ClearCacheOnButtonClick(stage::SceneNode* obj);
    // Gift codes: a main role, the switch on, not the iOS build, not an iPhone.
    static bool CanShowCDKey();

    // The deletion replies: 0 moves the save aside and keeps up a locked
    // box whose button quits; any other code is a tip and play goes on.
    void AckDelRole(std::int32_t nCode);
    void AckDelAccount(std::int32_t nCode);

    // Save-transfer hooks (nothing starts a transfer yet).
    void OnDownLoadFileEnd(bool bSucceed);
    void OnUpLoadFileEnd(const std::string& /*msg*/) {}
    // False (with a tip) within 60 s of the last upload stamp.
    bool CheckCanWorkData();

    void _callBackLogOut(bool bPress);
    void _callBackDeleteRole(bool bPress);
    void AgainDelRoleCallBack(bool bPress);
    void _callBackDeleteAccount(bool bPress);
    void AgainDelAccountCallBack(bool bPress);
    void DelAccountQuitCallBack(bool bPress);
    void _callBackClearCache(bool bPress);

    // ---- the developer's profile command
    // A text typed into the role-deletion box, read as a profile command
    // only while the developer setting is on: "VerPatch n", "miniVerPatch t"
    // or "testVer n" stores that preference for the next start. True when
    // the text was taken as a command (nothing more is done with it); false
    // sends it on to the confirmation comparison. With the setting off it
    // takes nothing, stores nothing and logs nothing.
    bool ProfileCommand(const std::string& val);
    // At start: the server choice and the three stored test values (whatever
    // the developer setting says; only a developer run writes them).
    static void ReadProfileCommand();
    // Tests only: the three values, the message layer's test version and the
    // server choice back to their start values.
    static void ResetProfile();
    static inline std::int32_t VerPatch = 0;
    static inline std::string miniVerPatch;
    static inline std::int32_t testVer = 0;

    const SystemSettingUI* View() const { return m_SystemSettingUI.Get(); }

private:
    void OnAdsUserInfo(const Msg_S_C_Ack_AdsUserInfo& msg);
    void OnAdsPlayEnd(const Msg_S_C_Ack_OnAdsPlayEnd& msg);
    void OnServerShowRedPoint();
    void OnReqiADAttr();
    void OnAckAdvInit(const Msg_S_C_Adv_Init& msg);
    void OnAckAdsPlay(const Msg_S_C_Ads_Play& msg, const std::string& codeName);
    void OnAdvertise(ADSType type, bool bForce, const std::string& codeName);
    bool IsCanViewAds();
    void ReqAdsPlay(std::int32_t nPlayCount, const std::string& codeName);
    void ReqSendAdvLog(ADSType type);
    void ReqSendAdvErrLog(ADSType type, std::int32_t nCode, const std::string& strError);
    void CheckFuncAds();
    void DoAdsUpdate(eAdsState state);
    void UpdateAdvertise(eAdsState state);
    bool UpdateAdsCD();
    void UpdateMainAdsRedPoint();
    void UpdateMainAdsServerRedPoint();
    void UpdateExploreMapAdsRedPoint();
    void StartOpenAdvBox();
    void ReqAdsBox(std::int32_t nItemID);

    bool m_bMainProblAdvertise = false;
    bool m_bRoutesRegistered = false;
    stage::ComponentRef<SystemSettingUI> m_SystemSettingUI;
};
