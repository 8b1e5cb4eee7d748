#pragma once
// The growth-fund screen (screen 52): the fund on offer (the first one in
// table order with a step left to claim), its name, description and price or
// bought mark, its buy button (through the recharge flow) and the list of
// its level steps, unclaimed ones first. It also answers the main town
// whether the fund button is shown and whether it carries a red dot. The
// purchase and claim counters are the server's; the screen only reads them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/FundUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CFundPair;
class FundItemCtrl;

class FundLogic : public Logic, public LogicInstance<FundLogic, eUI_Fund> {
public:
    using FundSteps = std::vector<std::shared_ptr<CFundPair>>;

    // The UI tick's redraw row that waits for this screen.
    static constexpr std::size_t kRedrawRow = 31;

    FundLogic() : Logic(eUI_Fund) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void CheckPos() {}

    void Refresh(bool bReset);
    void RefreshItem(bool bReset);
    void ClearAll();
    // The fund on offer and its own product number (0 when its product row
    // is missing, so that buying it does nothing).
    static FundSteps GetFund(std::int32_t& nDiamondID);
    static bool IsShowFund();
    static bool CheckAlert();

    // The fund's product row exists and its purchase counter is above 0.
    static bool IsBought(std::int32_t nDiamondID);
    static bool IsClaimed(const CFundPair& step);
    // 0 without a main hero.
    static std::int32_t MainHeroLevel();

    void RegisterRewardBtnClick(FundItemCtrl& item, stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
    void Button_RewardOnButtonClick(stage::SceneNode* obj);

    const FundUI* View() const { return m_FundUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstObj; }
    const FundSteps& Steps() const { return m_lstAll; }
    std::int32_t DiamondID() const { return m_nDiamondID; }

private:
    void InitData();

    stage::ComponentRef<FundUI> m_FundUI;
    std::vector<stage::NodeRef> m_lstObj;
    FundSteps m_lstAll;
    std::int32_t m_nDiamondID = 0;
};
