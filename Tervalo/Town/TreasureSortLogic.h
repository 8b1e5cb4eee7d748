#pragma once
// The treasure-house score ranking (screen 90): asks the server for the
// ranking each time it is shown, shows the player's own rank and score and
// at most ten rows of the last ranking received.

#include <algorithm>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TreasureSortUI.h"

class TreasureSortLogic : public Logic, public LogicInstance<TreasureSortLogic, eUI_TreasureSort> {
public:
    static constexpr std::size_t kRedrawRow = 46;
    static constexpr std::size_t kMaxRows = 10;

    TreasureSortLogic() : Logic(eUI_TreasureSort) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void Refresh(bool bReset);
    void RefreshMyInfo();
    void RefreshSortList(bool bReset);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const TreasureSortUI* View() const { return m_TreasureSortUI.Get(); }
    const std::vector<stage::NodeRef>& Rows() const { return m_lstSortItemObj; }

private:
    void InitData();

    stage::ComponentRef<TreasureSortUI> m_TreasureSortUI;
    std::vector<stage::NodeRef> m_lstSortItemObj;
};
