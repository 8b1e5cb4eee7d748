#pragma once
// The visit-item screen: the NPC's head, name and talk, its twelve wanted
// items (greyed until given), the panel of bag items of the chosen wanted
// id, the give and the reward. Cells are copied from their templates on
// demand and kept. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/NpcVisitItemUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class NpcVisitItemLogic : public Logic, public LogicInstance<NpcVisitItemLogic, eUI_NpcVisitItem> {
public:
    static constexpr std::size_t kClockRow = 13;
    static constexpr std::size_t kRedrawRow = 35;
    static constexpr std::int32_t kVisitItems = 12;

    NpcVisitItemLogic() : Logic(eUI_NpcVisitItem) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void InitData();
    void Refresh(bool bReset);
    void RefreshNpcInfo();
    void RefreshVisitItem(bool bReset);
    void RefreshSelMat(bool bReset);
    void ShowSelMaterial(bool bShow);
    void UpDateTime();
    void ShowTime(const std::string& strText);
    void Button_VisitItemOnButtonClick(stage::SceneNode* obj);
    void Button_SelMatItemOnButtonClick(stage::SceneNode* obj);
    void StartSelVisitItem();
    void StartGetVisitItemReward();
    // The accepted reward (reply 2323): the panel hides, the screen closes
    // and the NPC speaks its leave talk.
    static void AckVisitItemReward();

    NpcVisitItemUI* GetNpcVisitItemUI() const { return m_NpcVisitItemUI.Get(); }
    const std::vector<stage::NodeRef>& VisitCells() const { return m_lstVisitItemObj; }
    const std::vector<stage::NodeRef>& MatCells() const { return m_lstVisitSelMatObj; }

private:
    static bool IsVisitQuestRunning();

    stage::ComponentRef<NpcVisitItemUI> m_NpcVisitItemUI;
    std::vector<stage::NodeRef> m_lstVisitItemObj;
    std::vector<stage::NodeRef> m_lstVisitSelMatObj;
    stage::NodeRef m_pSelMatCtrl;
};
