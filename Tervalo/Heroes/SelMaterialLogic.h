#pragma once
// The material picker: chooses the bag item of one bait slot of the hero
// search, or the gift for an NPC event (request 223), and for a hero's event
// shows the friendliness the gift would bring. What is edited and what is
// chosen live in HeroSearchData; the picker keeps only its cells and the
// marked cell. Cells are cloned from the "SearchMatItem" template on
// demand, named by the decimal only id of their item and reused in order.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Heroes/SearchMatItemCtrl.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SelMaterialUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;

class SelMaterialLogic : public Logic, public LogicInstance<SelMaterialLogic, eUI_SelMaterial> {
public:
    SelMaterialLogic() : Logic(eUI_SelMaterial) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    SelMaterialUI* GetUI() const { return m_SelMaterialUI.Get(); }

    // Opens the picker for the gift of an NPC event.
    void StartShowEvent(std::int32_t nEventID, std::int64_t lNpcOnlyID);
    void RefreshSelMatInfo();
    void ShowSelEnable(bool bEnable);

    void RefreshCurSelItemInfo(const CCharItem* pCharItem);
    void RefeshFriendInfo(const CCharItem* pCharItem);
    void RefeshMatList(bool bFriendItem);
    void SelMatItemOnButtonClick(stage::SceneNode* obj);
    void StartNpcEventGive();

    void Button_SelectMatOnButtonClick(stage::SceneNode* obj);
    void Button_RemoveMatOnButtonClick(stage::SceneNode* obj);
    void Button_CloseMatOnButtonClick(stage::SceneNode* obj);

    // ---- read by tests: the listed items in order (copies where a bait
    // slot lowered the count), and the cells made so far.
    const std::vector<std::shared_ptr<CCharItem>>& ListedItems() const { return m_lstListed; }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstSelMatObj; }
    SearchMatItemCtrl* SelectedCell() const { return m_pSearchMatCtrl.Get(); }

private:
    // The type text of a slot; "" for another value.
    static std::string TypeText(std::int32_t eSlot);
    std::vector<std::shared_ptr<CCharItem>> ListForSlot(std::int32_t eSlot) const;
    std::vector<std::shared_ptr<CCharItem>> ListForGift() const;
    bool IsFriendMode() const;

    stage::ComponentRef<SelMaterialUI> m_SelMaterialUI;
    std::vector<stage::NodeRef> m_lstSelMatObj;
    stage::ComponentRef<SearchMatItemCtrl> m_pSearchMatCtrl;
    std::vector<std::shared_ptr<CCharItem>> m_lstListed;
};
