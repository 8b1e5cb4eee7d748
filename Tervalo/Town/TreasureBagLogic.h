#pragma once
// The treasure-house bag (screen 92): the items found in the treasure house
// as icon rows named "<bag place>_<item id>", the score that exchanging all
// of them gives, a single-item panel, and the four operations of request
// 333: exchange all or one for score (both confirmed), take all or one out.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureBagUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class TreasureBagLogic : public Logic, public LogicInstance<TreasureBagLogic, eUI_TreasureBag> {
public:
    static constexpr std::size_t kRedrawRow = 42;

    TreasureBagLogic() : Logic(eUI_TreasureBag) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void Refresh(bool bReset);
    void RefreshInfo();
    void RefreshBagList(bool bReset);
    void RefreshSingItem();
    void ShowSingleItem(bool bShow, std::int32_t nItemID, std::int32_t nIndex);

    void TryExchangeAllItem();
    void TryExchangeSingleItem();
    void TryRemoveAllItem();
    void TryRemoveSingleItem();
    void THouseExChangeItemCallBack(bool bPress);
    void IconItemOnButtonClick(stage::SceneNode* row);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_CloseSingleOnButtonClick(stage::SceneNode* /*obj*/) { ShowSingleItem(false, -1, 0); }

    const TreasureBagUI* View() const { return m_TreasureBagUI.Get(); }
    const std::vector<stage::NodeRef>& Rows() const { return m_lstPackObj; }
    std::int32_t SelItemID() const { return m_nSelItemID; }
    std::int32_t SelIndex() const { return m_nSelIndex; }

private:
    void InitData();
    void AskExchange(bool bAll, std::int64_t nScore);

    stage::ComponentRef<TreasureBagUI> m_TreasureBagUI;
    std::vector<stage::NodeRef> m_lstPackObj;
    std::int32_t m_nSelItemID = -1;
    std::int32_t m_nSelIndex = 0;
    bool m_bAllExChange = false;
};
