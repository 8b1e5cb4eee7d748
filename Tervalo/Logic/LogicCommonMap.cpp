// The fog-of-war view, camera framing and map key of a generated map, the
// reset of its exploration, the area name under a point of the scene, the
// check area that corner buttons keep clear of, and the clearing of one
// table.

#include "Tervalo/Logic/LogicCommon.h"

#include <algorithm>

#include "HaldenEngine/Config/CsvExWrapper.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/render/CameraView.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Only a starting value: when GetCamAdjusPosition succeeds it replaces both sizes, and when it
// fails they are not used.
constexpr float kAutoGenMapTexSize = 1024.0f;

}  // namespace

// The camera and the plane are searched for by name under the map generator and cached in members,
// so later calls skip the search while the references hold.
void LogicCommon::ShowAutoGenMapFogOfWar(bool bShow, bool bExploreMap) {
    stage::SceneNode* generator = SceneManager::GetInstance().GenMap().m_ProducalMapGenerator.Get();
    if (generator == nullptr) return;
    if (!m_FogOfWarCamera_AutoGenMap) {
        stage::SceneNode* camera = generator->FindChild("FogOfWarCamera");
        // A node without a CameraView is not cached, so the search is repeated on the next call.
        if (camera != nullptr && camera->GetComponent<stage::CameraView>() != nullptr)
            m_FogOfWarCamera_AutoGenMap = stage::NodeRef(camera);
    }
    if (!m_FogOfWarPlane_AutoGenMap) m_FogOfWarPlane_AutoGenMap = stage::NodeRef(generator->FindChild("FogOfWarPlane"));
    // Both nodes are needed. With one missing, neither is switched.
    if (!m_FogOfWarCamera_AutoGenMap || !m_FogOfWarPlane_AutoGenMap) return;
    // The two flags are independent: bShow drives the camera and bExploreMap the plane.
    m_FogOfWarCamera_AutoGenMap->SetActive(bShow);
    m_FogOfWarPlane_AutoGenMap->SetActive(bExploreMap);
}

void LogicCommon::CreateAutoGenerateMapTex() {
    // The camera is the one cached by ShowAutoGenMapFogOfWar. While there is none, or no scene or
    // main light, nothing is framed.
    if (SceneManager::GetInstance().GetCurScene() == nullptr || !m_FogOfWarCamera_AutoGenMap ||
        GameData::GetInstance().GetGameMainLight() == nullptr)
        return;
    float width = kAutoGenMapTexSize;
    float height = kAutoGenMapTexSize;
    // Without Layer0 there is nothing to frame by.
    const auto pos = GetCamAdjusPosition(*m_FogOfWarCamera_AutoGenMap, width, height);
    if (pos) CaptureBigMiniMap(*m_FogOfWarCamera_AutoGenMap, width, height, *pos);
}

// Besides returning the camera position, this writes the two sizes through its references and
// stores the scene's size and minimum in the current CAdjustSceneInfo. When it returns nothing,
// none of these have been touched.
std::optional<stage::Vector3> LogicCommon::GetCamAdjusPosition(stage::SceneNode& camera, float& fWidth,
                                                              float& fHeight) {
    stage::SceneNode* generator = SceneManager::GetInstance().GenMap().m_ProducalMapGenerator.Get();
    stage::SceneNode* layer = generator != nullptr ? generator->FindChild("Layer0") : nullptr;
    const auto* renderer = layer != nullptr ? layer->GetComponent<stage::SurfaceRenderer>() : nullptr;
    if (renderer == nullptr) return std::nullopt;
    const float y = camera.GetPlacement().LocalPosition().y;
    const stage::Bounds bounds = renderer->WorldBounds();
    fWidth = bounds.Max().x - bounds.Min().x;
    fHeight = bounds.Max().z - bounds.Min().z;
    // The larger side is used for both, making the area square: bounds of 60 by 100 become 100 by
    // 100.
    fWidth = fHeight = std::max(fWidth, fHeight);
    CAdjustSceneInfo* info = &CAdjustSceneInfo::Current();
    info->m_vecSceneSize = stage::Vector3{fWidth, 0.0f, fHeight};
    // Measured from the centre of the bounds, so the square extends evenly past the shorter side.
    // For x from 0 to 60 and a width of 100, the minimum is 30 - 50 = -20.
    info->m_vecSceneMin = bounds.center + stage::Vector3{-fWidth / 2.0f, 0.0f, -fHeight / 2.0f};
    // Comes back to the centre of the bounds in x and z, here -20 + 50 = 30, while the camera
    // keeps its own height.
    return stage::Vector3{info->m_vecSceneMin.x + fWidth / 2.0f, y, info->m_vecSceneMin.z + fHeight / 2.0f};
}

void LogicCommon::CaptureBigMiniMap(stage::SceneNode& camera, float fWidth, float fHeight, const stage::Vector3& pos) {
    stage::Placement& placement = camera.GetPlacement();
    // Kept so that the last step can put the camera's rotation back. In between, the y angle is 0
    // while the view and position are set.
    const stage::Vector3 angles = placement.LocalEulerAngles();
    placement.SetLocalEulerAngles(stage::Vector3{angles.x, 0.0f, angles.z});
    if (auto* view = camera.GetComponent<stage::CameraView>()) {
        // Half of the larger side, so an area of 100 by 100 gives a size of 50.
        view->SetOrthographicSize(std::max(fWidth, fHeight) / 2.0f);
        view->SetOrthographic(true);
    }
    placement.SetLocalPosition(pos);
    placement.SetLocalEulerAngles(angles);
}

