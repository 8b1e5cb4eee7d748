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

class CCharItem;

class LevelUpSkillQualityLogic : public Logic, public LogicInstance<LevelUpSkillQualityLogic, eUI_LevelUpSkillQuality> {
public:
    // String-table texts.
    static constexpr std::int32_t eEnumType_notmoney = 10;
    static constexpr std::int32_t eEnumType_notsliver = 11;
    static constexpr std::int32_t eEnumType_Pack_NoEnoughtCount = 49;
    static constexpr std::int32_t eEnumType_NoPackItem = 54;
    static constexpr std::int32_t eEnumType_NoSelItem = 213;
    static constexpr std::int32_t eEnumType_NoOpenFunction = 675;
    static constexpr std::int32_t eEnumType_NeedSkillQualityCount = 952;
    static constexpr std::int32_t eEnumType_MoreSkillQualityCount = 953;
    static constexpr std::int32_t eEnumType_SkillQualityInfo = 954;
    static constexpr std::int32_t eEnumType_NoLvOpenJuBaoPen = 970;
    static constexpr std::int32_t eEnumType_NoLvOpenJuBaoPenMake = 1009;
    static constexpr std::int32_t eEnumType_NeedEventMakeCount = 1010;
    static constexpr std::int32_t eEnumType_MoreEventMakeCount = 1011;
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
