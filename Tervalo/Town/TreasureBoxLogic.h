#pragma once
// The treasure house's box opening screen (screen 87): a strip with the
// box kinds and their counts, and eight reel columns, one per box kind,
// listing the items that box can give. Showing starts the columns one
// every 0.2 s (each column's animation, then its reel's spin); reply 1503
// brings the result, which repaints the columns 2.5 s after the later of
// the show and the result; under each column the price of the item on its
// rest line. When every column has come to rest with a result OK shows,
// which returns to the dig screen and opens the open-result screen.
//
// Mended: a configuration of fewer than eight box kinds leaves the missing
// columns without cells (they are at rest at once); a result index outside
// a box's rows counts its boxes toward the dig items but adds no item, and
// the repaint clamps it to the rows; the totals are 64-bit.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureBoxUI.h"

namespace stage {
class ScrollArea;
class TextLabel;
}  // namespace stage
class ScollItemMove;

class TreasureBoxLogic : public Logic, public LogicInstance<TreasureBoxLogic, eUI_TreasureBox> {
public:
    // Item id -> total count, in first-seen order; the open-result screen
    // shows this map itself.
    using ResultMap = stage::OrderedMap<std::int32_t, std::int32_t>;

    static constexpr std::int32_t kColumns = 8;
    static constexpr float kCellHeight = 105.0f;
    static constexpr float kPriceTop = 40.0f;
    static constexpr float kPriceBottom = -65.0f;

    TreasureBoxLogic() : Logic(eUI_TreasureBox), m_dicResultItem(std::make_shared<ResultMap>()) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset);
    // Reply 1503: the item and the result index per box kind, and whether
    // the server opened the boxes itself.
    void OpenResult(const std::vector<std::int32_t>& lstItem, const std::vector<std::int32_t>& lstIndex, bool bAuto);
    void CloseResult();
    // The reels' call-backs (virtual: the reels' tests record them).
    virtual void RefreshResultByIndex(std::int32_t nIndex, std::int32_t nRandResultIndex);
    virtual void EndTreasureBoxOpen(std::int32_t nIndex);
    // OK and Close.
    void ShowOpenTreasure();

    std::int64_t GetCurConsumeSpeItem() const { return m_nCurConsumeSpeItemCnt; }
    std::int32_t GetShowBoxCount(std::int32_t nIndex) const;
    void ResetShowPos(bool bReset);
    stage::SceneNode* GetGridByIndex(std::int32_t nIndex) const;
    stage::ScrollArea* GetScrollViewByIndex(std::int32_t nIndex) const;
    stage::TextLabel* GetLabelByIndex(std::int32_t nIndex) const;

    void RefreshBoxItemList(bool bReset);
    void RefreshItemListByIndex(std::int32_t nIndex, bool bReset);
    void ShowNextPlayAnim(bool bReset);
    void RereshAllPrice();
    void RefreshAllResult();
    void ShowOpenResult();
    void RefreshBtnShow();
    void HideOtherUI();
    void CheckOpenBoxCount();

    const TreasureBoxUI* View() const { return m_TreasureBoxUI.Get(); }
    const std::vector<stage::NodeRef>& StripIcons() const { return m_lstBoxTreasureBoxObj; }
    const std::vector<stage::NodeRef>* ColumnCells(std::int32_t nIndex) const;
    ScollItemMove* Reel(std::int32_t nIndex) const;
    const std::shared_ptr<ResultMap>& ResultItems() const { return m_dicResultItem; }
    std::int64_t GetMoney() const { return m_lGetMoney; }
    bool HaveResult() const { return m_bHaveResult; }
    bool ResultAnimEnd() const { return m_bResultAnimEnd; }
    std::int32_t OpenBoxCount() const { return m_nOpenBoxCount; }
    std::size_t EndedColumns() const { return m_dicEndScoll.size(); }
    const std::vector<std::int32_t>& BoxIndexes() const { return m_lstBoxIndex; }

private:
    void InitData();

    stage::ComponentRef<TreasureBoxUI> m_TreasureBoxUI;
    bool m_bInitItem = false;
    std::vector<stage::NodeRef> m_lstBoxTreasureBoxObj;
    std::map<std::int32_t, std::vector<stage::NodeRef>> m_dicBoxTreasureBoxObj;
    std::map<std::int32_t, std::int32_t> m_dicEndScoll;
    bool m_bHaveResult = false;
    std::shared_ptr<ResultMap> m_dicResultItem;
    std::int64_t m_lGetMoney = 0;
    std::vector<std::int32_t> m_lstBoxIndex;
    std::int32_t m_nOpenBoxCount = 0;
    std::int64_t m_nCurConsumeSpeItemCnt = 0;
    bool m_bResultAnimEnd = false;
    bool m_bStartPlayAnim = false;
    float m_fDelayPlayTime = 0.0f;
    float m_fDelayMaxTime = 0.2f;
    std::int32_t m_nCurPlayindex = 0;
    float m_fDelayResultTime = 0.0f;
    float m_fDelayResultMaxTime = 2.5f;
    // The reel found on each column (or none), with the column's creation
    // index, its count of components and the creation index of its last:
    // any component added or removed changes one of them, and the hidden
    // screen asks for the reels every frame.
    struct KeptReel {
        std::uint64_t column = 0;
        std::size_t components = 0;
        std::uint64_t last = 0;
        ScollItemMove* reel = nullptr;
    };
    mutable std::array<KeptReel, kColumns> m_reels;
    // A column's reel was made (the frame pass turns reels only from then on).
    bool m_bReelsMade = false;
};
