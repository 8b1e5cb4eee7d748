#pragma once
// The roster screen: the player's heroes as a grid of HeroInfoCtrl cells in
// a fixed order of states (formation, dead, on a trip, died on a trip,
// waiting to be fetched, idle; tavern heroes are not listed), each state's
// heroes sorted by LogicCommon.SortHero with the main hero first. It opens
// with the hero detail screen, which shows the selected hero (HeroData).
// Cells are kept by hero only id and re-bound to the list order, so the
// i-th cell always shows the i-th hero and the selection mark follows the
// selected hero. Also answers the guide's and the forging screen's
// questions about the cells. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HeroUI.h"

class CCharItem;
class CHero;
class HeroInfoCtrl;

class HeroLogic : public Logic, public LogicInstance<HeroLogic, eUI_Hero> {
public:
    using HeroList = std::vector<std::shared_ptr<CHero>>;
    // The dirty-screen redraw row of this screen.
    static constexpr std::size_t kRedrawRow = 5;

    HeroLogic() : Logic(eUI_Hero) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    HeroUI* GetUI() const { return m_HeroUI.Get(); }

    void Refresh();
    // bForward: the detail screen shows the head page; the close flag of
    // the roster's animation is set when not bForward.
    void ShowHeroAnim(bool bForward);
    void ClearAll();
    void CheckPos();

    // The roster in the screen's order.
    static HeroList OrderedHeroes();

    // ---- queries of other screens
    stage::SceneNode* GetMainHeroInfoObj() const;
    stage::SceneNode* GetAddPointHeroObj(std::int32_t nPoint) const;
    stage::SceneNode* GetHeroInfoByIndex(std::int32_t nCurIndex) const;
    stage::SceneNode* GetButton_CloseObject() const;
    // A formation hero, else an idle one, has reached the meridians' opening
    // level; and the cell of the first such hero that has a cell.
    static bool IsHaveHeroActiveJingMai();
    stage::SceneNode* GetHaveHeroActiveJingMai() const;
    // The equipment worn by the formation heroes, then the idle ones, slot by
    // slot (pieces with an item id of 1 to 65534).
    using EquipList = std::vector<CCharItem*>;
    using EquipWearers = stage::OrderedMap<std::int64_t, std::int64_t>;
    static EquipList GetHeroALLEquip();
    // The same, only suit pieces when bSuitEquip; piece only id -> wearer's
    // only id.
    static EquipList GetHeroALLEquip(EquipWearers& dicHeroEquip, bool bSuitEquip);
    // The same walk; piece only id -> the first wearer's hero table id (the
    // map is made when absent).
    static EquipList GetHeroALLEquip(std::optional<EquipWearers>& dicHeroEquip);

    void Button_CloseOnClick(stage::SceneNode* obj);

    const stage::OrderedMap<std::int64_t, stage::NodeRef>& ShowHero() const { return m_mapShowHero; }
    HeroInfoCtrl* Cell(std::int64_t lOnlyID) const;

private:
    stage::SceneNode* MakeCell(stage::SceneNode& grid, const stage::SceneNode& templ, std::int64_t lOnlyID);
    void ResetShowInfo(const HeroList& list);
    static stage::SceneNode* ButtonOf(const stage::NodeRef& cell);

    stage::ComponentRef<HeroUI> m_HeroUI;
    stage::OrderedMap<std::int64_t, stage::NodeRef> m_mapShowHero;
};
