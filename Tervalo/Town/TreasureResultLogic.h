#pragma once
// The treasure house's result window (screen 89): only its close button
// acts, back to the dig screen.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureResultUI.h"

class TreasureResultLogic : public Logic, public LogicInstance<TreasureResultLogic, eUI_TreasureResult> {
public:
    static constexpr std::size_t kRedrawRow = 44;

    TreasureResultLogic() : Logic(eUI_TreasureResult) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override { Logic::SetVisible(bVisable); }
    void Refresh(bool /*bReset*/) {}

    const TreasureResultUI* View() const { return m_TreasureResultUI.Get(); }

private:
    stage::ComponentRef<TreasureResultUI> m_TreasureResultUI;
};
