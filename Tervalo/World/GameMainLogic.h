#pragma once
// The main town HUD, screen 6: the main hero's portrait and bars, the column
// of feature buttons with their red dots and badges, the quest tracker, the
// buff icons, the water gauge, the day clock and the level-gift countdown.
// The root follows the game state (SetRootVisible); the screen switch shows
// and hides the inner panel (SetVisible). What it asks of parts built later
// goes through GameMainLogicHost.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/GameMainUI.h"

class CQuestInfo;
class GameMainLogicHost;
namespace stage {
class TextLabel;
}

class GameMainLogic : public Logic, public LogicInstance<GameMainLogic, eUI_GameMain> {
public:
    using CallbackUIVisible = std::function<void()>;
    using CallbackVersionByServerControl = std::function<void(stage::SceneNode* go, bool bVisable)>;
    // One bound widget: its name and the handler named after it.
    struct ClickRow {
        const char* name;
        void (GameMainLogic::*handler)(stage::SceneNode*);
    };
    // The bound widgets in their binding order; the clock list and the guide
    // arrow are made between "Button_Water" and "Button_speed".
    static const std::vector<ClickRow>& ClickTable();

    static constexpr std::int32_t kNameColourBase = 18;
    static constexpr std::int32_t kClockLabels = 12;
    static constexpr std::int32_t kClockUnitsPerLabel = 600;
    static constexpr float kDefaultClockItemSize = 30.0f;
    static constexpr std::int32_t kDefaultWaterMax = 10;
    static constexpr float kBattleAnimRaise = 85.0f;
    static constexpr float kCreateGiftDrop = 104.0f;
    static constexpr float kAdvBtnShiftX = 138.0f;

    GameMainLogic() : Logic(eUI_GameMain) {}

