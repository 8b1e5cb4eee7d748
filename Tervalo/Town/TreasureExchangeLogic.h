#pragma once
// The treasure-house box exchange (screen 91): the boxes that box score
// buys, in the configuration's order, and the player's box score; a row's
// price button sends the exchange (request 333, operation 3).

#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureExchangeUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class TreasureExchangeLogic : public Logic, public LogicInstance<TreasureExchangeLogic, eUI_TreasureExchange> {
public:
    static constexpr std::size_t kRedrawRow = 43;

    TreasureExchangeLogic() : Logic(eUI_TreasureExchange) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void Refresh(bool bReset);
    void RefreshInfo();
    void RefreshExchangeItemList(bool bReset);
    void Button_PriceOnButtonClick(stage::SceneNode* button);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const TreasureExchangeUI* View() const { return m_TreasureExchangeUI.Get(); }
    const std::vector<stage::NodeRef>& Rows() const { return m_lstExchangeObj; }

private:
    void InitData();

    stage::ComponentRef<TreasureExchangeUI> m_TreasureExchangeUI;
    std::vector<stage::NodeRef> m_lstExchangeObj;
};
