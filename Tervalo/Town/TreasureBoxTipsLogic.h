#pragma once
// The treasure house's box tips (screen 94): what one box kind can give,
// an item cell per box-item row named "<row>_<item id>", and for the
// selected row the item's coloured name, its description and its chance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureBoxTipsUI.h"

class CTreasureHouseBoxItemPair;

class TreasureBoxTipsLogic : public Logic, public LogicInstance<TreasureBoxTipsLogic, eUI_TreasureBoxTips> {
public:
    TreasureBoxTipsLogic() : Logic(eUI_TreasureBoxTips) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    // Opens the window on a box with rows; while it is open only the rows
    // and the selection change.
    void ShowBoxInfo(std::int32_t nBoxID);
    void Refresh();
    void RefreshItemLst();
    void RefreshInfo();
    void RefreshSelectItem();
    void IconItemOnButtonClick(stage::SceneNode* obj);

    const TreasureBoxTipsUI* View() const { return m_TreasureBoxTipsUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstItemObj; }
    std::int32_t BoxID() const { return m_nBoxID; }
    std::int32_t SelIndex() const { return m_nSelIndex; }

private:
    void InitData();

    stage::ComponentRef<TreasureBoxTipsUI> m_TreasureBoxTipsUI;
    std::int32_t m_nBoxID = 0;
    std::int32_t m_nSelIndex = 0;
    // The box's rows in table order, held so that a table reload cannot
    // pull them from under the window.
    std::vector<std::shared_ptr<CTreasureHouseBoxItemPair>> m_lstItem;
    std::vector<stage::NodeRef> m_lstItemObj;
};
