#pragma once
// The collect screen (screen 67, root "Collect"): a small progress window
// over the duration the server grants. It runs the timed NPC operations
// (the start request goes out when it opens, the result request when the
// bar is full) and follows the start replies of the collect and search life
// skills; a use-item variant is prepared but opened by no screen. Closing
// resets the show type, both flags and both times. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CollectUI.h"

class CItemPair;
class CNpcOperatePair;

class CollectLogic : public Logic, public LogicInstance<CollectLogic, eUI_Collect> {
public:
    // What the window shows; 3 and above refresh and finish as an NPC
    // operation.
    enum eCollectShowType : std::int32_t {
        eType_Collect = 0,
        eType_Search = 1,
        eType_UseItem = 2,
        eType_NpcOprate = 3,
        eType_SliderMap = 4,
        eType_Max = 5,
    };

    CollectLogic();
    ~CollectLogic() override;

    void InitLogic(const std::string& strRootName) override;
    // Showing also hides the progress group.
    void SetVisible(bool bVisable) override;
    // While shown and running: the progress, and its end.
    void UpdateUI(float fTime, float fDTime) override;

    // The NPC dialogue's timed operation: opens the window and sends the
    // start request; null closes a shown window.
    void ShowNpcOperate(const CNpcOperatePair* pair);
    void ShowUseItem(const CItemPair* pair);
    void StartNpcOperate();
    // A progress of fPreTime seconds; shorter than a second closes.
    void StartCollect(float fPreTime);
    // The start reply of a collect (3), search (4) or NPC operation (6).
    void AckCollectStart(std::int32_t nLiveSkillType, std::int32_t nLiveSkillID, std::int32_t nIntervalTime);
    void AckCollectGet(std::int32_t nLiveSkillType, std::int64_t nLiveSkillID, std::int64_t nAddExp,
                       std::int64_t nExp, std::int64_t nLevel, std::int32_t nProgress, std::int64_t lRefreshTime,
                       bool bNeedFight, bool bShowTips, bool bTreasure);
    // A refused start: a window waiting for its NPC operation to start
    // closes, since it offers no way out while it waits.
    void AckCollectRefused(std::int32_t nLiveSkillType);
    void Refresh(bool bReset);
    void SetCaiJiSliderVisable(bool bVisable);
    void SetCollectItemVisable(bool bShow);
    void UpdateCollectSliderValue();
    void ClearCollectData();
    void EndCollect();
    void CloseCollect();
    // Only after a progress ran out: stop, then close.
    void CloseShowUI();
    void SetCollectState(bool bClose);
    void UseItemFinishCallBack();
    void NpcOperateFinishCallBack();

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    // Offline: tip 694; otherwise nothing.
    void Button_StartOnButtonClick(stage::SceneNode* obj);
    void Button_EndOnButtonClick(stage::SceneNode* obj);

    CollectUI* GetCollectUI() const { return m_CollectUI.Get(); }
    std::int32_t CurShowType() const { return m_CurShowType; }
    void SetCurShowType(std::int32_t eType) { m_CurShowType = eType; }
    bool IsStartCollect() const { return m_bStartCollect; }
    bool IsStartReqCollect() const { return m_bStartReqCollect; }
    float CollectTime() const { return m_fCollectTime; }
    float TotalCollectTime() const { return m_fTotalCollectTime; }
    const CNpcOperatePair* NpcOperatePair() const { return m_pNpcOperatePair.get(); }

private:
    // Shows the window on a variant with its exits hidden; without its row
    // a shown window closes (false).
    bool OpenVariant(std::int32_t eType, bool bHaveRow);

    stage::ComponentRef<CollectUI> m_CollectUI;
    float m_fCollectTime = 0.0f;
    float m_fTotalCollectTime = 3.0f;
    bool m_bStartCollect = false;
    std::shared_ptr<const CItemPair> m_pItemPair;
    std::int32_t m_CurShowType = eType_Collect;
    std::shared_ptr<const CNpcOperatePair> m_pNpcOperatePair;
    bool m_bStartReqCollect = false;
};
