#pragma once
// The learn-meridian screen: the bag's meridian items that the selected
// hero (HeroData) can still use, the choice of one (kept while the screen
// is closed and opened again), the meridian it teaches, and the learn
// request (HeroNet, no request lock). A successful reply clears the choice.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LearnJingMaiUI.h"

class CCharItem;
class CHero;

class LearnJingMaiLogic : public Logic, public LogicInstance<LearnJingMaiLogic, eUI_LearnJingMai> {
public:
    static constexpr std::size_t kRedrawRow = 23;

    LearnJingMaiLogic() : Logic(eUI_LearnJingMai) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void SetVisible(bool bVisable) override;
    void Refresh(bool bReset);

    LearnJingMaiUI* GetUI() const { return m_LearnJingMaiUI.Get(); }

    // The bag's items of type 2 whose row names a meridian row the hero
    // lacks, in bag order; empty when there are none.
    static std::vector<std::shared_ptr<CCharItem>> GetCanLearnJingMai(CHero& hero);

    void LearnSkillItemOnButtonClick(stage::SceneNode* obj);
    void LearnJingMai();
    void Clear();

    std::int32_t ItemID() const { return m_nItemID; }
    std::int32_t JingMaiID() const { return m_nJingMaiID; }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstLearnJingMai; }

private:
    void RegisterLearnSkillBtn(stage::SceneNode* obj);

    stage::ComponentRef<LearnJingMaiUI> m_LearnJingMaiUI;
    std::vector<stage::NodeRef> m_lstLearnJingMai;
    std::int32_t m_nItemID = 0;
    std::int32_t m_nJingMaiID = 0;
};
