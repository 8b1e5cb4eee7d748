#pragma once
// The life-skill screen (screen 32, root "LiveSkill") and its growing page:
// the growing level and land level headers, the land level-up panel, the
// item list under the plots (the seeds, or the tending tools), the eight
// plot cells (GrowListCtrl "GrowList1".."GrowList8") and their operation
// rows (LiveSkillOpeBtnCtrl "LiveSkillOpeBtn1".."LiveSkillOpeBtn8"), and
// everything the player does there: sowing by dropping a seed cell on a
// plot or by swiping a held cell across plots, tending a plot's pending
// event with its tool, harvesting one plot or all, clearing a plot; and the
// growing replies of LiveSkillNet. Plots are numbered 0 to 7, the key of
// the main role's plot records. The fishing page plays an attempt as a
// state machine of clips on "FishAnim" with a balance bar; the reading page
// starts and stops one book with a time bar over the server's interval.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LiveSkillUI.h"

class CItemPair;
class CRandom;
class GrowItemCtrl;
class GrowListCtrl;
class LiveSkillOpeBtnCtrl;

enum eGrowOpeType : std::int32_t {
    eOpeType_ZhongZi = 1,  // seeds
    eOpeType_Other = 2,    // tools
    eOpeType_Max = 3,
};

enum eFishingState : std::int32_t {
    eFishState_WaitServer = -1,
    eFishState_Start = 0,
    eFishState_NoStart = 1,
    eFishState_Waiting = 2,
    eFishState_Balance = 3,
    eFishState_Succ = 4,
    eFishState_Fail = 5,
    eFishState_FailByEat = 6,
};

class LiveSkillLogic : public Logic, public LogicInstance<LiveSkillLogic, eUI_LiveSkill> {
public:
    // The plot's crop made by the crops' manager and entered into the scene
    // at the position, in the state.
    static void CreateGrow(std::int32_t nPlotMapID, std::int32_t nGrowID, std::int32_t nState, float x, float z);
    static constexpr std::int32_t kPlots = 8;
    // The UI updater's rows this screen fills: the one-second plot times
    // and the dirty-screen redraw.
    static constexpr std::size_t kClockRow = 11;
    static constexpr std::size_t kRedrawRow = 24;

    LiveSkillLogic();
    ~LiveSkillLogic() override;

    // ---- frame
    void InitLogic(const std::string& strRootName) override;
    // Hiding also ends a swipe.
    void SetVisible(bool bVisable) override;
    // While shown and a cell is held: the swipe planting.
    void UpdateUI(float fTime, float fDTime) override;

    // The main town's growing building: the growing page on the growing
    // area (the object whose children mark the plots).
    void ShowGrowList(std::int32_t nGrowMapID, std::int32_t uId, stage::SceneNode* obj);
    void ShowLiveSkill(std::int32_t eType, std::int32_t nID, stage::SceneNode* growParentObj, bool bReset);
    void ShowLiveSkillCommon(bool bShow);
    void ShowShouHuoAnim(bool bShow);
    void UpdateBtnShow(bool bReset);
    void Refresh(bool bReset);
    void RefreshGrow();
    void RefreshGrowInfo(bool bReset);
    void RefreshGrowList(bool bReset);
    void RefreshGrowOtherList(bool bReset);
    void RefreshGrowModel();
    void ClearGrowEffect();
    void SetCurGrowOpeType(std::int32_t type);
    void ShowTuDiLvUp(bool bShow);
    void RefreshTuDiLvUpInfo();
    // Each second while shown: the plots' remaining times.
    void UpdateGrowTime();
    // Asks first while a book is read; otherwise closes.
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void CloseLiveSkill();
    bool IsGrow() const { return m_eCurLiveSkillType == eLiveSkill_Grow; }

    // The plot cell and operation row of plot n (0..7); null otherwise.
    stage::SceneNode* GetGrowListByIndex(std::int32_t n) const;
    stage::SceneNode* GetGrowOpeBtnByIndex(std::int32_t n) const;
    GrowListCtrl* GetGrowListCtrl(std::int32_t n) const;
    LiveSkillOpeBtnCtrl* GetGrowOpeBtnCtrl(std::int32_t n) const;
    // For the tutorial.
    stage::SceneNode* GetFirstGrowItem() const;
    stage::SceneNode* GetFirstGrowOpeBtn(std::int32_t nIndex, bool bClick) const;
    void ShowDragRoot();

