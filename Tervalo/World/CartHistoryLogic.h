#pragma once
// The escort history screen (screen 72): the entries of the player's own
// cart, newest slot first, one line each; lines are made from the template
// on first use and reused. "Button_Close" hides the screen.

#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CartHistoryUI.h"

class SCartHistoryInfo;
class SCartDataServer;

namespace stage {
class TableLayout;
}  // namespace stage

class CartHistoryLogic : public Logic, public LogicInstance<CartHistoryLogic, eUI_CartHistory> {
public:
    CartHistoryLogic() : Logic(eUI_CartHistory) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    // The entries a cart's history shows, in line order: slots 29 down to
    // 0, without empty slots and start times of 0 or less.
    static std::vector<const SCartHistoryInfo*> ShownEntries(const SCartDataServer& sData);
    // The own cart's lines under the table, made from the hidden template on
    // first use (also for the creation screen's detail panel); lines beyond
    // are hidden, and with reset the scroll view goes back to the start.
    static void FillLines(std::vector<stage::NodeRef>& lines, stage::TableLayout* table, stage::SceneNode* pattern,
                          bool bReset);

    const CartHistoryUI* View() const { return m_CartHistoryUI.Get(); }
    const std::vector<stage::NodeRef>& Lines() const { return m_lstHistoryObj; }

private:
    stage::ComponentRef<CartHistoryUI> m_CartHistoryUI;
    std::vector<stage::NodeRef> m_lstHistoryObj;
};
