#pragma once
// The bag screen: the bag's items in seven tabs as a scrolling grid of item
// cells, five to a row. The grid is virtual: only (m_maxLine x 5) cells
// exist, m_maxLine = ceil(panel height / cell height) + 2, and a scroll of
// half a cell or more refills them in place. A touch opens the item tips
// (or, with the warehouse shown beside the bag, moves the item across);
// the screen sorts the bag, locks and unlocks the selected item, and takes
// the updates of the item replies after a sale, a destruction or a quick
// sell. In give mode (ShowGive, called by the NPC manager) the tips item
// goes to an NPC: to its quest, or by the NPC's exchange record. Main
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/StoreUI.h"

class CCharItem;

enum class eStoreShowType : std::int32_t {
    eShowType_All = 0,
    eShowType_Other = 1,
    eShowType_Skill = 2,
    eShowType_Equip = 3,
    eShowType_WineFood = 4,
    eShowType_Gem = 5,
    eShowType_Material = 6,
};

class StoreLogic : public Logic, public LogicInstance<StoreLogic, eUI_Store> {
public:
    // The dirty-screen redraw row of the bag.
    static constexpr std::size_t kRedrawRow = 3;
    static constexpr std::int32_t kPerLine = 5;

    StoreLogic() : Logic(eUI_Store) {}

    void InitLogic(const std::string& strRootName) override;
    // Showing opens on the first tab, redraws with a reset and opens the
    // tips of the first cell (unless the warehouse is shown, which ends
    // give mode and hides the tips).
    void SetVisible(bool bShow) override;
    // Refills the grid once the scroll moved half a cell or more.
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset);
    void RefreshPackItem(bool bReset);
    // Nothing for the current tab; another resets the scroll and redraws.
    void SetStoreShowType(eStoreShowType eType);
    eStoreShowType CurShowType() const { return m_eCurShowType; }
    bool IsQuickSellPage() const;
    bool Give() const { return m_bIsGive; }
    void SortBag();

    // ---- give mode
    // Enters give mode for the NPC and switches the main HUD to the bag.
    void ShowGive(std::int32_t nNpcID);
    // The give button: to a quest of the NPC that takes the item (the bag
    // then closes), else the give panel opens.
    void TryStartGive();
    // The give panel on the tips item; it closes without one.
    void ShowGiveInfo(bool bShow);
    void RefeshGiveInfo(bool bReset);
    void RefreshGiveCount();
    void DecGiveCount();
    // Clamped to 0 .. the stack's count - 1, then one more.
    void AddGiveCount();
    // Every stack of the item id held.
    void AllGiveCount();
    // The panel's give button: the NPC's exchange rules, then the request.
    void TryStartNpcGive();
    std::int32_t GiveCount() const { return m_nCurCount; }

    // Lock and unlock the selected item (texts 753, 754, 755 when they do not fit).
    void ReqStartLockItem();
    void ReqStartUnLockItem();

    // Opens the tips for the cell (the last one past the end); a hidden
    // cell clears the tips.
    void ShowItemTipsInfo(std::int32_t nIndex);
    // The first shown cell named by the item's only id; -1 when none.
    std::int32_t GetItemShowIndex(const CCharItem& item) const;
    // The tutorial's item pick: the first cell, shown or not, holding an item
    // of that item-table id; null when none.
    stage::SceneNode* GetSelItem(std::int32_t nItemID) const;
    // After a sale or destruction: the custom skill and the new mark go, the
    // item's cell hides, and nIndex is brought within the shown cells.
    bool DeleteItem(std::int64_t lOnlyID, std::int32_t& nIndex);
    // After a quick sell: every item leaves the bag with its custom skill
    // and new mark. False for no list.
    bool DeleteItemList(const std::vector<std::int64_t>* lstOnlyID);

    // A cell's touch: the tips for its item and the selection, or with the
    // warehouse shown a move between bag and warehouse.
    void StoreItemOnButtonClick(stage::SceneNode* obj);
    // Clears the new marks, back to the exploration or main HUD, hides the
    // warehouse and the tips, ends give mode, releases the request lock.
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    StoreUI* GetStoreUI() const { return m_StoreUI.Get(); }
    const std::vector<std::shared_ptr<CCharItem>>& Items() const { return m_lstAllItem; }
    const std::vector<stage::NodeRef>& Cells() const { return m_mapShowItem; }
    const std::shared_ptr<CCharItem>& SelItem() const { return m_pSelCharItem; }
    void SetCurSelItem(std::shared_ptr<CCharItem> pItem) { m_pSelCharItem = std::move(pItem); }
    std::int32_t MaxLine() const { return m_maxLine; }
    std::int32_t CellHeight() const { return m_cellHeight; }

    // The warehouse screen is shown beside the bag.
    static bool WarehouseShown();

private:
    void BuildList();
    float ScrollY() const;
    std::int32_t ShownCells() const;

    stage::ComponentRef<StoreUI> m_StoreUI;
    std::vector<std::shared_ptr<CCharItem>> m_lstAllItem;
    std::vector<stage::NodeRef> m_mapShowItem;
    bool m_bIsGive = false;
    std::int32_t _nNpcID = 0;
    std::int32_t m_nCurCount = 1;
    eStoreShowType m_eCurShowType = eStoreShowType::eShowType_Other;
    float m_height = 0.0f;
    std::int32_t m_cellHeight = 0;
    std::int32_t m_maxLine = 0;
    bool m_bInit = false;
    float lastY = 0.0f;
    std::shared_ptr<CCharItem> m_pSelCharItem;
};
