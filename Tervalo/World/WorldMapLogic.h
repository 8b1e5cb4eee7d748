#pragma once
// The world map (screen 30): the areas as buttons on one large scrollable
// picture, locked, unlocked or passed; an area's panel with its cities (the
// food each city's hero search needs, the level, the passed and recommended
// marks) and its rewards; the ways on to the exploration and season list
// and to the peach map. It sends no request itself; the refresh tick
// redraws it from the map records.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/WorldMapUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CWorldMapAreaCfgPair;

class WorldMapLogic : public Logic, public LogicInstance<WorldMapLogic, eUI_WorldMap> {
public:
    // The picture's opening position.
    static constexpr float kInitPosX = 50.0f;
    static constexpr float kInitPosY = 150.0f;
    // The screen's row of the refresh tick.
    static constexpr std::size_t kRedrawRow = 28;

    WorldMapLogic() : Logic(eUI_WorldMap) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh();
    void ShowInfo(std::int32_t nID, bool bReset);
    // Shows the screen; both arguments are ignored.
    void ShowType(bool bStation, std::int32_t nID);
    void GoSearch(std::int32_t nFoodID);
    void CheckPos() {}
    stage::SceneNode* GetWorldMap(std::int32_t nMapID) const;
    stage::SceneNode* GetGoSearchFoodObj(std::int32_t nFoodID) const;

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_CloseTipsOnButtonClick(stage::SceneNode* obj);
    void Button_ExportMapExOnButtonClick(stage::SceneNode* obj);
    void Button_SeasonMapOnButtonClick(stage::SceneNode* obj);
    void Button_PeachMapOnButtonClick(stage::SceneNode* obj);
    void Button_RewardItemOnButtonClick(stage::SceneNode* obj);

    const WorldMapUI* View() const { return m_WorldMapUI.Get(); }
    const std::map<std::int32_t, stage::NodeRef>& AreaButtons() const { return m_mapInfo; }
    const std::vector<std::shared_ptr<const CWorldMapAreaCfgPair>>& UnlockAreas() const { return m_lstUnlockMapArea; }
    const std::vector<stage::NodeRef>& CityEntries() const { return m_lstMapInfoObj; }
    const std::vector<stage::NodeRef>& RewardCells() const { return m_lstRewardObj; }

private:
    void InitData();
    void SetWorldMapInitPos(float x, float y);
    void RefreshButtons();
    void RefreshAreas();
    void RefreshCitylist(const CWorldMapAreaCfgPair* row, bool bReset);
    void RefreshCityRewardItem(const CWorldMapAreaCfgPair* row, bool bReset);
    void ShowArea(bool bShow);

    stage::ComponentRef<WorldMapUI> m_WorldMapUI;
    std::map<std::int32_t, stage::NodeRef> m_mapInfo;
    std::vector<stage::NodeRef> m_lstMapInfoObj;
    std::vector<std::shared_ptr<const CWorldMapAreaCfgPair>> m_lstUnlockMapArea;
    std::vector<stage::NodeRef> m_lstRewardObj;
};
