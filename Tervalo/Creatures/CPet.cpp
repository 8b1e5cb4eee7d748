// The pet: its model set-up and loaded steps, following the main role or
// keeping beside its fighter, its height and its path agent.

#include "Tervalo/Creatures/CPet.h"

#include <string_view>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureModel.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/PlayerCamera.h"
#include "Tervalo/Creatures/PlayerPathMove.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CPetTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The bone that OnEntityLoaded lifts for a floating pet and binds the foot shadow to; the shadow
// parts are looked for among its direct children.
constexpr const char* kRootBone = "Root_node";
constexpr std::string_view kShadowPart = "shadow";

// The current scene is a 2D map; false without a scene.
bool On2DMap() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    const SceneData* row = scene != nullptr ? scene->GetSceneData().get() : nullptr;
    return row != nullptr && SceneInfo::Is2DMap(*row);
}

}  // namespace

// ---- the pet

CPet::CPet(std::uint64_t uId) : CBiology(uId) { m_classId = tEntity_Class_Pet; }

void CPet::Destroy() {
    m_pMaster.reset();
    CBiology::Destroy();
}

// PetID must be set first, since the row is looked up by it; without a row the call stops before
// it changes anything on the pet. A pet that already has its model keeps it and is only made
// active again, so the model request and the foot shadow belong to a set-up without a model.
bool CPet::InitConfigureAndChangeModel() {
    const std::shared_ptr<CPetTable>& table = CPetTable::Instance();
    std::shared_ptr<const CPetPair> row = table ? table->GetPetPair(m_nPetID) : nullptr;
    if (!row) {
        DebugCustom::LogError("error petid---" + stage::IntegerToString(GetUid()) + ",id--" +
                              stage::IntegerToString(m_nPetID));
        return false;
    }
    m_MonsterInfo = row;
    // Clears the mark that SetDie leaves, so a pet that is set up again does not carry it over.
    m_bDie = false;
    if (m_ent) {
        SetActive(true);
    } else {
        s_fAutoIdleIntervalMin = GlobleConfig::MonsterThinkIntervalMin();
        s_fAutoIdleIntervalMax = GlobleConfig::MonsterThinkIntervalMax();
        m_ent = CreateCreatureModel(*this, eComponentEntity, static_cast<std::uint32_t>(row->m_nResID), row);
        ShowFootShadow(true);
    }
    if (m_ent) m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    return CBiology::InitConfigureAndChangeModel();
}

void CPet::MoveToPos(float x, float z, eControlMode mode, std::int32_t nDir, StopFindPathFunction /*stopFun*/,
                     bool bCheckRadius) {
    // Outside a battle the agent is off (CheckPetNavEnable): the grid decides.
    PlayerPathMove::Run(*this, path, x, z, mode, nDir, bCheckRadius, InBattle,
                        [this](DynamicEntity& model, float tx, float tz, std::int32_t dir) {
                            KeyboardGridMove(model, tx, tz, dir);
                        });
}

void CPet::OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) {
    if (m_ent && m_MonsterInfo) m_ent->SetScale(m_MonsterInfo->m_fMapBodyScale);
    CBiology::OnEntityLoaded(entity, userObject);
    if (m_ent && m_ent->IsInited() && m_footshadowEnt) m_footshadowEnt->Bind(m_ent->GetBind(kRootBone), m_ent.get());
    // A floating pet: the body is raised, its shadows stay on the ground.
    if (m_MonsterInfo && m_MonsterInfo->m_fHight > 0.0f && m_ent) {
        // With a height of 1.5 the bone goes to local y 1.5 and each shadow part under it to -1.5,
        // which add up to 0 as long as the bone is neither turned nor scaled. Both values are set,
        // not added, so a second load does not lift the pet twice.
        if (stage::SceneNode* root = m_ent->GetBind(kRootBone)) {
            const float lift = m_MonsterInfo->m_fHight;
            stage::Placement& rootPlace = root->GetPlacement();
            rootPlace.SetLocalPosition({rootPlace.LocalPosition().x, lift, rootPlace.LocalPosition().z});
            for (const auto& child : root->Children()) {
                // The part may stand anywhere in the child's name, but the match is
                // case-sensitive.
                if (child->Name().find(kShadowPart) == std::string::npos) continue;
                stage::Placement& place = child->GetPlacement();
                place.SetLocalPosition({place.LocalPosition().x, -lift, place.LocalPosition().z});
            }
        }
    }
    // The entity handed in comes first and m_ent is the fallback, because m_ent is assigned only
    // once CreateCreatureModel has returned.
    if (Entity* loaded = entity ? entity : m_ent.get()) loaded->SetLayer(kModelLayer);
    if (stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr) {
        CheckPetNavEnable();
        const std::int32_t state = GameState::GetInstance().GetGameState();
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // The loading state counts as well, so a pet whose model arrives before the town is
        // entered still gets its camera. On a 2D map neither the state nor the main role matters.
        const bool town = (state == GameState::eGame || state == GameState::eLoading) && role && role->IsInMainCity();
        // A camera that draws only the pet.
        if (town || On2DMap()) PlayerCamera::CreatePlayerFollowCam(obj, "");
    }
    if (InBattle) PushCommand(StateID_Stand);
}

