#pragma once
// The quick-sell screen: sells in one request every bag item of one type
// (equipment or skill books) whose quality the player ticks, never a
// locked or a suit item. The tips screen's quick-sell button opens it with
// the shown item's type; the server picks the items by the same type and
// qualities. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/QuickSellUI.h"

namespace stage {
class CheckToggle;
}

class QuickSellLogic : public Logic, public LogicInstance<QuickSellLogic, eUI_QuickSell> {
public:
    // Qualities 1 to 6, one toggle each.
    static constexpr std::int32_t kQualities = 6;

    QuickSellLogic() : Logic(eUI_QuickSell) {}

    void InitLogic(const std::string& strRootName) override;

    // Stores the type (eItem_Type), shows the screen and clears the ticks.
    void ShowQuickSellItem(std::int32_t nItemType);
    // Toggle q's handler: a toggle now on ticks q (once), one now off
    // unticks it; then the toggles and the texts are redrawn.
    void SelQuaity(std::int32_t nQuality);
    void ResetSelQuality();
    void Refresh();
    void RefreshSelQualityList();
    void RefreshInfo();
    // Index 0 to 5: toggles 1 to 6; null otherwise.
    stage::CheckToggle* GetToggleQuality(std::int32_t nIndex) const;
    // The sell button: the checks, the cells the returned materials need,
    // and the warning box for equipment with gems or intensify levels.
    void TryQuickSellItem();
    void QuickSellItemCallBack(bool bPressYes);
    void Button_CancleOnButtonClick(stage::SceneNode* obj);

    QuickSellUI* GetQuickSellUI() const { return m_QuickSellUI.Get(); }
    const std::vector<std::int32_t>& SelQualities() const { return m_lstSelQuality; }
    std::int32_t CurItemType() const { return m_eCurItemType; }

private:
    void AddQuaity(std::int32_t nQuality);
    void RemoveQuality(std::int32_t nQuality);

    stage::ComponentRef<QuickSellUI> m_QuickSellUI;
    std::vector<std::int32_t> m_lstSelQuality;
    std::int32_t m_eCurItemType = 10;
};
