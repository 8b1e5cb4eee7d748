#pragma once
// The land change's questions of the logic hub, answered by the hub: the
// generated map's points, its save record and fog record, the boss boxes
// and the walkable tiles; whether a tournament fight is on is the
// tournament state's; the revive count is the quest manager's. Everything
// else keeps the base's answers.

#include "Tervalo/GameFlow/LandChangeHost.h"

class HubLandChangeHost : public LandChangeHost {
public:
    std::int32_t CurSceneMapPointID() override;
    // MapPlotMgr.Clear.
    void ClearMapPlot() override;
    void CheckDieHero() override;
    void ClearFightVerifyData() override;
    void SetCurAutoSceneData(std::int32_t nMapID, bool bFlag) override;
    bool RecoverSceneMap(bool bCheck) override;
    bool RecoverSceneMapFlag() override;
    bool InOldAutoMap() override;
    void InOldAutoMap(bool bValue) override;
    void FillSceneMapPointRandom_Server(bool bResetPos) override;
    void UpdateSceneMapPoint(bool bFlag) override;
    void SaveAutoMapInfo() override;
    void LoadSceneMapPointResource() override;
    bool IsAdventureMap() override;
    // The tournament state's answer.
    bool IsTournFight() override;
    // The hub takes the current map's record from the role's fog data.
    void ChangeMapInfo(bool bHasFogRecord) override;
    std::vector<SceneItemPoint>* BossDropItemPoints() override;
    void ClearBossDropItemPoint() override;
    float AutoPickDistance() override;
    stage::Vector3 RandomPosInRange(const stage::Vector3& origin, float fRadius, float fMinRadius) override;
    stage::Vector3 RandomPosInRangeEx(const stage::Vector3& origin, float fRadius, float fMinRadius) override;
    void ReqCheckBossBoxPos() override;
    void LoadBossDropTreasureMapPointResource() override;
    std::optional<std::vector<stage::Vector3>> RandomWalkableTileVertices() override;
    // The exploration HUD's return to town and entry tip, the big minimap's
    // border, points and selected world map.
    void ReqReturnMainCity(bool b1, bool b2, bool b3, bool b4) override;
    void BuildMinimapBorder() override;
    void InitMinimapWeights() override;
    void SetCurSelWorldMapID(std::int32_t nMapID) override;
    void SetProbeCanShowTips(bool bShow) override;
    // The quest state of CommonXML.m_nReliveQuestID.
    std::int32_t ReliveQuestCount() override;
};
