#pragma once
// The exploration and season map list (screen 66): every passed map, the
// current unlocked one and the next locked one of the chain, closed by a
// placeholder once the chain is passed or its current map is the last; the
// counter of entries left; an exploration entry opens the hero search for
// its map, a season entry travels there (request 320).

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/WorldExportMapUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CWorldMapExporeCfgPair;

enum eWorld_ExportMapShowType : std::int32_t {
    eWorld_ExportMap = 1,
    eWorld_SeasonMap = 2,
    eWorld_Max = 3,
};

class WorldExportMapLogic : public Logic, public LogicInstance<WorldExportMapLogic, eUI_WorldExportMap> {
public:
    // The reset counter of the season trips.
    static constexpr int eResetTaskID_SeasonMapCnt = 38;

    WorldExportMapLogic() : Logic(eUI_WorldExportMap) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    eWorld_ExportMapShowType CurShowType() const { return m_eCurShowType; }
    void SetCurShowType(eWorld_ExportMapShowType eType) { m_eCurShowType = eType; }

    void Refresh(bool bReset);
    void ExportMapPointOnButtonClick(stage::SceneNode* obj);
    void SeasonMapPointOnButtonClick(stage::SceneNode* obj);
    void SeasonMapItemClickCallBack(bool bPressYes);
    void Button_ExpMapHelpOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const WorldExportMapUI* View() const { return m_WorldExportMapUI.Get(); }
    const std::vector<stage::NodeRef>& ExportEntries() const { return m_lstExpMapObj; }
    const std::vector<stage::NodeRef>& SeasonEntries() const { return m_lstSeasonMapObj; }
    std::int32_t SeasonMapID() const { return m_nSeasonMapID; }

private:
    void InitData();
    void RefreshExpCount();
    void RefreshSeasonExpCount();
    void RefreshList(bool bReset, bool bSeason);
    void RefreshCommon();
    void SetCount(bool bShow, std::int32_t nLeft, const std::string& strTitle);
    stage::SceneNode* Entry(std::vector<stage::NodeRef>& pool, std::size_t i, stage::SceneNode& grid,
                            stage::SceneNode& pattern);
    // The map of the clicked entry, whose parent carries the entry control;
    // 0 for none.
    static std::int32_t ClickedMapID(stage::SceneNode* obj);

    stage::ComponentRef<WorldExportMapUI> m_WorldExportMapUI;
    std::vector<stage::NodeRef> m_lstExpMapObj;
    std::vector<stage::NodeRef> m_lstSeasonMapObj;
    eWorld_ExportMapShowType m_eCurShowType = eWorld_ExportMap;
    std::int32_t m_nSeasonMapID = 0;
};
