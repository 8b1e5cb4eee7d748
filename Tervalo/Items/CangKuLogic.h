#pragma once
// The warehouse screen: the warehouse pack as a grid of item cells (one
// cell for each kept item, at most 300) with a popup filter (all,
// equipment, other), always shown with the bag screen beside it; a touch
// on a cell of either moves the item across (request 37). Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CangKuUI.h"

class CCharItem;

class CangKuLogic : public Logic, public LogicInstance<CangKuLogic, eUI_CangKu> {
public:
    // The dirty-screen redraw row of the warehouse.
    static constexpr std::size_t kRedrawRow = 18;
    // The warehouse's capacity, shown as a fixed number.
    static constexpr std::int32_t kCapacity = 300;

    CangKuLogic() : Logic(eUI_CangKu) {}

    void InitLogic(const std::string& strRootName) override;
    // Showing redraws, shows the bag beside it and resets the filter.
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void RefreshCangkuItem(bool bReset);
    // Selects the popup's first entry and applies it.
    void InitPopListValue();
    // The popup's change: the index of the first entry equal to its value
    // (0 when none) becomes the filter; a new filter rebuilds the grid.
    void Button_PopupListOnButtonClick();

    CangKuUI* GetCangKuUI() const { return m_CangKuUI.Get(); }
    std::int32_t BagType() const { return bagtype; }
    const std::vector<std::shared_ptr<CCharItem>>& Items() const { return m_lstAllItem; }
    const std::map<std::int32_t, stage::NodeRef>& Cells() const { return m_mapShowItem; }
    // How often the grid was rebuilt.
    std::int32_t Rebuilds() const { return m_nRebuilds; }

private:
    stage::ComponentRef<CangKuUI> m_CangKuUI;
    std::vector<std::shared_ptr<CCharItem>> m_lstAllItem;
    std::map<std::int32_t, stage::NodeRef> m_mapShowItem;
    std::int32_t bagtype = 0;
    std::int32_t m_nRebuilds = 0;
};
