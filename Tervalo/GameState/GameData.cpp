// The persistent objects of the start scene, found by name, and what the
// game does with them.

#include "Tervalo/GameState/GameData.h"

#include <memory>
#include <optional>
#include <string_view>

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// A missing node and a node without the component both end as an empty reference, so users need
// only test Get().
template <class T>
stage::ComponentRef<T> FindComponent(std::string_view name) {
    stage::SceneNode* node = stage::World::GetInstance().Find(name);
    T* found = node ? node->GetComponent<T>() : nullptr;
    return found ? stage::ComponentRef<T>(found) : stage::ComponentRef<T>();
}

}  // namespace

// The lookup runs once, at construction; nodes added to the world later are found only through
// InitData or another FindGamePersistObject.
GameData::GameData() { FindGamePersistObject(); }

// The indices follow the order of kPersistObjectNames, so a name put in the middle shifts the ones
// after it. Each run overwrites the fields: an object no longer found empties its field, and a
// camera given through SetGameMainCamera is replaced.
void GameData::FindGamePersistObject() {
    const auto& n = kPersistObjectNames;
    m_GameMainLight = FindComponent<stage::LightSource>(n[0]);
    m_GameMainCamera = FindComponent<stage::CameraView>(n[1]);
    // Same name as the line above: the fog is a second component of the main camera's node.
    m_FogOfWar = FindComponent<FogOfWar3D>(n[1]);
    m_GameMainRoleCamera = FindComponent<stage::CameraView>(n[2]);
    followCameraPrefab = stage::NodeRef(stage::World::GetInstance().Find(n[3]));
    m_GameMainCamera_Layer2 = FindComponent<stage::CameraView>(n[4]);
    m_GameMainUICamera = FindComponent<stage::CameraView>(n[5]);
    m_GamePlayerCamera = FindComponent<stage::CameraView>(n[6]);
    m_GameEffectCamera = FindComponent<stage::CameraView>(n[7]);
    // Works through the field filled just above, so it cannot move ahead of that lookup. Repeating
    // the lookup also switches the effect camera off again.
    SetGameEffectCameraActive(false);
    m_GamePlayerPointLight = FindComponent<stage::LightSource>(n[8]);
    m_GameUITipsCamera = FindComponent<stage::CameraView>(n[9]);
    m_GameUINsxCamera = FindComponent<stage::CameraView>(n[10]);
    // Reads the UI camera and writes the tips and Nsx cameras, so it has to follow all three
    // lookups.
    UpdateCameraOrthographicSize();
    m_GameMinimapCamera = FindComponent<stage::CameraView>(n[11]);
    m_UIPhotoLight = FindComponent<stage::LightSource>(n[12]);
    m_GameMainAudioSource = FindComponent<stage::SoundVoice>(n[13]);
}

void GameData::SetGameMainUI(stage::SceneNode* ui) { m_GameUI = stage::NodeRef(ui); }

void GameData::SetGameEditorUI(stage::SceneNode* ui) { m_EditorUI = stage::NodeRef(ui); }

void GameData::SetGameEffectCameraActive(bool bActive) {
    if (stage::CameraView* camera = m_GameEffectCamera.Get()) camera->Node()->SetActive(bActive);
}

bool GameData::GetGameMainLightIsActive() const {
    const stage::LightSource* light = m_GameMainLight.Get();
    return light != nullptr && light->Node()->ActiveSelf();
}

void GameData::SetUIPhotoLight(float fIntensity) {
    if (stage::LightSource* light = m_UIPhotoLight.Get()) light->SetIntensity(fIntensity);
}

void GameData::UpdateCameraOrthographicSize() {
    const stage::CameraView* ui = m_GameMainUICamera.Get();
    if (ui == nullptr) return;
    // The two targets are tested separately; one missing does not keep the other from its size.
    for (stage::CameraView* camera : {m_GameUITipsCamera.Get(), m_GameUINsxCamera.Get()}) {
        if (camera) camera->SetOrthographicSize(ui->OrthographicSize());
    }
}

void GameData::InitCompleted() {
    stage::CameraView* ui = m_GameMainUICamera.Get();
    stage::CameraView* effect = m_GameEffectCamera.Get();
    // With only one of the two cameras neither is changed, while the collection below still runs.
    if (ui && effect) {
        ui->SetClearMode(stage::ClearMode::DepthOnly);
        effect->SetClearMode(stage::ClearMode::SolidColour);
        effect->SetBackground(stage::Colour{0.0f, 0.0f, 0.0f, 0.0f});
    }
    ResourceManagerFactory::GC();
}

void GameData::SetMainLight(bool bMainCity) {
    // The test reads GlobleConfig's light, not m_GameMainLight; filling only the latter does not
    // get past it.
    if (!GlobleConfig::s_MainLight.Get()) return;
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    if (bMainCity) {
        // m_bInitColor tells whether m_ambientLight holds a kept colour. With an ambient of 0.3,
        // the first town call keeps 0.3 and sets white; a second one finds the flag set and so
        // does not keep the white; the later call with false brings 0.3 back.
        if (!m_bInitColor) {
            m_ambientLight = look.ambientLight;
            m_bInitColor = true;
        }
        look.ambientLight = stage::Colour{1.0f, 1.0f, 1.0f, 1.0f};
        return;
    }
    SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> scene = scenes.GetMapData(scenes.GetCurSceneID());
    if (!scene) return;
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    const auto row = table ? table->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr;
    // The current map number and the loaded scene are held in different places, so the light is
    // touched only when the map's row names that very scene; otherwise the ambient light stays as
    // it is.
    if (!row || static_cast<std::uint32_t>(row->m_nSceneID) != scene->nMapID) return;
    if (m_bInitColor) {
        look.ambientLight = m_ambientLight;
    } else {
        m_ambientLight = look.ambientLight;
        m_bInitColor = true;
    }
}

void GameData::ReadAllScenesData() {
    const auto table = CsvManager::GetInstance().GetCsv<SceneInfo>(SceneInfo::kTableNumber);
    if (!table) return;
    SceneManager& mgr = SceneManager::GetInstance();
    for (const std::shared_ptr<SceneData>& row : table->m_lst) {
        // Empty rows are passed over. Each remaining row gets a newly made node, so no two maps
        // share one.
        if (!row) continue;
        mgr.FillSceneData(row);
        mgr.FillMapNode(row->nMapID, std::make_shared<GraphNode>());
    }
}

void GameData::ChangeFogOfWar(bool bShow, bool bFightToExplore) {
    FogOfWar3D* fog = m_FogOfWar.Get();
    if (fog == nullptr) return;
    fog->SetEnabled(bShow);
    fog->Change(bShow, bFightToExplore);
    const FogOfWarSources& rows = FogOfWar3D::Sources();
    // A role view function that is not installed and one that answers nothing end alike: the brush
    // keeps its size.
    if (const std::optional<float> view = rows.roleView ? rows.roleView() : std::nullopt) {
        fog->ChangeBrushSizeByView(*view);
    }
}

bool GameData::IsMask(float x, float y) const {
    const FogOfWar3D* fog = m_FogOfWar.Get();
    return fog != nullptr && fog->IsMask(x, y);
}

void GameData::ChangeFristEnterWorldIsExporeMap(bool b) {
    if (FogOfWar3D* fog = m_FogOfWar.Get()) fog->FristEnterWorldIsExporeMap(b);
}
