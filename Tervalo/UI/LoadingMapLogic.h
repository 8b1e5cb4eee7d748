#pragma once
// The map-loading screen, shown while a world map loads: each show
// restarts its logo's effect and its logo's movement.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LoadingMapUI.h"

class LoadingMapLogic : public Logic, public LogicInstance<LoadingMapLogic, eUI_LoadingMap> {
public:
    LoadingMapLogic() : Logic(eUI_LoadingMap) {}

    void InitLogic(const std::string& strRootName) override;
    // The view on the root; a screen found showing is hidden.
    void InitData();
    void SetVisible(bool bVisable) override;
    void ShowLoadingEff();
    // The loading step hands its progress every frame; the screen shows none.
    void SetLoadingInfo(const std::string& /*strInfo*/, float /*fPercent*/) {}
    LoadingMapUI* GetLoadingMapUI() const { return m_LoadingMapUI.Get(); }

private:
    stage::ComponentRef<LoadingMapUI> m_LoadingMapUI;
};
