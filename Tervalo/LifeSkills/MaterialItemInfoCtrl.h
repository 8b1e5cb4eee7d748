#pragma once
// One material of the bag on the making screen: the count still available,
// the selection mark, and a level lock ("Label_Active") shown while the
// material needs a higher making level than the role has; only a usable
// material may be dragged to the furnace. The cell binds its direct
// children by name once, when it is created.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "Tervalo/LifeSkills/MakingCells.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"

namespace stage {
class TextLabel;
}  // namespace stage

class MaterialItemInfoCtrl : public stage::CopyableComponent<MaterialItemInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // nLevel: the main role's level of the making type.
    void InitData(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount, bool bSel, std::int32_t nLevel,
                  eLiveSkillEx_Type type);
    void SetSelect(bool bSel);
    // Usable: the lock label exists and is hidden.
    bool IsActive() const;
    // Stores and shows the count and marks the cell; a count of 0 or less
    // hides the cell and answers true.
    bool SetCount(std::int32_t nCount);

    std::int32_t GetItemID() const { return m_nItemID; }
    std::int32_t GetCount() const { return m_nCount; }
    std::int32_t GetQuality() const { return m_nQuality; }
    eLiveSkillEx_Type GetCurType() const { return m_eCurType; }

private:
    makingcells::ItemCellWidgets m_Cell;
    stage::TextLabel* m_Item_name = nullptr;
    stage::TextLabel* m_Label_Active = nullptr;
    std::int32_t m_nItemID = 0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nQuality = 1;
    eLiveSkillEx_Type m_eCurType = eLiveSkillEx_Type::eType_None;
    bool m_bBound = false;
};
