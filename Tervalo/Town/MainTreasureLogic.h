#pragma once
// The treasure house's dig screen (screen 86), shown for the whole stay in
// the treasure house: the main hero's card, silver and dig items, the 1, 10
// and 100 dig buttons, the box kinds with the boxes held, the period and
// match timers and a ticker of finds. A dig sends request 333; the boxes it
// gave show as world items around the main role while the dig buttons wait;
// near the match end an effect plays and the box opening screen opens.
//
// The dig buttons also come back when a dig fails, when it brings no new
// box, and, with one log line, when nothing answers within the safety time.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Items/CItemModel.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/MainTreasureUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace stage {
class TextLabel;
}  // namespace stage

class MainTreasureLogic : public Logic, public LogicInstance<MainTreasureLogic, eUI_MainTreasure> {
public:
    static constexpr std::size_t kRedrawRow = 41;
    static constexpr std::size_t kClockRow = 25;
    static constexpr std::size_t kAlertRow = 4;
    static constexpr std::int32_t kGoodBoxSound = 42;
    static constexpr std::int32_t kColourEnough = 15;
    static constexpr std::int32_t kColourShort = 16;
    // Seconds after a dig request after which the buttons come back when
    // neither a reply nor a box model has.
    static constexpr float kDefaultDigSafetyTime = 10.0f;

    MainTreasureLogic() : Logic(eUI_MainTreasure) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset);
    // Once a second, also while hidden: timers and the open-box effect.
    void UpdateTime();
    void CheckAlert();

    // ---- digging
    void TryReqDigTreasure(std::int32_t nMaxCount);
    void UseDigTreasureCallBack(bool bPressYes);
    std::int32_t GetCanDigCount() const;
    void RefreshDigButton(bool bEnable);
    // A dig reply that failed or brought no new box.
    void DigAnsweredWithoutBoxes();
    void SetDigSafetyTime(float fSeconds) { m_fDigSafetyTime = fSeconds; }

    // ---- box models: (box id, new boxes) in box order
    void UpdateBoxModel(const std::vector<std::pair<std::int32_t, std::int32_t>>& dicBox);
    void CreateBoxModel();
    void RemoveBoxModel();
    void RefreshBoxModel(float fDTime);
    bool IsHaveBoxModel() const { return !m_dicBoxModel.Empty(); }

    // ---- opening boxes
    void TryOpenTreasureBox();
    void InitOpenBoxEffect();
    void ShowOpenBoxEffect(bool bVisable);
    void OpenBoxEffCallBack();
    void SetOpenBoxEnable(bool bEnable);

    // ---- pending box counts of an opening that came while hidden
    std::int32_t GetBoxCount(std::int32_t nIndex) const;
    void SetNeedBoxCount(const std::vector<std::int32_t>* lstTempBoxCount);
    void ClearBoxCount() { m_lstNeedBoxCount.clear(); }
    bool HaveNeedBoxCount() const { return !m_lstNeedBoxCount.empty(); }

    // ---- labels and lists
    void RefreshMainHero();
    void RefreshInfo();
    void RefeshRoundLeftTime();
    void RefeshAutoLeftTime();
    void RefreshTreasureBoxList(bool bReset);
    void BoxItemOnButtonClick(stage::SceneNode* obj);

    // ---- ticker
    void InitTipsCtrl();
    void ResetBeginAnim();
    // Slot nSlot's tween finished. Slots started in one frame need not
    // finish in slot order (one enabled later in a frame's pass advances in
    // that frame), so the finished slot is the one that rests.
    void TipsCallBack(std::int32_t nSlot);
    void CheckFullBullTips();
    void CheckShowBull() { ResetBeginAnim(); }
    // The player's own finds: item id -> count, in map order.
    void CheckInsertBullItem(const stage::OrderedMap<std::int32_t, std::int32_t>& dicBullItem);
    stage::SceneNode* GetTipsObjByIndex(std::int32_t nIndex) const;
    stage::TextLabel* GetTipsLableByIndex(std::int32_t nIndex) const;

    const MainTreasureUI* View() const { return m_MainTreasureUI.Get(); }
    const std::vector<stage::NodeRef>& BoxCells() const { return m_lstBoxTreasureBoxObj; }
    // The ticker's waiting lines, in the order they show.
    std::span<const std::string> WaitingTips() const {
        return {m_lstTipsRoom.data() + m_nTipsBegin, m_nTipsEnd - m_nTipsBegin};
    }
    const stage::OrderedMap<std::int32_t, CItemModel>& BoxModels() const { return m_dicBoxModel; }
    bool IsDiging() const { return m_bIsDiging; }
    bool NeedShowEff() const { return m_bNeedShowEff; }

private:
    void InitData();
    void DigNow(std::int32_t nCount);
    // A new waiting line's kept string, after the waiting ones.
    std::string& NextTipRoom();
    // The bulletin line of a find over `out`: the name escaped, the item in
    // its colour, the count.
    void WriteBullLine(std::string& out, std::string_view strName, std::int32_t nItemID, std::int32_t nCount);

    stage::ComponentRef<MainTreasureUI> m_MainTreasureUI;
    std::vector<stage::NodeRef> m_lstBoxTreasureBoxObj;
    std::int32_t m_nCurFinishIndex = 0;
    std::int32_t m_nMaxShowIndex = 3;
    // The ticker's lines are kept strings written in place: the waiting ones
    // are [m_nTipsBegin, m_nTipsEnd), and a line shown swaps its string for
    // its label's previous text, so the same buffers go round.
    std::vector<std::string> m_lstTipsRoom;
    std::size_t m_nTipsBegin = 0;
    std::size_t m_nTipsEnd = 0;
    // Kept room for a line's escaped name and coloured item.
    std::string m_strTipName;
    std::string m_strTipItem;
    float m_fTotalShowTime = 5.0f;
    bool m_bNeedShowEff = false;
    std::int32_t m_nUseMaxCount = 1;
    stage::OrderedMap<std::int32_t, CItemModel> m_dicBoxModel;
    float m_fDelayBoxCreate = 0.0f;
    float m_fDelayTime = 1.0f;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicNeedCreaeBox;
    bool m_bCanCreateModel = false;
    bool m_bIsDiging = true;
    std::vector<std::int32_t> m_lstNeedBoxCount;
    // Seconds since the last dig request while its answer is outstanding;
    // below 0 when none is.
    float m_fDigWait = -1.0f;
    float m_fDigSafetyTime = kDefaultDigSafetyTime;
    bool m_bTipsReady = false;
};
