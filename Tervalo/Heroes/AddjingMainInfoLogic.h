#pragma once
// The meridian bonus summary screen: for the hero on show of the hero
// detail screen, one column of the level-one attributes that covered
// meridians add and one of the fight attributes that open acupoints add,
// each line "name +value". Main thread only.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/AddjingMainInfoUI.h"

class AddjingMainInfoLogic : public Logic, public LogicInstance<AddjingMainInfoLogic, eUI_AddjingMainInfo> {
public:
    static constexpr std::size_t kRedrawRow = 19;

    AddjingMainInfoLogic() : Logic(eUI_AddjingMainInfo) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh();
    void RefreshLv1();
    void RefreshLv2();

    AddjingMainInfoUI* GetUI() const { return m_AddjingMainInfoUI.Get(); }

private:
    stage::ComponentRef<AddjingMainInfoUI> m_AddjingMainInfoUI;
};
