#pragma once
// The bowl screen: on the skill page five skill books of one quality below
// the configured ceiling are raised into a new item for a money or silver
// cost; on the event-item page units of one event material are made into
// another. The picks live in LevelUpSkillQualityData; the result cell of a
// page shows the returned item with its effect. The submit button is
// enabled exactly while the shared request lock is free.
//
// Main thread only.

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Skills/LevelUpSkillQualityData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LevelUpSkillQualityUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;

class LevelUpSkillQualityLogic : public Logic, public LogicInstance<LevelUpSkillQualityLogic, eUI_LevelUpSkillQuality> {
public:
    static constexpr std::size_t kSkillCells = LevelUpSkillQualityData::kMaxSkillMats;
    static constexpr std::size_t kEventCells = LevelUpSkillQualityData::kMaxEventMats;
    static constexpr std::size_t kQualities = 5;

    LevelUpSkillQualityLogic() : Logic(eUI_LevelUpSkillQuality) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;
    void Refresh(bool bReset);
    // After a successful reply: the page's result cell and its effect.
    void ShowItemSuccEffect(bool bSkill);

    void SetCurSelType(std::int32_t nType);
    void ClickQuality(std::int32_t nIndex);
    bool CanShow(std::int32_t nQuality) const;
    void SkillQualityLvUpBtnOnButtonClick(stage::SceneNode* obj);
    void SkillMatBtnOnButtonClick(stage::SceneNode* obj);
    void StartOpe();
    void StartSkillQualityLvUp();
    void StartEventSpeMake();

    const std::vector<stage::NodeRef>& Cells() const { return m_lstBagMaterilObj; }
    LevelUpSkillQualityUI* GetUI() const { return m_LevelUpSkillQualityUI.Get(); }

private:
    void InitData();
    void InitSelQuality();
    void UpdateBtn();
    void RefreshPageBtn();
    void RefreshResultCell(stage::PushButton* cell, std::int64_t lOnlyID, bool bRestart);
    void RefreshSelMatInfo(const std::vector<stage::NodeRef>& cells, std::int32_t nCount);
    void RefreshMoney();
    void RefreshMakeMoney();
    void RefreshBagMaterial(bool bReset);
    void RefreshMakeBagMaterial(bool bReset);
    void FillBag(const std::vector<std::shared_ptr<CCharItem>>& items, bool bReset);

    stage::ComponentRef<LevelUpSkillQualityUI> m_LevelUpSkillQualityUI;
    std::vector<stage::NodeRef> m_lstBagMaterilObj;
    std::vector<stage::NodeRef> m_lstSelMatObj;
    std::vector<stage::NodeRef> m_lstSelEventItemMatObj;
    std::array<bool, kQualities> m_bCloseQuality{};
};
