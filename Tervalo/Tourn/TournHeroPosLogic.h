#pragma once
// The tournament formation screen: the player's heroes in a head list and
// the nine places of the tournament formation. Every change goes to the
// server as request 338; a successful reply replaces the formation and
// calls Clear. In only-swap mode (the tournament running) presses on places
// are refused and heroes may only be dragged from place to place.
//
// Head cells are kept by hero only id and re-bound to the list order; place
// cells are the nine "HeroPosInfo" buttons. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/TournHeroPosUI.h"

class CHero;

class TournHeroPosLogic : public Logic, public LogicInstance<TournHeroPosLogic, eUI_TournHeroPos> {
public:
    static constexpr std::int32_t kPlaces = 9;
    // The dirty-screen redraw row of this screen.
    static constexpr std::size_t kRedrawRow = 48;

    TournHeroPosLogic() : Logic(eUI_TournHeroPos) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void ShowTourn(bool bOnlySwap);
    void Refresh(bool bSort, bool bReset);
    void Clear();
    void ClickHeroState(std::int64_t lOnlyID, bool bRefresh);
    bool CanAddFight(std::int64_t lOnlyID);
    void ClickHeroPos(std::int32_t nPlace);
    void MoveHeroPos(std::int32_t nSource, std::int32_t nTarget);
    void OnDropItem(stage::SceneNode* dragged, stage::SceneNode* target);
    void SynHeroPos();
    void UpdateHeroPos();
    void UpdateHeroData(bool bSort);
    void SetHeroSelete(std::int64_t lOnlyID, bool bSelect);
    stage::SceneNode* GetHeroPosObjByIndex(std::int32_t nIndex) const;
    void SetCurSelHeroPos(stage::SceneNode* place);
    void HideSelHeroPos();

    bool OnlySwapPos() const { return m_bOnlySwapPos; }
    const std::shared_ptr<CHero>& MoveHero() const { return m_pMoveHero; }
    const std::shared_ptr<CHero>& BattleHero(std::int32_t nPlace) const { return m_vBattleHero[Index(nPlace)]; }
    const HeroLogicCommon::HeroList& AllHeroList() const { return m_lstAllHeroList; }
    const std::map<std::int64_t, stage::NodeRef>& ShowHero() const { return m_mapShowHero; }
    stage::SceneNode* CurSelHeroPos() const { return m_pCurSelHeroPos.Get(); }
    TournHeroPosUI* GetTournHeroPosUI() const { return m_TournHeroPosUI.Get(); }

private:
    static std::size_t Index(std::int32_t nPlace) { return static_cast<std::size_t>(nPlace - 1); }
    static bool IsPlace(std::int32_t nPlace) { return nPlace >= 1 && nPlace <= kPlaces; }
    static std::int64_t OnlyID(const CHero& hero);
    static std::int32_t MaxFightHero();
    // The place a cell stands for, 0 for another object; the hero of a head cell, 0 for another.
    std::int32_t PlaceOf(const stage::SceneNode* node) const;
    std::int64_t HeroOf(const stage::SceneNode* node) const;
    void BuildPlaces();
    void ClearAllHero();
    void ResetShowHeroInfo(const HeroLogicCommon::HeroList& list);
    void RefreshShowBtn();
    stage::SceneNode* HeadCell(std::int64_t lOnlyID) const;

    stage::ComponentRef<TournHeroPosUI> m_TournHeroPosUI;
    HeroLogicCommon::HeroList m_lstAllHeroList;
    std::map<std::int64_t, stage::NodeRef> m_mapShowHero;
    std::map<std::int64_t, stage::NodeRef> m_mapHeroPosObj;
    std::array<std::shared_ptr<CHero>, kPlaces> m_vBattleHero;
    std::shared_ptr<CHero> m_pMoveHero;
    stage::NodeRef m_pCurSelHeroPos;
    bool m_bOnlySwapPos = false;
};
