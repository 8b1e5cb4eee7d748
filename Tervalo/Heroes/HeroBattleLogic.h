#pragma once
// The battle formation screen: the roster as a list of head cells, the nine
// formation positions, the two restore-item slots with their picker, and the
// battle button. The formation lives on the hero records (state eHS_Fight and
// a PosIndex of 1 to 9); every change goes to the server and is applied only
// by its reply, so m_vBattleHero is a view that SynHeroPos rebuilds.
//
// Head cells are kept by hero only id and re-bound to the list order;
// position cells are the nine "HeroPosInfo" buttons, each with a HeroPosCtrl
// and, where the view gives one, a HeroPosExCtrl. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroBattleUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;
class CHero;

class HeroBattleLogic : public Logic, public LogicInstance<HeroBattleLogic, eUI_HeroBattle> {
public:
    using HeroList = std::vector<std::shared_ptr<CHero>>;

    static constexpr std::int32_t kPositions = 9;
    // The dirty-screen redraw row of this screen.
    static constexpr std::size_t kRedrawRow = 4;
    // String-table texts.
    static constexpr std::int32_t eEnumType_MaxFightHeroTips0 = 191;
    // The quest requirement reported by a position click.
    static constexpr std::int32_t eType_Battle = 10;

    HeroBattleLogic() : Logic(eUI_HeroBattle) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    HeroBattleUI* GetUI() const { return m_HeroBattleUI.Get(); }

    // ---- the list and the positions
    void Refresh(bool bSort, bool bReset);
    void Clear();
    void SynHeroPos();
    // The formation by position from the roster's fighting and dead heroes
    // (a later hero on a taken position wins); a hero of these states
    // standing on no position 1 to 9 gets position 0.
    static void ReadFormation(std::array<std::shared_ptr<CHero>, kPositions>& formation);
    void UpdateHeroData(bool bSort);
    void ResetShowHeroInfo(const HeroList& list);
    void UpdateHeroPos();
    void UpdateHeroPosEx();
    void RefreshShowBtn(bool bReset);
    void ShowRemoveOpe(const CHero* hero);

    // ---- picking and placing
    void ClickHeroState(std::int64_t lOnlyID, bool bRefeash);
    bool CanAddFight(std::int64_t lOnlyID);
    void ClickHeroPos(std::int32_t nIndex);
    void ClickHeroPosEx(std::int32_t nTargetIndex);
    void ClickHeroHeadInfo(std::int64_t lOnlyID) { ClickHeroState(lOnlyID, true); }
    void MoveHeroPos(std::int32_t nSource, std::int32_t nTarget);
    void OnDropItem(stage::SceneNode* srcObj, stage::SceneNode* desObj);
    void SetCurSelHeroPos(HeroPosExCtrl* ctrl);
    void HideSelHeroPos();
    void RegisterHeroPosEx(HeroPosExCtrl& cell, stage::SceneNode* widget);
    // Applies the server's accepted formation change (reply 1049).
    void AckSetHeroFight(std::int64_t lFightOnlyID, std::int64_t lCancleOnlyID, std::int32_t nIndex, bool bNewAdd);

    // ---- the battle
    // A speedy fight (the tower's challenge): its record is kept by the
    // shared helper first (an earlier callback stays when none is given),
    // then the battle starts, or with the warning the player confirms first.
    static void SpeedyFight(std::int32_t nDifficulty, std::int32_t nOPIndex, std::int32_t nMonsterID,
                            LogicCommon::CALLFightOver call, bool bShowWarning,
                            LogicCommon::CALLCleared cleared = nullptr);
    // Yes starts the battle from the formation screen, no opens it; nothing
    // without the screen.
    static void ReturnBattleCallBack(bool bPressedYes);
    void TryBattle();
    bool CanBattle();
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_BattleOnButtonClick(stage::SceneNode* obj);
    void Button_OKOnButtonClick(stage::SceneNode* obj);
    void Button_RemoveOnButtonClick(stage::SceneNode* obj);