    static GameMainLogicHost& Host(const char* at = __builtin_FUNCTION());

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool b) override;
    void UpdateUI(float fTime, float fDTime) override;

    void SetGameMainVisable(bool b);
    void SetRootVisible(bool b);
    void ResetInfo();
    void CheckWineHouseMap();
    void ShowGameMainComBtn(bool b);
    void ShowQuestInfo(bool b);
    void Refresh();
    void RefreshShow();
    void RefreshMainHero();
    void CheckPos();
    void CheckVisitModel();
    void ClearLastMapName() { m_strLastMapName.clear(); }
    // Does nothing: the server's version switch changes nothing here.
    void VersionByServerControl(std::int32_t /*nVersion*/) {}

    void SetCallbackCallbackUIVisible(CallbackUIVisible cb) { m_CallbackCallbackUIVisible = std::move(cb); }
    void SetCallbackVersionByServerControl(CallbackVersionByServerControl cb) {
        m_CallbackVersionByServerControl = std::move(cb);
    }
    void UIVisibleCallback();
    void VersionByServerControlCallback(stage::SceneNode* go, bool bVisable);

    GameMainUI* GetUI() const { return m_GameMainUI.Get(); }
    eAllUIs CurShowLogicUI() const { return m_eCurShowLogicUI; }
    void CurShowLogicUI(eAllUIs ui) { m_eCurShowLogicUI = ui; }
    bool ShowHeroAlert() const { return m_bShowHero; }
    bool IsReqMyCart() const { return m_bIsReqMyCart; }
    // Every building of the map has its button (the building buttons set it).
    void SetInitBuild(bool b) { m_bInitBuild = b; }

    // ---- feature buttons, badges, red dots, advert button, battle animation
    void Button_HideOnButtonClick(stage::SceneNode* obj);
    void Button_ShowOnButtonClick(stage::SceneNode* obj);
    void Button_ExperienceMeuOnButtonClick(stage::SceneNode* obj);
    void Button_FightOnButtonClick(stage::SceneNode* obj);
    void Button_SkillOnButtonClick(stage::SceneNode* obj);
    void Button_StoreOnButtonClick(stage::SceneNode* obj);
    void Button_HeroOnButtonClick(stage::SceneNode* obj);
    void Btn_buffOnButtonClick(stage::SceneNode*) {}
    void Button_HelpOnButtonClick(stage::SceneNode*) {}
    void Button_MailOnButtonClick(stage::SceneNode* obj);
    void Button_TuJianOnButtonClick(stage::SceneNode* obj);
    void Button_AchieveOnButtonClick(stage::SceneNode* obj);
    void Button_TaskOnButtonClick(stage::SceneNode* obj);
    void Button_ShopOnButtonClick(stage::SceneNode* obj);
    void Button_RcOnButtonClick(stage::SceneNode* obj);
    void Button_SystemSettingOnButtonClick(stage::SceneNode* obj);
    void Button_LevelRewardOnButtonClick(stage::SceneNode* obj);
    void Button_FundOnButtonClick(stage::SceneNode* obj);
    void Button_WaterOnButtonClick(stage::SceneNode* obj);
    void Button_speedOnButtonClick(stage::SceneNode*) {}
    void Button_V1OnButtonClick(stage::SceneNode* obj);
    void Button_V2OnButtonClick(stage::SceneNode* obj);
    void Button_V3OnButtonClick(stage::SceneNode* obj);
    void Button_PlayerDetailOnButtonClick(stage::SceneNode* obj);
    void Button_ReturnCityOnButtonClick(stage::SceneNode* obj);
    void Button_SysAdvertiseOnButtonClick(stage::SceneNode* obj);
    void Button_CreateGiftOnButtonClick(stage::SceneNode* obj);
    void Button_SideBarRewardOnButtonClick(stage::SceneNode* obj);
    void Button_TreasureOnButtonClick(stage::SceneNode* obj);
    void Button_TournamentOnButtonClick(stage::SceneNode* obj);
    void Button_PetOnButtonClick(stage::SceneNode* obj);
    void Button_TopOneOnButtonClick(stage::SceneNode* obj);
    void Button_DYHelpOnButtonClick(stage::SceneNode*) {}

    bool IsRoomMap();
    void RefreshBtn();
    void ShowCard();
    void ShowTournTopOne();
    void CheckAlert() { ChangeAlert(); }
    void ChangeAlert();
    void RefreshSysAdvInfo();
    void UpdateAdvBtnEnable(bool bEnable);
    void ShowBattleAnim(bool b, float x, float y, float z);

    // ---- quest tracker, buffs, water gauge, day clock, level gift
    void RefreshQuest(bool bReset);
    void Button_TaskInfoOnBtnClick(stage::SceneNode* obj) { Button_TaskOnButtonClick(obj); }
    void UpDateQuestTime(const CQuestInfo* quest, const std::string& strTime);
    void RefreshBuffer();
    void ClearAll();
    void UpdateBufferTime();
    void ShowWaterInfo(bool b);
    void RefreshWaterInfo();
    void RefreshWaterTime();
    void UpdateWaterPos(float x, float y, float z);
    void ReqStartGetWater();
    void InitClock();
    stage::TextLabel* GetClockLabel(std::int32_t i) const;
    void UpDateTime(bool bFirst);
    void UpdateClockNew();
    void UpdateLvGiftTime();
    // The countdown to a refill moment from the server's time: hours,
    // minutes and seconds of the span (its days dropped); empty when no
    // refill runs or the moment has passed.
    static std::string WaterTimeText(std::int64_t lRestoreStart, std::int32_t nWaterTime);

private:
    bool SwitchTo(eAllUIs to);
    void ShowTip(std::int32_t nString);
    // The level tip (string 970) with the needed level; false when it shows.
    bool CheckLevel(std::int32_t nNeedLevel);
    bool IsLevelGiftOffered();
    void PlaceAdvertButton();
    void CheckGuideOnShow();
    void InstallTimedPasses();

    stage::ComponentRef<GameMainUI> m_GameMainUI;
    std::vector<stage::NodeRef> m_lstQuestObj;
    bool m_bIsShowQuest = true;
    std::map<std::int32_t, stage::NodeRef> m_mapBuffer;
    std::vector<stage::ComponentRef<stage::TextLabel>> m_lstClock;
    bool m_bShowHero = false;
    std::string m_strLastMapName;
    eAllUIs m_eCurShowLogicUI = eUI_None;
    stage::NodeRef m_GuildArrow;
    std::int32_t m_nOldMapID = 0;
    bool m_bInitBuild = false;
    bool m_bCheckGuide = false;
    bool m_bClearWineHouse = false;
    std::int32_t m_nRoomMapID = 0;
    bool m_bIsReqMyCart = true;
    CallbackUIVisible m_CallbackCallbackUIVisible;
    CallbackVersionByServerControl m_CallbackVersionByServerControl;
};
