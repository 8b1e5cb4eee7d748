#pragma once
// What the advert half of the settings controller asks of the parts of the
// game above it: the main role, its daily counters and quests, the
// exploration screen and the main town's advert button. The game installs
// its answers with HostSlot<SystemSettingAdsHost>::Set; until then this
// base stands in with no main role.

#include <cstdint>
#include <string>

class SystemSettingAdsHost {
public:
    // The daily counters of GameTaskCountMgr the adverts read.
    static constexpr std::int32_t eResetTaskID_View = 10;
    static constexpr std::int32_t eResetTaskID_View_TouTiao = 18;
    static constexpr std::int32_t eResetTaskID_View_All = 19;
    static constexpr std::int32_t eResetTaskID_FreeAds = 23;
    static constexpr std::int32_t eResetTaskID_AdsBox = 32;
    static constexpr std::int32_t eResetTaskID_ResetPassword = 40;
    // The main role's time stamps (server seconds).
    static constexpr std::int32_t eRT_LastUpLoadDataTime = 29;
    static constexpr std::int32_t eRT_AdsBuffEndTime = 35;
    static constexpr std::int32_t eRT_LastAdsTime = 36;
    static constexpr std::int32_t eRT_ReqAdsBoxTime = 45;

    virtual ~SystemSettingAdsHost() = default;

    // ---- the main role
    virtual bool HasMainRole() { return false; }
    virtual std::string AccountName() { return {}; }
    virtual std::int64_t OnlyID() { return 0; }
    virtual std::int64_t GetTime(std::int32_t /*nKind*/) { return 0; }
    virtual void SetTime(std::int32_t /*nKind*/, std::int64_t /*value*/) {}
    // Free-advert days left.
    virtual bool GetFreeAdsDays() { return false; }
    virtual std::int32_t GetItemCount(std::int32_t /*nItemID*/) { return 0; }
    virtual bool IsOpenAdsBuff() { return false; }
    // The settings screen's part of the main role: its attributes (11
    // background music off, 12 sound effects off), the account switches
    // and the redeem screen's code entry.
    static constexpr std::int32_t eCharAttr_CloseBGSound = 11;
    static constexpr std::int32_t eCharAttr_CloseSoundEffect = 12;
    virtual std::int32_t GetCharAttr(std::int32_t /*nAttr*/) { return 0; }
    virtual void SetCharAttr(std::int32_t /*nAttr*/, std::int32_t /*nValue*/) {}
    virtual bool IsOpenBindAcc() { return false; }
    virtual bool IsBindAccount() { return false; }
    virtual bool IsOpenCDKeyReward() { return false; }
    virtual bool IsOpenAds() { return false; }
    // ExchangeLogic.ShowCDKey; false while the redeem screen does not exist.
    virtual bool ShowCDKey() { return false; }

    // ---- counters and quests
    virtual std::int32_t GetTaskCount(std::int32_t /*nCounter*/) { return 0; }
    // A counter changed on the client only (not sent).
    virtual void SetTaskCount(std::int32_t /*nCounter*/, std::int32_t /*nValue*/) {}
    virtual bool IsQuestDone(std::int32_t /*nQuestID*/) { return false; }

    // ---- the exploration screen and the main town
    virtual bool HasMainProbe() { return false; }
    virtual bool IsEndAdsBuff() { return true; }
    virtual void ReqReturnMainCity(bool /*bDie*/, bool /*bUseSilver*/, bool /*bStuck*/, bool /*bAds*/) {}
    virtual void ReqAddAdsBuff() {}
    virtual void UpdateAdvBtnEnable(bool /*bEnable*/) {}
};