    // ---- the restore-item slots and picker
    void RefreshBattleItemInfo();
    void RefreshRestoreInfo(bool /*bReset*/) { RefreshBattleItemInfo(); }
    void ShowRestoreItem(bool bShow);
    void RefreshCanUseInBattleList(bool bReset);
    void RefreshRestoreItemInfo();
    void SetRestoreIndex(std::int32_t nIndex);
    void MovePackItemToBattleItem(stage::SceneNode* srcObj, std::int32_t nIndex);
    void Battle_Item1OnButtonClick(stage::SceneNode* obj);
    void Battle_Item2OnButtonClick(stage::SceneNode* obj);
    void BattleItemInfoOnButtonClick(stage::SceneNode* obj);
    void Button_RestoreOKOnButtonClick(stage::SceneNode* obj);
    void Button_RestoreCancleOnButtonClick(stage::SceneNode* obj);
    void Button_CloseRestoreOnButtonClick(stage::SceneNode* obj);

    // ---- the guide's widgets
    stage::SceneNode* GetCanFightHero(std::int32_t nHeroID);
    stage::SceneNode* GetEmptyHeroPos() const;
    stage::SceneNode* GetHeroPosObjByIndex(std::int32_t nIndex) const;
    stage::SceneNode* GetFirstHeroHead() const;
    stage::SceneNode* GetButtonBattleObject() const;
    // The older position sprite of position n, or null.
    stage::SceneNode* GetHeroPosBtn(std::int32_t n) const;

    // Operations kept for their callers; they do nothing.
    void CheckPos() {}
    void ApplyHeroPos() {}
    void RefreshState() {}

    // ---- read by the cells and tests
    const std::shared_ptr<CHero>& BattleHero(std::int32_t nPos) const { return m_vBattleHero[Index(nPos)]; }
    const HeroList& AllHeroList() const { return m_lstAllHeroList; }
    const stage::OrderedMap<std::int64_t, stage::NodeRef>& ShowHero() const { return m_mapShowHero; }
    HeroPosExCtrl* CurSelHeroPos() const { return m_pCurSelHeroPosCtrl.Get(); }
    std::int32_t RestoreIndex() const { return m_nIndex; }
    // The item of the picked picker cell, or null.
    const CCharItem* PickedRestoreItem() const;
    // The picker's cells, each with the bag item it shows.
    struct UseItemCell {
        stage::NodeRef cell;
        std::shared_ptr<CCharItem> item;
    };
    const std::vector<UseItemCell>& UseItemCells() const { return m_lstUseItemInBattle; }

    // The picked hero (read by the model cells).
    std::shared_ptr<CHero> m_pMoveHero;

private:
    static std::size_t Index(std::int32_t nPos) { return static_cast<std::size_t>(nPos - 1); }
    static bool IsPos(std::int32_t nPos) { return nPos >= 1 && nPos <= kPositions; }
    static std::int32_t MaxFightHero();
    static void ShowTip(std::int32_t nText);
    // The position a position object stands for, 0 for another object; the
    // hero of a list cell, 0 for another.
    std::int32_t PosOf(const stage::SceneNode* node) const;
    std::int64_t HeroOf(const stage::SceneNode* node) const;
    void BuildPositions();
    void ClearAllHero();
    stage::SceneNode* HeadCell(std::int64_t lOnlyID) const;
    void SetHeroSelete(std::int64_t lOnlyID, bool bSelect);
    HeroPosExCtrl* PosExCtrl(std::int32_t nPos) const;
    const UseItemCell* PickedCell() const;
    void SetPickedCell(stage::SceneNode* cell);
    void DrawSlot(stage::SceneNode* slot, std::int32_t nSlot);

    stage::ComponentRef<HeroBattleUI> m_HeroBattleUI;
    HeroList m_lstAllHeroList;
    stage::OrderedMap<std::int64_t, stage::NodeRef> m_mapShowHero;
    stage::OrderedMap<std::int64_t, stage::NodeRef> m_mapHeroPosObj;
    std::array<std::shared_ptr<CHero>, kPositions> m_vBattleHero;
    std::vector<UseItemCell> m_lstUseItemInBattle;
    // How many picker cells show an item (the rest are hidden).
    std::size_t m_nUseItemShown = 0;
    stage::ComponentRef<HeroPosExCtrl> m_pCurSelHeroPosCtrl;
    std::int32_t m_nIndex = 0;
    // The picked picker cell (m_pBattleRestoreItemCtrl), or none.
    stage::NodeRef m_pBattleRestoreItemCtrl;
};
