#pragma once
// The common hero panel: the read-only card of a hero character that is not
// (or not yet) the player's: a tavern hero that can be hired, a hero sold in
// a shop, a codex hero, a reward hero. The table form shows a hero-table row
// (a range attribute reads "???"), the hero form a hero record. Its buttons
// close it, hire the tavern hero, run the shop cell's buy button and open
// the item tips of a skill. State in HeroCommonData; main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroCommonUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;
class CHeroPair;

namespace stage {
class NodeComponent;
class SceneNode;
}  // namespace stage

class HeroCommonLogic : public Logic, public LogicInstance<HeroCommonLogic, eUI_HeroCommon> {
public:
    static constexpr std::int32_t kSkillCells = 4;
    static constexpr const char* kRangeText = "???";

    HeroCommonLogic() : Logic(eUI_HeroCommon) {}

    void InitLogic(const std::string& strRootName) override;
    // The main light white while shown, the scene's own when hidden.
    void SetVisible(bool bShow) override;

    HeroCommonUI* GetUI() const { return m_HeroCommonUI.Get(); }

    // The table form: a hero-table row, from a shop cell (buy row) or not.
    // The cell, when given, is a component implementing HeroShopCell.
    void ShowHeroInfo(std::int32_t nHeroID, bool bIsBuy, stage::NodeComponent* shopCell);
    // The hero form: a hero record, with the recruit row or not.
    void ShowHeroInfo(const std::shared_ptr<CHero>& hero, bool bIsRecruit);
    // The tavern hero of a slot, with the recruit row.
    void ShowWineHouse(std::int32_t nSlot);
    void Refresh(bool bReset);
    void RefreshEx(bool bReset);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_RecruitOnButtonClick(stage::SceneNode* obj);
    void Button_BuyHeroOnButtonClick(stage::SceneNode* obj);
    // The cells hold their skill id as their name.
    void SkillItemOnButtonClick(stage::SceneNode* obj);
    void TryWineHouseHeroRecruit();
    void TryWineHouseHeroRecruitCallBack(const std::shared_ptr<CHero>& newHero);
    void CheckPos() {}

private:
    void InitData();
    void ShowPhoto();
    void RefreshBtnShow(bool bIsBuy, std::int32_t nHeroID, bool bIsRecruit);
    void RefreshShopPrice();
    void RefreshRecruitPrice();
    void RefreshHeroInfo(const CHeroPair& row);
    void RefreshHeroInfo(const CHero& hero, const CHeroPair& row);
    void RefreshAttribute(const CHero& hero, const CHeroPair* row);
    void RefreshXiuWei(const CHero* hero);
    void RefreshSkill(const CHeroPair& row);
    void RefreshSkill(const CHero& hero);
    stage::SceneNode* SkillCell(std::int32_t nIndex) const;

    stage::ComponentRef<HeroCommonUI> m_HeroCommonUI;
};
