#pragma once
// The money bar laid over other screens: the main role's money, silver, TP
// and secret money, placed for the game state and the map, with the doors
// to the recharge screen and the shop. Redrawn by UIUpdate while shown.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CommonMoneyUI.h"

class CommonMoneyLogic : public Logic, public LogicInstance<CommonMoneyLogic, eUI_CommonMoney> {
public:
    // x of the anchor's first child: probe, fight and pet-probe states, others.
    static constexpr float kBarXMoving = -260.0f;
    static constexpr float kBarX = -65.0f;
    // x of the TP object: on a season map, elsewhere.
    static constexpr float kTPXSeason = -430.0f;
    static constexpr float kTPX = -492.0f;

    CommonMoneyLogic() : Logic(eUI_CommonMoney) {}

    void InitLogic(const std::string& strRootName) override;
    // Attaches the view, registers the three buttons and installs the bar's
    // redraw row.
    void InitData();
    void SetVisible(bool bVisable) override;
    CommonMoneyUI* GetCommonMoneyUI() const { return m_CommonMoneyUI.Get(); }

    void CheckPos();
    void Refresh();
    void UpdateMoney(std::int32_t nMoney, std::int32_t nSliver);

    void Button_GoldOnButtonClick(stage::SceneNode* obj);
    void Button_DiamondOnButtonClick(stage::SceneNode* obj);
    void Button_TPOnButtonClick(stage::SceneNode* obj);
    // The shop or the recharge screen is shown.
    static bool IsShowLeft();

private:
    static bool IsSeasonMap();
    static void ShowIfRecharge(eAllUIs target);

    stage::ComponentRef<CommonMoneyUI> m_CommonMoneyUI;
};
