#pragma once
// The custom-skill page of the hero detail screen: three skill books of the
// configured quality chosen from the page's bag list into three material
// cells (the first one decides which books the list offers), the two cost
// items of the making, and the start button that checks the making and
// sends it (HeroNet) while the creation effect plays. The material cells
// live in HeroData; the effect's clock is the screen's frame.
//
// The page's state is a component on the detail screen's root. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class HeroDetailLogic;

namespace stage {
class SceneNode;
}

class HeroDetailCustomPage : public stage::CopyableComponent<HeroDetailCustomPage> {
public:
    static constexpr std::int32_t kMaterialCells = 3;

    static HeroDetailCustomPage* Of(HeroDetailLogic& detail);
    static HeroDetailCustomPage* Current();

    // A widget event of this page, by its handler's name; false for another page's.
    bool OnWidget(std::string_view handler, stage::SceneNode* obj);

    // The hero argument is not read: the page works on HeroData.
    void RefreshCustomSkill(CHero* pHero, bool bReset);
    void RefreshCustomBagSkill(bool bReset);
    void RegisterSelCustomInfoOnButtonClick(stage::SceneNode* obj);
    void SelCustomCtrlOnButtonClick(stage::SceneNode* obj);
    void RemoveSelectCustomSkill(std::int32_t nIndex);
    void ShowCustomNeedItemTips(std::int32_t index);
    void StartCustomSkill();
    void ShowCustomSkill(bool bShow);
    void ShowCustomSkillBox(bool bShow);
    // The learn-skill screen in its material mode for the cell (no control
    // of this page calls it).
    void StartSelectCustomSkill(std::int32_t index);

    // The pooled cells of the bag list, in position order.
    const std::vector<stage::NodeRef>& BagCells() const { return m_lstCustomBagObj; }

private:
    stage::SceneNode* W(const char* name) const;

    HeroDetailLogic* m_pDetail = nullptr;
    std::vector<stage::NodeRef> m_lstCustomBagObj;
};