    // ---- planting, tending, harvest
    void GrowItemOnButtonClick(stage::SceneNode* obj);
    void GrowItemSelectOnButtonClick(stage::SceneNode* obj);
    void GrowItemOnBtnPress(stage::SceneNode* obj, bool bIsDown);
    void ClearSelGrow();
    void UpdateStartGrow();
    // The widget under the finger this frame (null for none): a plot's
    // widget not met before in this swipe sows there.
    void SwipeOver(stage::SceneNode* hit);
    // The plot number of the plot cell that is obj's parent; -1 otherwise.
    std::int32_t GetCurSelIndexByObj(const stage::SceneNode* obj) const;
    void OnDragItemToHoverTuDi(stage::SceneNode* obj, bool bIsOver);
    void OnDragItemToTuDi(stage::SceneNode* srcObj, stage::SceneNode* targetObj);
    void OnDragItemToOpeBtn(stage::SceneNode* srcObj, stage::SceneNode* targetObj);
    static bool IsGrowOpeBtn(std::int32_t nItemID);
    // True when the tending request was sent.
    bool StartGrowOpe(std::int32_t nIndex, std::int32_t type);
    // The plot cell's busy flag; missing cells count as busy here and as
    // idle for the plot timer.
    bool IsGrowOpeAnim(std::int32_t nIndex) const;
    bool IsPlayGrowOpeAnim(std::int32_t nGrowMapID) const;
    void SetPlayGrowOpeAnim(std::int32_t nIndex, bool bOpeAnim);
    void ClearPlayGrowOpeAnim(std::int32_t nGrowMapID) { SetPlayGrowOpeAnim(nGrowMapID, false); }
    void SetPlayGrowOpeBtn(std::int32_t nIndex, std::int32_t type);
    void StartPlayShouHuoAnim(std::int32_t nIndex);
    void StartShouHuo(std::int32_t nGrowMapID);
    void ReqAllGetGrowHarvest();
    void StartRemoveGrow(std::int32_t nGrowMapID);
    void StartRemoveGrowCallBack(bool bPress);

