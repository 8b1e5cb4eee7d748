#pragma once
// The exploration HUD, screen 33: the main hero's bars, the map's
// exploration percentage and its full-exploration rewards, the buff and
// special-event icons, the bag, formation and hero buttons, the level-gift
// countdown and the return-to-town panel. It owns the return request (53)
// and its reply (1084), which every screen that sends the player home uses,
// and the advert-buff request (87) and reply (1178). What it asks of other
// parts of the game goes to the screens that own it (the battle result, the
// NPC dialogue, the settings screen's advert) and to their owners (the roster,
// the level gift, the guide, the hero pages).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/MainProbeUI.h"

class CWorldMapCfgPair;
class Msg_S_C_Ack_AdsBuff;
class Msg_S_C_AckReturnMainCity;

// The map-entry tip's one-shot flag: entering a random adventure map sets it
// again, the HUD clears it when it shows the tip.
class MainProbeData {
public:
    static MainProbeData& GetInstance();
    bool IsCanShowTips() const { return m_bCanShowTips; }
    void IsCanShowTips(bool b) { m_bCanShowTips = b; }

private:
    bool m_bCanShowTips = true;
};

class MainProbeLogic : public Logic, public LogicInstance<MainProbeLogic, eUI_MainProbe> {
public:
    struct ClickRow {
        const char* name;
        void (MainProbeLogic::*handler)(stage::SceneNode*);
    };
    // The buttons InitData wires, in their binding order.
    static const std::vector<ClickRow>& ClickTable();
    // Fills the map records' exploration watch (start-up): this screen,
    // while shown, takes the new percentage, and runs its full-exploration
    // check whether shown or not; the big minimap hides a done point's marker.
    static void InstallExploreWatch();

    static constexpr std::int32_t kNameColourBase = 18;
    static constexpr std::int32_t kColourMeet = 15;
    static constexpr std::int32_t kColourGray = 53;
    static constexpr float kLvGiftXWithMinimap = -332.0f;
    static constexpr float kLvGiftX = -100.0f;
    // A return to the last position blocks fight starts this long.
    static constexpr std::int64_t kReturnWaitMs = 2000;
    static constexpr std::int32_t eShowType_BaseProperty = 0;
    static constexpr std::int32_t eShowType_Skill = 1;
    // The advert kinds the unwired handlers start (FAT_…).
    static constexpr std::int32_t FAT_AdsReturnCity = 1;
    static constexpr std::int32_t FAT_AdsBuff = 3;

    // The reply 1084 as it is kept while the defeat animation plays.
    struct ReturnReply {
        bool bCanReturn = false;
        std::vector<std::int64_t> nDelItemOnlyID;
        bool bReturnBindPos = false;
    };

    MainProbeLogic();
    ~MainProbeLogic() override;

