#pragma once
// One row of the scene table: a world scene's resources and settings. The
// four composite cells are kept as read and parsed by the Make operations.

#include "HaldenEngine/Scene/eScene_AutoGenMapType.h"
#include "Stage/math/Colour.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class SceneData {
public:
    // "W x D x H" joined by "x"; "map size invalid" for an empty text or
    // another count of parts (the parts that are there are still read).
    void MakeSize();
    // "alpha|red|green|blue"; "map GammaCorrection invalid" for another count.
    void MakeGammaCorrection();
    void MakeSounds();
    // A part written with "$" is dynamic as well as necessary.
    void MakeRess();

    std::uint32_t nMapID = 0;
    std::string strName;
    std::string strSize = "128x128x32";
    std::int32_t iSize_W = 0;
    std::int32_t iSize_D = 0;
    std::int32_t iSize_H = 0;
    std::uint32_t uType = 0;
    std::int32_t iSceneCfgResID = -1;
    std::int32_t iTerrainResID = -1;
    std::int32_t iSkyBoxMaterialResID = -1;
    std::uint32_t uSceneStrategyType = 0;
    std::int32_t iNavMeshDataResID = -1;
    std::int32_t iLightMapResID = -1;
    std::int32_t iBigMiniMapResID = -1;
    std::uint32_t uMiniDiv = 32;
    float fVisiableR = 1.1f;
    std::string strSounds;
    std::string strRess;
    float maxSlope = 0.0f;
    float maxClimb = 0.0f;
    std::vector<std::uint32_t> listSounds;
    std::vector<std::uint32_t> listRess;
    std::set<std::uint32_t> listRessDyn;
    std::uint32_t uEnvEffect = 0;
    std::string sRGB = "0|0|0|0";
    stage::Colour vGammaCorrection{0.0f, 0.0f, 0.0f, 0.0f};
    float fDistance = 0.0f;
    float fAngleY = 0.0f;
    float fViewAngle = 0.0f;
    float fOffsetY = 0.0f;
    std::string strOpeningAni;
    std::int32_t nOpenLevel = 0;
    std::string strOpenName;
    float fMinLoadTime = 0.0f;
    float fMaxLoadTime = 0.0f;
    bool m_bTSR = false;
    bool m_bAutoGenerateMap = true;
    std::string m_strAutoSceneCfgName;
    eScene_AutoGenMapType m_AutoGenMapType = eAutoGenMapType_3D;
};
