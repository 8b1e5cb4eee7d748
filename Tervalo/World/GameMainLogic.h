#pragma once
// The main town HUD, screen 6: the main hero's portrait and bars, the column
// of feature buttons with their red dots and badges, the quest tracker, the
// buff icons, the water gauge, the day clock and the level-gift countdown. The
// root follows the game state (SetRootVisible); the screen switch shows and
// hides the inner panel (SetVisible). What it shows of other parts of the
// game (the tracker's main task, the red dots, the fund's button) it reads
// from their owners, and its buildings open their owners' screens.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/World/BuildButtonMemo.h"
#include "TervaloUtil/Common/ColliderVerdictMemo.h"
#include "TervaloUtil/Screens/GameMainUI.h"
#include "TervaloUtil/Tables/eBuild_BuildType.h"

class BuildColliderCtrl;
class ButtonBuildCtrl;
class CPhotoPlayer;
class CLevelGiftInfo;
class CQuestInfo;
class FlyColliderCtrl;
class GuildArrowCtrl;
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
    // The volumes that rest for this screen look again without it.
    ~GameMainLogic() override { WakeBuildVolumes(); }

    // The switch between two screens of the screens' registry: the source
    // hidden and the target shown; false, changing nothing, unless both are
    // made.
    static bool ChangeTo(eAllUIs from, eAllUIs to);
    // The hero screen's detail page closed, when it is made.
    static void CloseHeroDetail();
    // The level gift's screen, when it is made.
    static void ShowLevelReward();
    // The month card's screen on that card, shown only when its row exists.
    static void ShowCard(std::int32_t nCard);
    // The level gift on offer, null when none is.
    static const CLevelGiftInfo* OfferedLevelGift();
    // The wine house or a room of a building (GameMain.EnterWineHouseMap):
    // the fog of war off, then a flight (kind 1) asked of the server when
    // the map has a row.
    static void EnterWineHouseMap(std::int32_t nMapID);
    // The treasure house (GameMain.EnterTreasureHouseMap): a flight (kind 1)
    // asked of the server when the map has a row; a locked house whose
    // opening area is not passed shows text 1029 instead.
    static void EnterTreasureHouseMap(std::int32_t nMapID);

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
    void SetInitBuild(bool b) {
        m_bInitBuild = b;
        SetFrameWork(true);
    }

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

    // ---- floating building and travel buttons (GameMainLogicBuild.cpp)
    void AddFlyName(FlyColliderCtrl& volume);
    void AddBuildName(BuildColliderCtrl& volume);
    // True while the volume's last pass did nothing and nothing it read has
    // changed since: its next pass would do nothing again.
    bool BuildButtonStands(const BuildColliderCtrl& volume);
    // One stand check for the whole set of building volumes: true when the
    // last frame's visits all found their buttons standing and nothing they
    // read has changed since (the placements' count, the tree, the shared
    // inputs), so this volume's own check would say the same. After a
    // visit that ran its own check, NoteBuildVisit says how it went.
    bool BuildSetStands(const BuildColliderCtrl& volume);
    void NoteBuildVisit(const BuildColliderCtrl& volume, bool bStood);
    // While the set stands only the first volume the frame visits stays in
    // the frame pass to check it: the others leave (RestBuildVolume), and
    // the check that finds the set moved brings them back in the same pass
    // (they come after the first in creation order), as does any volume
    // coming live or going (WakeBuildVolumes).
    void RestBuildVolume(BuildColliderCtrl& volume);
    void WakeBuildVolumes();
    // A travel volume visited after this frame's check found the set
    // standing, with nothing moved since and no guide arrow target to
    // measure against, would do nothing: it rests with the buildings.
    bool FlyVolumeStands(const FlyColliderCtrl& volume) const;
    void RestFlyVolume(FlyColliderCtrl& volume);
    // A volume visited after this frame's check found the set standing,
    // with no placement moved since: what it read of the placements, the
    // tree and the role stands as long as the set does.
    bool StandsAfterSetCheck(const stage::NodeComponent& volume) const;
    // A passage gate that found nothing to do rests with the buildings. A
    // gate whose shut verdict it asks for each frame passes it (its table,
    // row index and clock window), so the set's check wakes it when the
    // verdict would be worked out again.
    void RestGate(stage::NodeComponent& gate, const ColliderVerdictMemo* verdict);
    void RereshFlyList();
    // 0 or less: every registered building.
    void RefreshBuildList(std::int32_t nBuildID);
    void RefreshBuildBtn();
    void RefreshNpcVisit();
    bool IsNeedRefreshBuildBtn();
    void UpdateFlyBtnPos(FlyColliderCtrl& volume);
    void UpdateBuildBtnPos(BuildColliderCtrl& volume);
    // Places the floating button over the world point; false when it stood
    // (nothing moved since it was placed), true when it was placed or could
    // not be (no UI camera, no main role).
    bool UpdateObjPos(stage::SceneNode*& button, float x, float y, float z);
    void RegisterBuildButtonOnClick(ButtonBuildCtrl& ctrl);
    void RefreshFlyBoxShow(FlyColliderCtrl* volume);
    void OpeBuildUI(std::int32_t nBuildID);
    stage::SceneNode* GetEnterBuildObject(std::int32_t nFlyMapID) const;
    stage::SceneNode* GetBuildObject(std::int32_t nBuildID) const;
    FlyColliderCtrl* GetFlyColliderCtrl(std::int32_t nFlyMapID) const;
    BuildColliderCtrl* GetBuildColliderCtrl(std::int32_t nBuildID) const;
    stage::SceneNode* GetFlyColliderObj(std::int32_t nFlyMapID) const;
    stage::SceneNode* GetBuildColliderObj(std::int32_t nBuildID) const;
    ButtonBuildCtrl* GetNpcCtrlByType(eBuild_BuildType eType) const;
    bool IsInitBuild() const { return m_bInitBuild; }
    bool IsInitFly() const { return m_bInitFly; }
    stage::SceneNode* GrowObj() const { return m_pGrowObj.Get(); }

    // ---- wine-house hero models and town NPC models (GameMainLogicWineHouse.cpp)
    bool IsWineHouseMap() const;
    void SetWineHouseMapID(std::int32_t nMapID);
    void AddWineHouseBuildID(std::int32_t nBuildID);
    bool IsHaveBuildID(std::int32_t nBuildID) const;
    void RefreshWineHouse();
    void CheckUpdateWineHouse() { RefreshWineHouse(); }
    void ShowWineHeroPhotoModel(std::int32_t nBuildID, stage::SceneNode* parent);
    void ClearWineHouse();
    void ClearHeroPhoto();
    void ClearBuildCollider();
    bool IsClearWineHouse() const { return m_bClearWineHouse; }
    const std::vector<std::int32_t>& WineBuildIDs() const { return m_lstWineBuildID; }
    // The model standing in a hero slot building; null without one.
    CPhotoPlayer* WineHouseHeroModel(std::int32_t nBuildID) const;
    void CheckVisitModel();
    void RefreshNpcVisitModel();
    void RefreshVisitItemModel();
    void RefreshCartNpcModel();
    void RefreshPetNpcModel();
    std::uint64_t CurNpcVisitOnlyID() const { return m_lCurNpcVisitOnlyID; }
    std::uint64_t CurVisitItemOnlyID() const { return m_lCurVisitItemOnlyID; }
    std::uint64_t CurNpcCartOnlyID() const { return m_lCurNpcCartOnlyID; }
    std::uint64_t CurNpcPetMapOnlyID() const { return m_lCurNpcPetMapOnlyID; }

    // ---- guide arrow (GameMainLogicGuide.cpp)
    bool ShowGuildArrowObj(stage::SceneNode* target);
    bool ShowGuildArrow(float x, float y, float z, bool bShow);
    bool CheckDistance(bool bFlag = false);
    bool IsShowGuildArrow() const;
    stage::SceneNode* GetGuideArrowObject() const;
    GuildArrowCtrl* GetGuildArrowCtrl() const;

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
    static bool SwitchTo(eAllUIs to);
    void ShowTip(std::int32_t nString);
    // The level tip (string 970) with the needed level; false when it shows.
    bool CheckLevel(std::int32_t nNeedLevel);
    bool IsLevelGiftOffered();
    void PlaceAdvertButton();
    void CheckGuideOnShow();
    void InstallTimedPasses();
    // The button of the number in the registry, made from the template
    // "Button_Build" under the panel when missing; null without the panel or
    // the template.
    ButtonBuildCtrl* GetOrMakeButton(stage::OrderedMap<std::int32_t, stage::NodeRef>& buttons, std::int32_t n,
                                     const char* prefix);
    stage::SceneNode* BuildPanelTemplate(stage::SceneNode*& templ) const;
    struct VisitModelRule;
    void RefreshVisitModel(const VisitModelRule& rule);

    stage::ComponentRef<GameMainUI> m_GameMainUI;
    std::vector<stage::NodeRef> m_lstQuestObj;
    bool m_bIsShowQuest = true;
    std::map<std::int32_t, stage::NodeRef> m_mapBuffer;
    std::vector<stage::ComponentRef<stage::TextLabel>> m_lstClock;
    bool m_bShowHero = false;
    std::string m_strLastMapName;
    eAllUIs m_eCurShowLogicUI = eUI_None;
    stage::OrderedMap<std::int32_t, stage::ComponentRef<FlyColliderCtrl>> m_dicFlyObj;
    stage::OrderedMap<std::int32_t, stage::ComponentRef<BuildColliderCtrl>> m_dicBuildObj;
    stage::OrderedMap<std::int32_t, stage::NodeRef> m_mapFlyBtnObj;
    stage::OrderedMap<std::int32_t, stage::NodeRef> m_mapBuildBtnObj;
    // Where a floating button was last placed from (UpdateObjPos): it is
    // written again only when its target, a camera's view (the screen
    // included) or its own placement chain moved.
    struct ButtonSpot {
        std::uint64_t at = 0;  // the placements' change count after the write; 0: never placed
        stage::Vector3 target{0.0f};
        std::uint64_t mainView = 0;
        std::uint64_t uiView = 0;
        const stage::Vector3* offset = nullptr;
        // The button's control as of the world's tree version ctrlTree: it
        // is looked up again only when a component joined or left.
        const ButtonBuildCtrl* ctrl = nullptr;
        std::uint64_t ctrlTree = 0;
        bool SamePlace(const ButtonSpot& o) const {
            return target == o.target && mainView == o.mainView && uiView == o.uiView && offset == o.offset;
        }
    };
    // By the button node's creation index.
    std::map<std::uint64_t, ButtonSpot> m_buttonSpots;
    // Moves whenever the buildings' registry, their buttons or the grow
    // volume change (BuildButtonMemo).
    std::uint64_t m_buildRegistry = 0;
    // The cameras' part of BuildButtonMemo, the same for every volume of a
    // frame: taken again in a new frame, when a placement moved or a node
    // or component changed, and by every pass that keeps a memo.
    struct BuildPassCameras {
        std::int64_t frame = -1;
        std::uint64_t moves = 0;
        std::uint64_t tree = 0;
        const void* table = nullptr;
        const void* ui = nullptr;
        const void* main = nullptr;
        std::uint64_t uiView = 0;
        std::uint64_t mainView = 0;
    };
    BuildPassCameras m_buildCameras;
    BuildButtonMemo BuildPassInputs(const BuildColliderCtrl& volume, bool fresh);
    // The volumes' visits of one frame (BuildSetStands): whether each so far
    // stood with the same count and shared inputs (buildID 0) before and
    // after it, and whether this frame's visits are skipped.
    struct BuildSetPass {
        std::int64_t frame = -1;
        bool allStood = false;
        bool skipping = false;
        std::uint64_t moves = 0;
        BuildButtonMemo inputs;
        // The creation index of the frame's first visited volume.
        std::uint64_t first = 0;
    };
    BuildSetPass m_buildSet;
    // The volumes out of the frame pass while the set stands.
    std::vector<stage::ComponentRefBase> m_restingBuilds;
    // What a resting gate's verdict read; `kept` false while no gate rests
    // on one.
    ColliderVerdictMemo m_restingVerdict;
    void RestVolume(stage::NodeComponent& volume);
    void AddBuildNameOnce(BuildColliderCtrl& volume);
    stage::NodeRef m_pGrowObj;
    std::int32_t m_nOldMapID = 0;
    stage::NodeRef m_GuildArrow;
    stage::ComponentRef<GuildArrowCtrl> m_GuildArrowCtrl;
    bool m_bInitBuild = false;
    bool m_bInitFly = false;
    bool m_bCheckGuide = false;
    std::int32_t m_nWineHouseMapID = 0;
    std::vector<std::int32_t> m_lstWineBuildID;
    stage::OrderedMap<std::int32_t, std::shared_ptr<CPhotoPlayer>> m_dicWineHouseHeroModel;
    bool m_bClearWineHouse = false;
    std::uint64_t m_lCurNpcVisitOnlyID = 0;
    std::uint64_t m_lCurVisitItemOnlyID = 0;
    std::int32_t m_nRoomMapID = 0;
    std::uint64_t m_lCurNpcCartOnlyID = 0;
    bool m_bIsReqMyCart = true;
    std::uint64_t m_lCurNpcPetMapOnlyID = 0;
    CallbackUIVisible m_CallbackCallbackUIVisible;
    CallbackVersionByServerControl m_CallbackVersionByServerControl;
};