    // The settings screen plays the rewarded advert and, once it was watched,
    // acts by the kind (FAT_*: the return to town, the advert buff, the
    // relive) and sets it back; nothing without the settings screen.
    static void StartAdvert(std::int32_t nKind);

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool b) override;
    void UpdateUI(float fTime, float fDTime) override;

    MainProbeUI* GetMainProbeUI() const { return m_MainProbeUI.Get(); }

    // ---- refresh
    void Refeash();
    void Refeash_Explore(std::int32_t nPercent);
    // The label's text of a percentage: the integer part, at most 100, then "%".
    static std::string ExploreText(std::int32_t nPercent);
    void RefreshMainHero();
    void RefreshBtn(bool bShow);
    void RefreshState(bool bShow);
    void RefreshFullExplore(const CWorldMapCfgPair& row, bool bShow);
    // The full-exploration line's body: string 238 and each listed reward,
    // "、" after every counted entry but the list's last.
    static std::string FullExploreList(const CWorldMapCfgPair& row);
    void RefreshBuffer(bool bShow);
    void ClearAll();
    void UpdateBufferTime();
    void UpdateLvGiftTime();
    void UpDateTime() { UpdateLvGiftTime(); }
    void CheckAlert() { ChangeAlert(); }
    void ChangeAlert();
    bool ShowHeroAlert() const { return m_bShowHero; }
    void SwitchSkin(bool bComCore);
    void CheckPos();
    void FirstEnterDialog();
    void ShowMapTips();

    // ---- full exploration
    void CheckFullExplore(std::int32_t nMapID);
    void ShowFullExploreTips();
    const std::vector<std::string>& WaitStringTips() const { return m_lstWaitStringTips; }

    // ---- return to town
    void SetReturnCityInfoVisable(bool bShow);
    void ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds);
    void ReturnMainCityCallBack(bool bYes);
    // The routed reply, and the battle result screen's call with none when it
    // closes (the held reply is applied then).
    bool OnMsgAckReturnMainCity(const Msg_S_C_AckReturnMainCity& reply);
    bool OnMsgAckReturnMainCity(const Msg_S_C_AckReturnMainCity* reply);
    bool HasHeldReturnReply() const { return m_pWaitProMsg.has_value(); }
    bool IsWaitReturnCity() const { return m_bWaitReturnCity; }
    void SetWaitReturnCity(bool b);
    void ReturnHome();
    void CloseAllMainProbe(bool bCloseMinimap);

    // ---- advert buff
    // The main role's time stamp (server seconds) where the buff ends.
    static constexpr std::int32_t eRT_AdsBuffEndTime = 35;
    void ReqAddAdsBuff();
    bool OnMsgAckAdsBuff(const Msg_S_C_Ack_AdsBuff& reply);
    // True without a main role, with the buff switch off, or once the server
    // clock has reached the buff's end time.
    static bool IsEndAdsBuff();
    bool IsShowAdsBuffTips() const { return false; }
    void ShowAdsBuffTips() {}
    void UpdateAdsBuffTime() {}
    void RefreshAdsBuffInfo() {}
    void Refeash_TP() {}

    // ---- wired handlers
    void Button_PackOnButtonClick(stage::SceneNode* obj);
    void Button_ReturnOnButtonClick(stage::SceneNode* obj);
    void ProbeNeedItemOnButtonClick(stage::SceneNode*) {}
    void Button_RerurnOKOnButtonClick(stage::SceneNode* obj);
    void Button_ReturnCloseOnButtonClick(stage::SceneNode* obj);
    void Button_ZhenRongOnButtonClick(stage::SceneNode* obj);
    void Button_HeroOnButtonClick(stage::SceneNode* obj);
    void Btn_buffOnButtonClick(stage::SceneNode*) {}
    void Button_SkillOnButtonClick(stage::SceneNode* obj);
    void Button_MailOnButtonClick(stage::SceneNode* obj);
    void Button_MainHeadOnButtonClick(stage::SceneNode* obj);
    void Button_LevelRewardOnButtonClick(stage::SceneNode* obj);
    // ---- handlers the view does not wire
    void Button_AdvertiseOnButtonClick(stage::SceneNode* obj);
    void Button_ViewOKOnButtonClick(stage::SceneNode* obj);
    void Btn_adsbuffOnButtonClick(stage::SceneNode* obj);
    void Button_Advertise_bufOnButtonClick(stage::SceneNode*) {}
    void Button_ViewCancelOnButtonClick(stage::SceneNode*) {}
    void Button_ViewCloseOnButtonClick(stage::SceneNode*) {}

private:
    void InstallTimedPasses();
    bool ApplyReturn(const ReturnReply& reply);
    static std::int64_t NowMs();

    stage::ComponentRef<MainProbeUI> m_MainProbeUI;
    std::vector<std::string> m_lstWaitStringTips;
    std::map<std::int32_t, stage::NodeRef> m_mapBuffer;
    std::vector<stage::NodeRef> m_lstSpeEventBuffObj;
    bool m_bShowHero = false;
    std::optional<ReturnReply> m_pWaitProMsg;
    bool m_bWaitReturnCity = false;
    std::int64_t m_lWaitTime = 0;
    bool m_bRoutesRegistered = false;
};
