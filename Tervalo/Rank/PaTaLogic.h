#pragma once
// The challenge tower screen (79): the layer to fight next (title,
// description, monster name), its drops, the sweep cost, and the buttons
// that challenge it, sweep the cleared layer, open the tower ranking and
// the weekly reward window. It also keeps the flags the fight code reads
// while a tower fight runs: the fight is pending (InPaTaFight), its time
// limit's copy (CountDownTime), and the battle is a tower battle
// (IsPaTaBattle), which brings this screen back in the main city.
//
// The cleared layer is a quest counter the server keeps; the sweeps done
// are a task counter. Neither is written here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Records/SReward.h"
#include "TervaloUtil/Screens/PaTaUI.h"

class CPaTaPair;
class CPhotoMonster;
class CRefreshConsumePair;

namespace stage {
class SceneNode;
}  // namespace stage

class PaTaLogic : public Logic, public LogicInstance<PaTaLogic, eUI_PaTa> {
public:
    // The rows of the screen updater's redraw and one-second tables; clock
    // row 26, after the table's 25 shared rows, is the daily countdown.
    static constexpr std::size_t kRedrawRow = 22;
    static constexpr std::size_t kClockRow = 26;
    // The sweep counter (eResetTaskID_TestField) and the daily reset's
    // reference time kind (eRT_Enure).
    static constexpr std::int32_t kSaoDangTaskID = 2;
    static constexpr std::int32_t kDailyResetKind = 5;

    PaTaLogic() : Logic(eUI_PaTa) {}
    ~PaTaLogic() override;

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void CheckPos() {}

    void Refresh(bool bReset);
    std::int32_t GetCurPaTaLayer() const;
    std::int32_t GetNextPaTaLayer() const;
    // The sweep is allowed: a cleared layer with its row, a cost row and
    // the silver for it; short of silver it shows tip 11 with the amount.
    bool CanSaoDang() const;
    // The fight-over callback: a win reports the layer fought.
    void FightCallBack(std::int32_t nLayer, bool bWin);
    // The fight loader's question while a tower fight is pending: the
    // layer's countdown in seconds, which the loader applies; none without
    // a pending tower fight or a limit.
    std::optional<float> FightLimitTime();
    // Back in the main city after a tower battle: the flag cleared and the
    // screen shown again; nothing after any other battle.
    void ShowAfterBattle();

    void RefreshMosterModel();
    void RefreshLayerInfo(bool bReset);
    void RefreshDropItemList(bool bReset);
    void RegisterDropItemOnButtonClick(stage::SceneNode& obj);
    void ShowPaTaHelp(bool bShow);
    // The model of a monster on "Sprite_Pic"; the screen's own flow does
    // not show it.
    void ShowPhotoModel(std::int32_t nMonsterID);
    void UpDateTime();
    void ShowTime(const std::string& strText);

    bool IsNeedShowPaTa() const { return m_bNeedShow; }
    void IsNeedShowPaTa(bool b) { m_bNeedShow = b; }
    bool InPaTaFight() const { return m_bPaTaFight; }
    void InPaTaFight(bool b) { m_bPaTaFight = b; }
    float CountDownTime() const { return m_fCountDownTime; }
    void CountDownTime(float f) { m_fCountDownTime = f; }
    bool IsPaTaBattle() const { return m_bIsPaTaBattle; }
    void IsPaTaBattle(bool b) { m_bIsPaTaBattle = b; }

    // The widget handlers.
    void Button_ChallengeOnButtonClick(stage::SceneNode* obj);
    void Button_AutoOnButtonClick(stage::SceneNode* obj);
    void Button_PaTaRankOnButtonClick(stage::SceneNode* obj);
    void Button_PaTaRewardOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_HelpOnButtonClick(stage::SceneNode*) { ShowPaTaHelp(true); }
    void Button_CloseHelpOnButtonClick(stage::SceneNode*) { ShowPaTaHelp(false); }
    void DropItemOnButtonClick(stage::SceneNode* obj);

    PaTaUI* GetPaTaUI() const { return m_PaTaUI.Get(); }
    const std::vector<SReward>& AllItems() const { return m_lstAllItem; }
    const std::shared_ptr<CPhotoMonster>& MonsterPhoto() const { return m_pMonsterPhoto; }

private:
    void InitData();
    // The row of the layer shown: cleared + 1, else the cleared layer.
    std::shared_ptr<const CPaTaPair> ShownRow() const;
    std::shared_ptr<const CRefreshConsumePair> SaoDangCost() const;
    void RestartEffect();

    stage::ComponentRef<PaTaUI> m_PaTaUI;
    std::shared_ptr<CPhotoMonster> m_pMonsterPhoto;
    std::map<std::int32_t, stage::NodeRef> m_mapShowItem;
    std::vector<SReward> m_lstAllItem;
    bool m_bNeedShow = false;
    bool m_bPaTaFight = false;
    float m_fCountDownTime = -1.0f;
    bool m_bIsPaTaBattle = false;
};
