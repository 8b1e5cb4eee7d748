#pragma once
// The visiting NPC screen: the NPC's head, name and talk, the asked slots
// (three are drawn) with the bag items put into them, the bag's wine or
// pill items that still fit an empty slot, and the hand-over. A bag item
// goes into the first empty slot asking exactly its quality. Bag cells are
// copied from the template on demand and kept. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/NpcVisitUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CNpcPair;

class NpcVisitLogic : public Logic, public LogicInstance<NpcVisitLogic, eUI_NpcVisit> {
public:
    static constexpr std::int32_t kDrawnSlots = 3;

    NpcVisitLogic() : Logic(eUI_NpcVisit) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void InitData();
    void Refresh(bool bReset);
    void RefreshNpcInfo();
    void RefreshBagItemInfo(bool bReset);
    void CheckPos() {}
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void NpcVisitMatInfoOnButtonClick(std::int32_t nIndex);
    void ButtonVisitItemCtrlOnButtonClick(stage::SceneNode* obj);
    void StartOpeNpcVisit();
    // The accepted hand-over (reply 2324): the screen closes, the picks are
    // cleared, the NPC speaks its leave talk and the visit record takes the
    // new time.
    static void AckNpcVisitQuality(std::int64_t lTime);

    NpcVisitUI* GetNpcVisitUI() const { return m_NpcVisitUI.Get(); }
    const std::vector<stage::NodeRef>& BagCells() const { return m_lstBagMatObj; }

private:
    std::shared_ptr<const CNpcPair> VisitNpc() const;
    stage::SceneNode* SlotObj(std::int32_t i) const;
    stage::SceneNode* AddBgObj(std::int32_t i) const;

    stage::ComponentRef<NpcVisitUI> m_NpcVisitUI;
    std::vector<stage::NodeRef> m_lstBagMatObj;
};
