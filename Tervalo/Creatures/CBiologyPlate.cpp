// Where a creature's name plate stands: the head point in the world, its
// place in the UI's world, and the plate's placement and visibility each
// frame.

#include <algorithm>
#include <cmath>

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameFlow/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"

namespace {

// The plate of a fighter keeps inside the fight screen's width.
constexpr float kFightPlateHalfWidth = 590.0f;

bool InExploration(std::int32_t state) {
    return state == GameMain::eProbe || state == GameMain::eTreasureHouse || state == GameMain::ePetProbe;
}

stage::Vector3 ScreenPoint(const stage::Vector3& world) {
    const stage::CameraView* main = GameData::GetInstance().GetGameMainCamera();
    return main ? main->WorldToScreenPoint(world) : stage::Vector3{0.0f, 0.0f, 0.0f};
}

}  // namespace

float CBiology::GetHeadNameHeight() {
    for (const auto* m : {m_rideEnt.get(), m_revEnt.get(), m_ent.get()}) {
        if (m) return m->GetBoxBound().Max().y + 0.2f;
    }
    return 0.0f;
}

stage::Vector3 CBiology::GetSceneCreaturePos() {
    if (!m_ent) return {0.0f, 0.0f, 0.0f};
    stage::Vector3 p = m_ent->GetPos();
    p.y += GetHeadNameHeight();
    const stage::CameraView* ui = GameData::GetInstance().GetGameMainUICamera();
    if (ui && ui->Orthographic()) return WorldToUI(p);
    return p;
}

stage::Vector3 CBiology::WorldToUI(const stage::Vector3& pos) {
    const stage::CameraView* ui = GameData::GetInstance().GetGameMainUICamera();
    if (!ui) return {0.0f, 0.0f, 0.0f};
    stage::Vector3 w = ui->ScreenToWorldPoint(ScreenPoint(pos));
    w.z = 0.0f;
    return w;
}

stage::Vector3 CBiology::GetHeadNamePos() {
    if (!m_ent) return {0.0f, 0.0f, 0.0f};
    return ScreenPoint(m_ent->GetPos());
}

void CBiology::UpdatePlayerUIInfo() {
    BiologyHUDLogic* plate = m_NameModule.get();
    stage::SceneNode* root = plate ? plate->GetRootObj() : nullptr;
    if (!root || !m_ent || !m_ent->IsInited()) return;
    if (IsBrokenObject()) {
        plate->SetNameVisible(false);
        return;
    }
    const stage::Vector3 p = GetSceneCreaturePos();
    float fDepth = p.z;
    GameData& data = GameData::GetInstance();
    const stage::CameraView* ui = data.GetGameMainUICamera();
    const stage::CameraView* main = data.GetGameMainCamera();
    const std::int32_t state = CreatureWorld::GameState();

    if (ui && !ui->Orthographic() && main) {
        const stage::Vector3 camPos = main->Node()->GetPlacement().WorldPosition();
        if (m_Fomat == 0.0f) {
            if (const auto role = CreatureWorld::Slots().findMainRole ? CreatureWorld::Slots().findMainRole() : nullptr) {
                m_Fomat = stage::vec::Distance(role->GetPos(), camPos);
            }
        }
        root->SetParent(m_ent->GetObject());
        root->GetPlacement().SetWorldRotation(main->Node()->GetPlacement().WorldRotation());
        newFomat = m_Fomat / stage::vec::Distance(p, camPos);
        // A plate at the camera itself, or before a reference distance, keeps its scale.
        if (newFomat != 1.0f && newFomat > 0.0f && std::isfinite(newFomat)) plate->SetScale(newFomat);
    }

    bool bPlaced = true;
    if (IsMainRole()) {
        bPlaced = plate->IsFirstSetting();
        if (bPlaced) {
            root->GetPlacement().SetWorldPosition(p);
            plate->IsFirstSetting(false);
        }
        plate->IsShowName(true);
    } else {
        root->GetPlacement().SetWorldPosition(p);
        if (state == GameMain::eFight) {
            stage::Vector3 local = root->GetPlacement().LocalPosition();
            local.x = std::clamp(local.x, -kFightPlateHalfWidth, kFightPlateHalfWidth);
            root->GetPlacement().SetLocalPosition(local);
            fDepth = local.z;
        }
        plate->UpdateShowPos();
    }
    // Divided once per placement: the main role's plate, placed once, would
    // otherwise shrink toward its parent every frame.
    if (bPlaced && ui && ui->OrthographicSize() > 1.0f) {
        root->GetPlacement().SetLocalPosition(root->GetPlacement().LocalPosition() / ui->OrthographicSize());
    }

    if (fDepth < 0.0f || !m_bActive || IsDied() || m_bNeedHide) {
        plate->SetNameVisible(false);
    } else if (IsPlayer() && CreatureWorld::Slots().findMainRole && CreatureWorld::Slots().findMainRole()) {
        // a player keeps what its own code shows
    } else if (IsDropItem() || IsNpc()) {
        const auto& npcShows = CreatureWorld::Slots().npcShowsName;
        plate->SetNameVisible(true);
        plate->IsShowName(IsDropItem() || !npcShows || npcShows(*this));
        plate->ShowState(false);
    } else if (InExploration(state)) {
        plate->SetNameVisible(true);
        plate->IsShowName(m_bShowHUD);
    } else if (state == GameMain::eFight) {
        plate->SetNameVisible(true);
        plate->IsShowName(true);
        plate->ShowState(true);
    }

    UpdateCompanionPlate();
}

void CBiology::UpdateCompanionPlate() {
    BiologyHUDLogic* plate = m_GodNameModule.get();
    stage::SceneNode* root = plate ? plate->GetRootObj() : nullptr;
    if (!root) return;
    stage::Vector3 screen{0.0f, 0.0f, 0.0f};
    stage::Vector3 local{0.0f, 0.0f, 0.0f};
    if (m_godEnt) {
        stage::Vector3 head = m_godEnt->GetPos();
        head.y += GetGodHeadNameHeight();
        screen = ScreenPoint(head);
        const stage::ScreenInfo& info = stage::ScreenInfo::GetInstance();
        local = screen - stage::Vector3{info.Width() * 0.5f, info.Height() * 0.5f, 0.0f};
    }
    root->GetPlacement().SetLocalPosition(local);
    plate->SetNameVisible(screen.z >= 0.0f && m_bActive && !IsDied() && !m_bNeedHide);
}
