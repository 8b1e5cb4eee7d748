#pragma once
// The ranking screen (80): one list at a time, chosen by the four tabs
// (sect, cultivation, level, floor) or set from outside to the challenge
// tower list; the sect and cultivation tabs pick a sect or a cultivation
// type with a second row of toggles. Beside the list: the player's own
// position, the no-data notice, the weekly reward (buttons and silver) and
// the daily and weekly countdowns. Closing it leads to the tower screen.
//
// A list not held is asked for when its tab or toggle is clicked; the
// reply marks the screens dirty and the dirty pass redraws this one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Rank/RankKinds.h"
#include "Tervalo/Records/STopCharData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/RankUI.h"

namespace stage {
class GridLayout;
class SceneNode;
}  // namespace stage

class RankInfoItemCtrl;

class RankLogic : public Logic, public LogicInstance<RankLogic, eUI_Rank> {
public:
    // The rows of the screen updater's redraw and one-second tables.
    static constexpr std::size_t kUpdateRow = 15;

    RankLogic() : Logic(eUI_Rank) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void UpDateTime();

    std::int32_t ShowType() const { return m_eShowType; }
    std::int32_t SkillType() const { return m_eSkillType; }
    std::int32_t SectType() const { return m_eSectType; }
    void SetShowType(std::int32_t eType) { m_eShowType = eType; }
    void SetSkillType(std::int32_t eType) { m_eSkillType = eType; }
    void SetSetType(std::int32_t eSect) { m_eSectType = eSect; }
    std::int32_t SelRank() const { return nSelRank; }
    void SelRank(std::int32_t n) { nSelRank = n; }

    // The reward of the list shown: available (true) when the own position
    // is 1..100 and the period's reward is not taken (bFinish).
    bool IsHaveReward(bool& bFinish, std::int32_t& nRank) const;
    void TryGetReward();
    void ShowHelpInfo(bool bShow);
    void ShowTime(const std::string& strText);
    void ShowWeekTime(const std::string& strText);
    void CheckPos() {}

    // The widget handlers.
    void Button_SectOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_XiuWeiOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_LevelOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_MapLayerOnCheckBoxChecked(stage::SceneNode* obj);
    // A sect toggle (1..7) and a cultivation toggle (type 1..7).
    void SectlOnCheckBoxChecked(std::int32_t eSect);
    void SkillOnButtonClick(std::int32_t eSkillType);
    void Sectl_1OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(1); }
    void Sectl_2OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(2); }
    void Sectl_3OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(3); }
    void Sectl_4OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(4); }
    void Sectl_5OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(5); }
    void Sectl_6OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(6); }
    void Sectl_7OnCheckBoxChecked(stage::SceneNode*) { SectlOnCheckBoxChecked(7); }
    void Skill_BojiOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(1); }
    void Skill_KnifeOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(2); }
    void Skill_GunOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(3); }
    void Skill_SwordOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(4); }
    void Skill_QingGongOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(5); }
    void Skill_NeiGongOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(6); }
    void Skill_QiOnButtonClick(stage::SceneNode*) { SkillOnButtonClick(7); }
    void Button_RewardOnButtonClick(stage::SceneNode*) { TryGetReward(); }
    void Button_WeekRewardOnButtonClick(stage::SceneNode*) { TryGetReward(); }
    void Button_HelpOnButtonClick(stage::SceneNode*) { ShowHelpInfo(true); }
    void Button_CloseTipsOnButtonClick(stage::SceneNode*) { ShowHelpInfo(false); }
    void Button_CloseAllOnButtonClick(stage::SceneNode* obj);
    // The row templates' clicks do nothing.
    void RankInfoItemOnButtonClick(stage::SceneNode*) {}
    void XiuWeiRankInfoItemOnButtonClick(stage::SceneNode*) {}
    void LevelRankInfoItemOnButtonClick(stage::SceneNode*) {}
    void LayerRankInfoItemOnButtonClick(stage::SceneNode*) {}
    // The equipment of the first player's card; no widget is wired to them.
    void HeroEquip_WeaponOnButtonClick(stage::SceneNode* obj);
    void HeroEquip_ArmourOnButtonClick(stage::SceneNode* obj);
    void HeroEquip_AccessOnButtonClick(stage::SceneNode* obj);
    void HeroEquip_RingOnButtonClick(stage::SceneNode* obj);
    void HeroEquip_NecklaceOnButtonClick(stage::SceneNode* obj);
    void HeroEquip_ShoeOnButtonClick(stage::SceneNode* obj);

    const std::optional<STopCharData>& CurTopChar() const { return m_sCurTopChar; }
    RankUI* GetRankUI() const { return m_RankUI.Get(); }

    // One list's widgets and rows, for the fill table.
    struct ListRow {
        std::int32_t name;
        std::function<void(RankInfoItemCtrl&)> fill;
    };

private:
    void InitData();
    void RefreshBtnShow();
    void RefreshGroup();
    void RefreshRankInfo(bool bReset);
    void RefreshPlayerInfo();
    void RefreshReward();
    void FillList(std::int32_t eShowType, bool bReset);
    stage::SceneNode* RowObject(std::vector<stage::NodeRef>& rows, std::size_t i, stage::GridLayout& grid,
                                stage::SceneNode& pattern);
    void RegisterSectBtnOnClick(RankInfoItemCtrl& cell, stage::SceneNode& row);
    // Stores the selection; redraws when the list is already held.
    void AfterCheck(bool bRequested);

    stage::ComponentRef<RankUI> m_RankUI;
    std::int32_t m_eShowType = static_cast<std::int32_t>(eRank_Type::eType_Level);
    std::int32_t m_eSkillType = 1;
    std::int32_t m_eSectType = 1;
    std::vector<stage::NodeRef> m_lstSectObj, m_lstXiuweiObj, m_lstLevelObj, m_lstFloorObj, m_lstPaTaObj;
    std::optional<STopCharData> m_sCurTopChar;
    std::int32_t nSelRank = 1;
};
