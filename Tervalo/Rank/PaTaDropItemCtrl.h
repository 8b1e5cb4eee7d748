#pragma once
// The cell of one tower drop: its icon, quality frame, count and the mark
// of the first-clear reward, found by name among the cell's children, and
// the reward it shows.

#include <optional>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Records/SReward.h"

class PaTaDropItemCtrl : public stage::CopyableComponent<PaTaDropItemCtrl> {
public:
    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // Shows the reward (none clears the cell); bFirst marks the first-clear
    // reward.
    void InitItemData(const SReward* reward, bool bFirst);
    const SReward* GetData() const { return m_pData ? &*m_pData : nullptr; }

private:
    void Bind();

    stage::NodeRef m_obj;
    stage::NodeRef m_Item_Bg, m_Item_Icon, m_Item_Quality, m_Label_Count, m_Sprite_First;
    std::optional<SReward> m_pData;
};
