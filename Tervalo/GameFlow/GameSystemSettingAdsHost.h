#pragma once
// The game's answers to the advert half of the settings controller: the
// main role (account, unique id, time stamps, free-advert days, bag,
// advert-buff switch) and, with the server clock, whether the advert buff
// has run out; the daily counters and the quest states are the quest
// managers'. The advert button is the main town HUD's, the return to
// town and the advert buff the exploration HUD's.

#include "Tervalo/Settings/SystemSettingAdsHost.h"

class GameSystemSettingAdsHost : public SystemSettingAdsHost {
public:
    bool HasMainRole() override;
    std::string AccountName() override;
    std::int64_t OnlyID() override;
    std::int64_t GetTime(std::int32_t nKind) override;
    // Kept on the client, as the base's counters are.
    void SetTime(std::int32_t nKind, std::int64_t value) override;
    bool GetFreeAdsDays() override;
    std::int32_t GetItemCount(std::int32_t nItemID) override;
    bool IsOpenAdsBuff() override;
    // True without a main role, with the buff switch off, or once the server
    // clock has reached the buff's end time.
    bool IsEndAdsBuff() override;
    // The main town HUD's advert button.
    void UpdateAdvBtnEnable(bool bEnable) override;
    // The exploration HUD: its controller exists, and it sends the return
    // to town and the advert buff.
    bool HasMainProbe() override;
    void ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) override;
    void ReqAddAdsBuff() override;
    // The settings screen's part: the sound attributes and the account,
    // gift-code and advert switches of the main role; the redeem screen's
    // code mode.
    std::int32_t GetCharAttr(std::int32_t nAttr) override;
    void SetCharAttr(std::int32_t nAttr, std::int32_t nValue) override;
    bool IsOpenBindAcc() override;
    bool IsBindAccount() override;
    bool IsOpenCDKeyReward() override;
    bool IsOpenAds() override;
    bool ShowCDKey() override;
    // GameTaskCountMgr and GameQuestMgr.
    std::int32_t GetTaskCount(std::int32_t nCounter) override;
    void SetTaskCount(std::int32_t nCounter, std::int32_t nValue) override;
    bool IsQuestDone(std::int32_t nQuestID) override;
};
