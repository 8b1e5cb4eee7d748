#pragma once
// The analytics SDK's start on the scene root object "Tervalo": when the
// component starts (outside the editor) the SDK is pre-initialised with the
// deployment's application key and channel. Its reporting operations are
// empty in this build.
//
// Settings: AppKey, Channel, EnableLog (defaults: PlatformSdkSettings, true).

#include <cstdint>
#include <map>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class AnalyticsApp : public stage::CopyableComponent<AnalyticsApp> {
public:
    enum ePage {
        QiYu, BuKuai, KeZhan, TieJiang, LunJian, ShenMiShangDian, CangeKu, ShangDian, DuanZao, ZiChuangWuXue,
        LiLian, ChengJiu, ShangCheng, XiaKe, BeiBao, LeiTai, TanSuoDiTu, ChongZhi, PageMAX,
    };
    enum EEvent {
        eRegister,
        eGuideStep1, eGuideStep2, eGuideStep3, eGuideStep4, eGuideStep5, eGuideStep6, eGuideStep7,
        eLogin,
        ePurchaseStep1, ePurchaseStep2, ePurchaseStep3, ePurchaseFinish,
        eAdsStart, eAdsFinish,
        eEventMax,
    };
    static constexpr const char* kLogPrefix = "Gather: ";

    AnalyticsApp();

    std::string AppKey;
    std::string Channel;
    bool EnableLog = true;
    ePage CurPage = PageMAX;

    // The component on the root object "Tervalo", looked up again once the
    // cached one is gone; null (logged) without the object.
    static AnalyticsApp* Instance();

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnStart() override;

    // Starts the SDK outside the editor. No caller.
    void Init();
    void Log(const std::string& /*strText*/) {}
    void ProfileSignIn(const std::string& /*strUserID*/) {}
    void ProfileSignOff() {}
    void Pay(double /*dCash*/, std::int32_t /*nSource*/, double /*dCoin*/) {}
    void Buy(const std::string& /*strItem*/, std::int32_t /*nAmount*/, double /*dPrice*/) {}
    void Use(const std::string& /*strItem*/, std::int32_t /*nAmount*/, double /*dPrice*/) {}
    void StartLevel(const std::string& /*strLevel*/) {}
    void FinishLevel(const std::string& /*strLevel*/) {}
    void FailLevel(const std::string& /*strLevel*/) {}
    void SetUserLevel(std::int32_t /*nLevel*/) {}
    void Bonus(double /*dCoin*/, std::int32_t /*nSource*/) {}
    void Bonus(const std::string& /*strItem*/, std::int32_t /*nAmount*/, double /*dPrice*/, std::int32_t /*nSource*/) {}
    void PageBegin(ePage /*page*/) {}
    void PageEnd(ePage /*page*/) {}
    void Event(EEvent /*e*/, const std::string& /*strLabel*/) {}
    void Event(EEvent /*e*/, const std::map<std::string, std::string>& /*attrs*/, std::int32_t /*nValue*/) {}

    static void ResetStatics() { s_instance.Reset(); }

private:
    static inline stage::ComponentRef<AnalyticsApp> s_instance;
};
