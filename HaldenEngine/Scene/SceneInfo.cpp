/*
 * Converts between rows of the scene table and shared SceneData objects. Loading puts the same
 * object into the list and the dictionary, so a change made through one is seen through the other;
 * saving walks the list and keeps its order. Clear empties both, which is what lets a later _Load
 * read the table again.
 */
#include "HaldenEngine/Scene/SceneInfo.h"

#include "HaldenEngine/Scene/eSceneCSV_Enum.h"
#include "Stage/runtime/NumberText.h"

namespace {

std::uint32_t UIntOf(const CsvEx& csv, int row, int col) {
    std::uint32_t v = 0;
    return stage::TryParseUInt32(csv.GetData(row, col), v) ? v : 0;
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

// LoadRow reads back just "3D" and "2D"; a row saved with another text comes back as 3D, the
// default of a new SceneData.
std::string MapTypeText(eScene_AutoGenMapType type) {
    switch (type) {
        case eAutoGenMapType_3D: return "3D";
        case eAutoGenMapType_2D: return "2D";
        case eAutoGenMapType_None: return "eAutoGenMapType_None";
        case eAutoGenMapType_Max: return "eAutoGenMapType_Max";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// Each composite text is copied before its Make call, which parses the member and not the cell.
// The row object should be new, since the sound and resource lists are appended to.
void SceneInfo::LoadRow(int r, SceneData& d) const {
    const CsvEx& c = *m_csv;
    d.nMapID = UIntOf(c, r, eSce_SceneId);
    d.strName = c.GetData(r, eSce_SceneName);
    d.m_bAutoGenerateMap = c.GetBoolData(r, eSce_AutoGenerateMap);
    d.strSize = c.GetData(r, eSce_Size);
    d.MakeSize();
    d.iSceneCfgResID = c.GetIntData(r, eSce_SceneCfgID);
    d.iTerrainResID = c.GetIntData(r, eSce_TerrainResID);
    d.iSkyBoxMaterialResID = c.GetIntData(r, eSce_SkyBoxID);
    d.sRGB = c.GetData(r, eSce_Desaturate);
    d.MakeGammaCorrection();
    d.uSceneStrategyType = UIntOf(c, r, eSce_strategy);
    d.iLightMapResID = c.GetIntData(r, eSce_lightmap);
    d.iBigMiniMapResID = c.GetIntData(r, eSce_BigMiniMap);
    d.strSounds = c.GetData(r, eSce_sounds);
    d.MakeSounds();
    d.strRess = c.GetData(r, eSce_necessaryResIDs);
    d.MakeRess();
    d.uMiniDiv = UIntOf(c, r, eSce_minidiv);
    d.fVisiableR = c.GetFloatData(r, eSce_visiableR);
    d.maxClimb = c.GetFloatData(r, eSce_maxClimb);
    d.maxSlope = c.GetFloatData(r, eSce_maxSlope);
    d.fDistance = c.GetFloatData(r, eSce_distance);
    d.fAngleY = c.GetFloatData(r, eSce_AngleY);
    d.fViewAngle = c.GetFloatData(r, eSce_ViewAngle);
    d.fOffsetY = c.GetFloatData(r, eSce_RoleOffsetY);
    d.strOpeningAni = c.GetData(r, eSce_OpeningAnimation);
    d.nOpenLevel = c.GetIntData(r, eSce_level);
    d.strOpenName = c.GetData(r, eSce_IconName);
    d.fMinLoadTime = c.GetFloatData(r, eSce_MinLoadTime);
    d.fMaxLoadTime = c.GetFloatData(r, eSce_MaxLoadTime);
    d.m_bTSR = c.GetBoolData(r, eSce_TSR);
    d.m_strAutoSceneCfgName = c.GetData(r, eSce_AutoSceneCfgName);
    d.iNavMeshDataResID = c.GetIntData(r, eSce_NavMesh);
    // Any other text leaves the type as it stands in the row object.
    const std::string_view type = c.GetData(r, eSce_AutoGenMapType);
    if (type == "3D") {
        d.m_AutoGenMapType = eAutoGenMapType_3D;
    } else if (type == "2D") {
        d.m_AutoGenMapType = eAutoGenMapType_2D;
    }
}

void SceneInfo::_Load() {
    if (!m_lst.empty()) return;
    for (int r = 0; r < m_csv->GetRows(); ++r) {
        auto data = std::make_shared<SceneData>();
        LoadRow(r, *data);
        m_lst.push_back(data);
        // Two rows with the same number both stay in the list, while a lookup by number can give
        // just one of them.
        m_dic.Set(data->nMapID, data);
    }
}

void SceneInfo::SaveRow(int r, const SceneData& d) {
    CsvEx& c = *m_csv;
    const auto f = [](float v) { return stage::FloatToString(v); };
    // The position in this array is the column number, so the order must follow the column enum.
    // Composite cells are saved from their text: a change to iSize_W or vGammaCorrection alone is
    // not written.
    const std::string cells[eSce_Max] = {
        std::to_string(d.nMapID), d.strName, BoolText(d.m_bAutoGenerateMap), d.strSize,
        std::to_string(d.iSceneCfgResID), std::to_string(d.iTerrainResID), std::to_string(d.iSkyBoxMaterialResID),
        d.sRGB, std::to_string(d.uSceneStrategyType), std::to_string(d.iLightMapResID),
        std::to_string(d.iBigMiniMapResID), d.strSounds, d.strRess, std::to_string(d.uMiniDiv), f(d.fVisiableR),
        f(d.maxClimb), f(d.maxSlope), f(d.fDistance), f(d.fAngleY), f(d.fViewAngle), f(d.fOffsetY), d.strOpeningAni,
        std::to_string(d.nOpenLevel), d.strOpenName, f(d.fMinLoadTime), f(d.fMaxLoadTime), BoolText(d.m_bTSR),
        d.m_strAutoSceneCfgName, std::to_string(d.iNavMeshDataResID), MapTypeText(d.m_AutoGenMapType)};
    for (int col = 0; col < eSce_Max; ++col) c.SetData(r, col, cells[col]);
}

void SceneInfo::_Save() {
    CsvExWrapper::_Save();
    for (const auto& data : m_lst) {
        const int row = m_csv->AddRow();
        // A negative row number ends the save, and the remaining scenes are not written.
        if (row < 0) return;
        SaveRow(row, *data);
    }
}

void SceneInfo::Clear() {
    CsvExWrapper::Clear();
    m_lst.clear();
    m_dic.Clear();
}

// Returns null for an unknown number; a caller's pointer keeps its row alive even after Clear.
std::shared_ptr<SceneData> SceneInfo::GetSceneData(std::uint32_t nID) const {
    std::shared_ptr<SceneData> data;
    m_dic.TryGetValue(nID, data);
    return data;
}
