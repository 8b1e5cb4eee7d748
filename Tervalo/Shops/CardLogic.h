#pragma once
// The month-card screen (screen 55): one card of the product table with its
// name, whether it was bought, the days it still runs (or that it runs for
// ever) above its description, and the buy or renew button, both of which
// start the card's purchase through the recharge flow.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CardUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CDiamondPair;

class CardLogic : public Logic, public LogicInstance<CardLogic, eUI_Card> {
public:
    // The UI tick's redraw row that waits for this screen.
    static constexpr std::size_t kRedrawRow = 33;
    // A running counter above this marks a card that never ends.
    static constexpr std::int32_t kForeverCount = 9998;

    CardLogic() : Logic(eUI_Card) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    // Selects the card of that number and opens the screen; a number without
    // a card row opens nothing.
    void ShowCard(std::int32_t nIndex);
    void Refresh();

    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
    void Button_BuyOnButtonClick(stage::SceneNode* /*obj*/) { BuyCard(); }
    void Button_RenewOnButtonClick(stage::SceneNode* /*obj*/) { BuyCard(); }

    const std::shared_ptr<const CDiamondPair>& CurCard() const { return m_pCurDPair; }

private:
    void InitData();
    void BuyCard();

    stage::ComponentRef<CardUI> m_CardUI;
    std::shared_ptr<const CDiamondPair> m_pCurDPair;
};