    // ---- growing replies
    void AckGrowStart(std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID, float fPosX, float fPosY,
                      std::int64_t lStartTime, std::int32_t nEventID);
    void AckGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID, std::int32_t nState, std::int64_t lTime,
                    std::int32_t nFeiCount);
    // A refused tending: the plot may be tended again.
    void AckGrowOpeRefused(std::int32_t nGrowMapID);
    void AckGrowHarvest(std::int32_t nGrowMapID, std::int32_t nExp, std::int32_t nLevel, bool bLevelUp);
    void AckRemoveGrow(std::int32_t nGrowMapID);
    void GrowOpeCallBack();

    // ---- fishing
    // The page has no opener: the start button does nothing.
    void Button_StartFishOnButtonClick(stage::SceneNode* /*obj*/) {}
    void StartFishing() {}
    void Button_EndFishOnButtonClick(stage::SceneNode* /*obj*/) { EndFishing(); }
    // Ends the attempt and reports it (request 111).
    void EndFishing();
    std::int32_t ResultFishState();
    void UpdateFishBtn();
    // Plays the clip of the current state on "FishAnim".
    void PlayFishAnim();
    // The end of a state clip ("FishAnimCallBack"): the next state.
    void PlayFishAnimCallBack();
    // Another wait or a bite.
    void StartWaiting();
    // The attempt ends on the client: idle again and the rod check.
    void EndFishAnimCallBack();
    // The fish-result reply, the state already set to 4 or 5.
    void AckFishResult();
    void SetServerFishResult(bool bSucc);
    void UpdateFishBalanceSlider();
    void SetSliderFishBalanceVisable(bool bShow);
    // A fish item gained: its icon into "Sprite_FishBg"; nothing for null.
    void AddDropFish(const CItemPair* pItemPair);
    // A caught fish by its item id on the fishing page, when the screen was
    // made and the item has a row.
    static void AddDropFishOf(std::int32_t nItemID);
    std::int32_t CurFishState() const { return m_eCurFishState; }
    void SetCurFishState(std::int32_t eState) { m_eCurFishState = eState; }
    bool IsFirstFish() const { return m_bFirstFish; }
    std::int32_t WaitingCount() const { return m_nWaitingCount; }
    bool IsStartFishBalance() const { return m_bStartFishBalance; }
    float FishBalanceTime() const { return m_fFishBalanceTime; }

    // ---- reading
    void Button_StartBookOnButtonClick(stage::SceneNode* /*obj*/) { StartBook(); }
    void Button_StopBookOnButtonClick(stage::SceneNode* /*obj*/) { StopBook(); }
    void StartBook();
    // Forgets the book on the main role; no request.
    void StopBook();
    void CloseBookCallBack(bool bPressYes);
    void UpdateBookBtn(bool bStart);
    void UpdateBookTimeSlider();
    void SetSliderBookTimeVisable(bool bShow);
    void ClearBookTime();
    void ResetBookTotalTime(float fTotalTime);
    // The life-skill type of a book kind: kinds 1 to 5 give 10 to 14,
    // every other kind 12.
    static std::int32_t GetBookType(std::int32_t nBookType);
    // The reading replies: kind 2 with an interval stores the reading on
    // the main role; the result only asks for a refresh.
    void AckLiveSkillStart(std::int32_t nLiveSkillType, std::int32_t nLiveSkillID, std::int32_t nIntervalTime);
    void AckLiveSkillGet();
    bool IsStartBook() const { return m_bStartBook; }
    float BookTotalTime() const { return m_fTotalTime; }
    float BookCurTime() const { return m_fCurTime; }

    LiveSkillUI* GetLiveSkillUI() const { return m_LiveSkillUI.Get(); }
    std::int32_t CurLiveSkillType() const { return m_eCurLiveSkillType; }
    std::int32_t LiveSkillID() const { return m_nLiveSkillID; }
    std::int32_t CurGrowOpeType() const { return m_eCurGrowOpeType; }
    const std::vector<stage::NodeRef>& GrowItemCells() const { return m_lstGrowItemObj; }
    stage::SceneNode* SelGrowObj() const { return m_SelGrowObj.Get(); }
    std::int32_t PendingRemove() const { return m_nGrowMapID; }

private:
    void InitGrowList();
    void InitClip();
    // The cell k of the item list, re-activated or cloned from the template.
    stage::SceneNode* ItemCell(std::size_t k, stage::SceneNode& grid, stage::SceneNode& tpl);
    void EndItemList(std::size_t k, bool bReset);
    void RegisterGrowItemOnButtonClick(GrowItemCtrl& ctrl, stage::SceneNode& obj);
    // The world position of plot n under the growing area; false without one.
    bool PlotPosition(std::int32_t n, stage::Vector3& pos) const;
    void SowAt(std::int32_t nItemID, std::int32_t n);
    std::string ToolDesc(std::int32_t nLevel) const;
    void RegisterFishBookButtons(LiveSkillUI& ui);
    void NewFishDeck();
    void StopFishBalance();

    stage::ComponentRef<LiveSkillUI> m_LiveSkillUI;
    std::int32_t m_eCurLiveSkillType = eLiveSkill_Fish;
    std::int32_t m_nLiveSkillID = 0;
    std::vector<stage::NodeRef> m_lstGrowItemObj;
    bool m_bPlayGrowOpeAnim = false;
    stage::NodeRef m_pGrowParerntObj;
    std::int32_t m_eCurGrowOpeType = eOpeType_ZhongZi;
    std::int32_t m_nGrowMapID = 0;
    stage::NodeRef m_SelGrowObj;
    std::vector<stage::NodeRef> m_lstGrowHover;
    stage::NodeRef m_lastHit;
    std::int32_t m_eCurFishState = eFishState_NoStart;
    bool m_bFirstFish = true;
    std::int32_t m_nWaitingCount = 0;
    std::unique_ptr<CRandom> m_pRandom;
    bool m_bStartBook = true;
    bool m_bStartFishBalance = false;
    float m_fFishBalanceTime = 0.0f;
    float m_fFishBalanceTotalTime = 2.0f;
    float m_fTotalTime = 0.0f;
    float m_fCurTime = 0.0f;
};
