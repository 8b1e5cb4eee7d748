#pragma once
// The skill-breakthrough screen, opened from the skills page of the hero
// detail screen: the material slots the breakthrough table asks for the
// selected skill's big level and quality, the bag's skill books that fit
// them, picking and giving back books, and the start of the breakthrough.
// The picked ids also go into HeroData::lstTuPoMat, which the request sends.
// Picks redraw on the next dirty-screen refresh.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TuPoUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;

// One material slot: the book put in it (a skill book's item id, or a
// custom-skill book's only id; 0 while empty) and what it needs.
struct CSkillTuPoSlot {
    std::int64_t m_nItemID = 0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nQuality = 0;
};

class TuPoLogic : public Logic, public LogicInstance<TuPoLogic, eUI_TuPo> {
public:
    // The slots the screen has cells for, and the ids the request carries.
    static constexpr std::size_t kSlotCells = 3;

    TuPoLogic() : Logic(eUI_TuPo) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh(bool bReset);
    // Opens the screen for the selected skill; nothing without a table row
    // for its big level.
    void ShowTupo();
    bool GetSel(std::int64_t nID) const;

    void ItemOnButtonClick(stage::SceneNode* obj);
    // Empties slot nSlot (0 to 2) when it holds a book.
    void MaterialAddItemOnButtonClick(std::size_t nSlot);
    void Button_MakeOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const std::vector<CSkillTuPoSlot>& Slots() const { return m_lstTupo; }
    const std::vector<stage::NodeRef>& Cells() const { return m_mapShowItem; }
    TuPoUI* GetUI() const { return m_TuPoUI.Get(); }

private:
    void InitData();
    void RefreshOther();
    void RefreshMat(bool bReset);
    bool IsSlotMet(const CSkillTuPoSlot& slot) const;

    stage::ComponentRef<TuPoUI> m_TuPoUI;
    std::vector<stage::NodeRef> m_mapShowItem;
    std::vector<CSkillTuPoSlot> m_lstTupo;
};