void CPet::ShowPhotoObject(std::int32_t /*nStage*/) {
    if (!m_copyEnt) return;
    if (stage::WalkerController* walker = m_copyEnt->GetCharacterCtrl()) walker->SetEnabled(false);
}

void CPet::DestoryPhotoObject(std::int32_t /*nStage*/) { DeleteModel(m_copyEnt); }

// The timer restarts at 0 and drops what ran over: with frames of 0.2 s the check comes at 0.6 s,
// not 0.5 s. CheckMapPos follows CheckFollow and CheckSynPos because it corrects the height of the
// place they leave the pet at.
void CPet::Update(float fTime, float fDeltaTime) {
    CBiology::Update(fTime, fDeltaTime);
    m_fLastCheckFollowTime += fDeltaTime;
    if (m_fLastCheckFollowTime >= kFollowCheckInterval) {
        m_fLastCheckFollowTime = 0.0f;
        CheckFollow();
    }
    if (m_pMaster) CheckSynPos();
    CheckMapPos();
    CheckPetNavEnable();
}

void CPet::RestoreBattling(float /*fTime*/, float /*fDelay*/) {
    // The fighter is let go before the pet is put back; otherwise the next CheckSynPos would pull
    // it to the fighter's side again.
    m_pMaster.reset();
    PushCommand(StateID_Stand);
    // The born place is a ground point: its y holds the map's z.
    SetPos(m_VecBornPos.x, m_VecBornPos.y, 0.0f);
}

void CPet::StopMove() {
    m_pMaster.reset();
    PushCommand(StateID_Stand);
}

void CPet::SetDie() {
    m_bDie = true;
    beKilled = true;
}

std::int32_t CPet::FollowRadius() {
    // A configured radius of 2 gives 4, while 0 gives 0 and so falls back to 3.
    const auto radius = static_cast<std::int32_t>(2.0f * static_cast<float>(CommonXML::Instance().m_nMonsterRadius));
    return radius < 1 ? kDefaultFollowRadius : radius;
}

// Does nothing in a battle, so it never competes with CheckSynPos for the position. Beyond the
// radius each check sends the pet to where the main role stands at that moment, which is how a
// moving role is kept up with.
void CPet::CheckFollow() {
    if (Die() || InBattle) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || role->m_bIsFlyMap) return;
    const stage::Vector3 me = GetPos();
    if (role->IsInValidRadius(me.x, me.z, static_cast<float>(FollowRadius()))) {
        m_pMaster.reset();
        PushCommand(StateID_Stand);
        return;
    }
    const stage::Vector3 to = role->GetPos();
    MoveToPos(to.x, to.z, eCM_mouse, -1, nullptr, false);
}

void CPet::CheckSynPos() {
    if (!m_pMaster) return;
    const stage::Vector3 at = m_pMaster->GetPos();
    // The offset runs along the world's x axis, whatever way the fighter faces: beside a fighter
    // at x 5 a red pet stands at x 6, another at x 4, both at the fighter's z.
    SetPos(at.x + (m_bRed ? kMasterSideOffset : -kMasterSideOffset), at.z, 0.0f);
}

// The steps share the local copy of the position, so the last one sees the height already
// corrected. With the main role at -1 on a 2D map, a living pet outside a battle is first set to
// -1 and then to 0. A dead pet is left where it is unless it is in a battle.
void CPet::CheckMapPos() {
    if (!m_ent || !m_ent->GetObject()) return;
    if (Die() && !InBattle) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    stage::Vector3 at = GetPos();
    if (role) {
        const float height = role->GetPos().y;
        if (at.y != height) {
            at.y = height;
            SetPos(at);
        }
    } else if (at.y > kHeightCap) {
        at.y = kHeightCap;
        SetPos(at);
    }
    if (!Die() && !InBattle && at.y < 0.0f && On2DMap()) {
        at.y = 0.0f;
        SetPos(at);
    }
}

// Runs on load and in every Update, so a change of InBattle reaches the agent by the next frame
// without a call of its own.
void CPet::CheckPetNavEnable() {
    if (!m_ent || !m_ent->GetObject()) return;
    stage::PathFollower* agent = m_ent->GetNavAgent();
    if (!agent) return;
    agent->SetEnabled(InBattle);
    if (InBattle) {
        agent->radius = kBattleAgentRadius;
    } else {
        agent->radius = 0.0f;
        agent->stoppingDistance = kIdleStoppingDistance;
    }
}