// Stores the area that UpdatePlatShowPos measures against. That method does nothing until a
// reference node is set here.
void LogicCommon::SetBtnCheckPos(const stage::Vector3& centre, const stage::Vector2& size, stage::SceneNode* pRef) {
    m_vecCheckBtnPos = centre;
    m_vecCheckSize = size;
    m_checkObj = stage::NodeRef(pRef);
    m_bNeedCheckBtnPos = true;
}

void LogicCommon::ClearTableByName(std::string_view strName) {
    const eAllTables type = AllTableDefines::GetTableType(strName);
    if (type == eTable_None) return;
    if (const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(static_cast<std::uint32_t>(type))) {
        // The table object stays and only its data is cleared. The UI is asked to refresh only
        // when a table was there to clear.
        table->ClearData();
        UIUpdate::Instance().NeedUpdateUI(true);
    }
}

// Moves the button along one axis, 0 for x and 1 for y, to a gap of 10 from the check area.
// Returns true only when it was placed by way of the helper node, so false covers both the direct
// placement and missing parts.
bool LogicCommon::UpdatePlatShowPos(stage::SceneNode* pButton, bool bTopRight, int nAxis, stage::NodeRef& helper) {
    const auto* collider = pButton != nullptr ? pButton->GetComponent<stage::BoxCollider>() : nullptr;
    if (collider == nullptr || !m_checkObj || GameData::GetInstance().GetGameMainUICamera() == nullptr) return false;
    // Created once and kept in the caller's reference, so each axis reuses its own helper.
    if (!helper) {
        stage::SceneNode* node = stage::World::GetInstance().CreateNode("tempObj", m_checkObj.Get());
        node->AddComponent<stage::ImageSprite>();
        helper = stage::NodeRef(node);
    }
    stage::Placement& button = pButton->GetPlacement();
    const stage::Vector3 former = button.LocalPosition();
    const float halfCheck = m_vecCheckSize[nAxis] / 2.0f;
    const float halfCollider = collider->Size()[nAxis] / 2.0f;
    if (bTopRight) {
        stage::Vector3 pos = former;
        // With a centre of 200, a check size of 100 and a collider size of 40, the button lands at
        // 200 - 50 - 20 - 10 = 120. The other axes keep their values.
        pos[nAxis] = m_vecCheckBtnPos[nAxis] - halfCheck - halfCollider - 10.0f;
        button.SetLocalPosition(pos);
        return false;
    }
    stage::Vector3 local = m_checkObj->GetPlacement().LocalPosition();
    // Takes the same distances without the centre, so the sizes above give -80.
    local[nAxis] = -halfCheck - halfCollider - 10.0f;
    helper->GetPlacement().SetLocalPosition(local);
    // The helper and the button can have different parents, so the position is carried over in
    // world space and read back as the button's local position.
    button.SetWorldPosition(helper->GetPlacement().WorldPosition());
    // The world move may have changed all three coordinates. Only the wanted axis is taken from
    // it, the other is restored, and z is set to 0.
    stage::Vector3 moved = former;
    moved[nAxis] = button.LocalPosition()[nAxis];
    moved.z = 0.0f;
    button.SetLocalPosition(moved);
    return true;
}

void LogicCommon::UpdatePlatShowPosX(stage::SceneNode* pButton, bool bTopRight) {
    // The log line is written only when the helper path was taken.
    if (!UpdatePlatShowPos(pButton, bTopRight, 0, tempObjX)) return;
    const stage::Vector3 p = pButton->GetPlacement().LocalPosition();
    DebugCustom::LogError(stage::Format("UpdatePlatShowPosX:({0:F1}, {1:F1}, {2:F1})", p.x, p.y, p.z));
}

void LogicCommon::UpdatePlatShowPosY(stage::SceneNode* pButton, bool bTopRight, bool /*bOnlyLeft*/) {
    UpdatePlatShowPos(pButton, bTopRight, 1, tempObjY);
}

void LogicCommon::CheckMapKey(std::int32_t nMapID, std::int64_t lMapKey, bool bReset) {
    // The work is done by a handler registered in the hub. Without one the call has no effect.
    if (const auto& owner = LogicCommonRows::Hub().mapKey) owner(nMapID, lMapKey, bReset);
}

std::string LogicCommon::GetAreaName(const stage::Vector3& pos, stage::SceneNode*& go, std::int32_t& nBuildID,
                                     AreaSearch::ColliderType& eControlType) {
    // The outputs are reset first, so a caller without a current scene gets a null node, 0 and
    // UnSet instead of values from an earlier call.
    go = nullptr;
    nBuildID = 0;
    eControlType = AreaSearch::UnSet;
    Scene* scene = SceneManager::GetInstance().GetCurScene();
    return scene != nullptr ? scene->GetTerrainLayer(pos, go, nBuildID, eControlType) : std::string();
}
