// The trigger volumes of the world scenes: buildings and travel points that
// offer themselves to the main town HUD and send the role on, passage gates
// of the map-collider table, named places and the bridge.


#include <memory>
#include <string>

#include "Stage/input/AppInfo.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BridgeController.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GrowColliderCtrl.h"
#include "Tervalo/World/ManWangColliderCtrl.h"
#include "Tervalo/World/MapMechanisms.h"
#include "Tervalo/World/TriggerController.h"
#include "Tervalo/World/WorldKinds.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Common/HCMapPoint.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

constexpr const char* kEnter = "进入碰撞";
constexpr const char* kLeave = "离开碰撞";
constexpr float kMinFlyHeight = 10.0f;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

void LogPass(const stage::SceneNode& other, const char* what, const stage::NodeComponent& volume) {
    const stage::SceneNode* node = volume.Node();
    DebugCustom::Log(other.Name() + what + (node ? node->Name() : std::string()));
}

// The main role when the collider is its model's, tagged "Player".
std::shared_ptr<CMainRole> RoleOf(const stage::SceneNode& other) {
    if (!other.CompareTag("Player")) return nullptr;
    std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsMainRoleObj(&other) ? role : nullptr;
}

bool ActiveVolume(const stage::NodeComponent& volume) {
    const stage::SceneNode* node = volume.Node();
    return node != nullptr && node->ActiveInHierarchy();
}

}  // namespace

// ---- buildings

void BuildColliderCtrl::ReadSettings(const stage::SettingsReader& r) { m_nBuildID = r.GetInt("m_nBuildID", m_nBuildID); }

void BuildColliderCtrl::OnFrame() {
    if (!ActiveVolume(*this)) return;
    // The town's idle frame: while every button stood and nothing moved, no
    // volume looks at its own memo or button; a button that stands is not
    // looked up again.
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (hud != nullptr && hud->BuildSetStands(*this)) return hud->RestBuildVolume(*this);
    if (hud != nullptr && hud->BuildButtonStands(*this)) return hud->NoteBuildVisit(*this, true);
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
        role->AddBuildName(stage::ComponentRef<BuildColliderCtrl>(this));
    if (hud != nullptr) hud->NoteBuildVisit(*this, hud->BuildButtonStands(*this));
}

void BuildColliderCtrl::OnEnabled() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->WakeBuildVolumes();
}

void BuildColliderCtrl::OnDisabled() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->WakeBuildVolumes();
}

void BuildColliderCtrl::OnTriggerEnter(stage::SceneNode& other) { LogPass(other, kEnter, *this); }

void BuildColliderCtrl::OnTriggerLeave(stage::SceneNode& other) { LogPass(other, kLeave, *this); }

// ---- travel points

void FlyColliderCtrl::ReadSettings(const stage::SettingsReader& r) {
    m_FlyMapID = r.GetInt("m_FlyMapID", m_FlyMapID);
    m_vecPos = r.GetVector3("m_vecPos", m_vecPos);
}

void FlyColliderCtrl::OnFrame() {
    if (!ActiveVolume(*this)) return;
    if (m_vecPos.y < kMinFlyHeight) m_vecPos.y = kMinFlyHeight;
    if (GameMainLogic* hud = GameMainLogic::GetInstance(); hud != nullptr && hud->FlyVolumeStands(*this))
        return hud->RestFlyVolume(*this);
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
        role->AddFlyName(stage::ComponentRef<FlyColliderCtrl>(this));
}

void FlyColliderCtrl::OnEnabled() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->WakeBuildVolumes();
}

void FlyColliderCtrl::OnDisabled() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->WakeBuildVolumes();
}

void FlyColliderCtrl::OnTriggerEnter(stage::SceneNode& other) {
    LogPass(other, kEnter, *this);
    if (GameMainLogic::GetInstance() == nullptr) return;
    const std::shared_ptr<CMainRole> role = RoleOf(other);
    if (!role) return;
    const std::string strID = std::to_string(m_FlyMapID);
    LogicCommonNet::ReqChangeMainRolePos("FlyColliderCtrl-OnTriggerEnter-" + strID + "-FlyStopMove:" +
                                             TrueFalse(role->FlyStopMove()) + "-IsLoadingMap:" +
                                             TrueFalse(role->m_bIsLoadingMap),
                                         m_vecPos);
    if (!LogicCommon::NetIsOk() || !NetworkUtility::IsConnected(0)) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NoNetConnected));
    } else if (role->m_lTrigMonster != 0) {
        DebugCustom::Log("FlyColliderCtrl-------TrigMonsterID > 0");
    } else if (role->m_bIsLoadingMap || role->FlyStopMove()) {
        // a map load or a flight is under way
    } else if (role->GetEnterBuildID() == m_FlyMapID) {
        // Inside the building already: walking through its entrance asks for
        // no second entry, which would clear the map's NPCs on its grant.
        DebugCustom::Log("FlyColliderCtrl: the role is inside building " + strID + " already; no entry is asked for");
    } else {
        GuideData& guide = GuideData::GetInstance();
        if (guide.IsGuiding()) guide.ClearGuild();
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ClearWineHouse();
        WorldMapNet::ReqFlyBuild(m_FlyMapID, m_vecPos.x, m_vecPos.y, m_vecPos.z);
        LogicCommonNet::ReqChangeMainRolePos("FlyColliderCtrl-OnTriggerEnter-ReqFlyBuild-" + strID, m_vecPos);
    }
}

void FlyColliderCtrl::OnTriggerLeave(stage::SceneNode& other) {
    LogPass(other, kLeave, *this);
    if (GameMainLogic::GetInstance() == nullptr || !RoleOf(other)) return;
    GameTime::Instance().UpdateView();
}

// ---- passage gates

void TriggerController::ReadSettings(const stage::SettingsReader& r) {
    m_nMapColliderID = r.GetInt("m_nMapColliderID", m_nMapColliderID);
    m_bAutoHide = r.GetBool("m_bAutoHide", m_bAutoHide);
    if (r.Has("Appliiance")) Appliiance = r.GetNodeRef("Appliiance");
    m_vecReturnPos = r.GetVector3("m_vecReturnPos", m_vecReturnPos);
}

void TriggerController::Check() {
    m_bCanPass = TableCommon::Instance().IsCanPassCollider(m_nMapColliderID, m_strRefusal, m_verdict);
}

void TriggerController::OnFrame() {
    if (m_bAutoHide && !m_bCanPass) Check();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!IsIn && role) {
        const stage::Vector3 here = role->GetPos();
        m_vecOutside = m_bHaveOutside ? m_vecLastOutside : here;
        m_vecLastOutside = here;
        m_bHaveOutside = true;
    }
    if (IsIn && role) {
        UIUpdate& update = UIUpdate::Instance();
        if (m_bShowTips || update.NeedMapCollider()) {
            Check();
            update.NeedMapCollider(false);
            if (!m_bCanPass && m_bShowTips) {
                LogicCommon::ShowTips(m_strRefusal);
                role->m_bColliderStopMove = true;
                m_bShowTips = false;
                // The barrier holds: the role goes back out of the volume.
                if (m_bHaveOutside) {
                    role->SetPos(m_vecOutside.x, m_vecOutside.z, 0.0f);
                    role->PushCommand(StateID_Stand);
                    m_vecLastOutside = m_vecOutside;
                }
            }
        }
    }
    if (stage::SceneNode* barrier = Appliiance.Get()) barrier->SetActive(!m_bCanPass);
    if (role) RestIfStanding();
}

// The role outside and standing since the frame before (the next two
// samples would be the same place), the barrier set and the verdict either
// not asked for or kept: the next visit would change nothing until a
// placement, the tree, the role or the verdict's inputs move, and the
// building set's check wakes the gate on each of those. A gate visited
// before that check keeps its visits.
void TriggerController::RestIfStanding() {
    if (IsIn || !m_bHaveOutside || !(m_vecOutside == m_vecLastOutside)) return;
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (hud == nullptr || !hud->StandsAfterSetCheck(*this)) return;
    hud->RestGate(*this, m_bAutoHide && !m_bCanPass ? &m_verdict : nullptr);
}

void TriggerController::OnEnabled() { SetFrameWork(true); }

void TriggerController::OnTriggerEnter(stage::SceneNode& other) {
    LogPass(other, kEnter, *this);
    if (!RoleOf(other)) return;
    IsIn = true;
    m_bShowTips = true;
    SetFrameWork(true);
}

void TriggerController::OnTriggerLeave(stage::SceneNode& other) {
    LogPass(other, kLeave, *this);
    if (!RoleOf(other)) return;
    IsIn = false;
    m_bShowTips = false;
    SetFrameWork(true);
}

// ---- named places

void ManWangColliderCtrl::OnTriggerEnter(stage::SceneNode& other) {
    if (!RoleOf(other)) return;
    DebugCustom::Log(other.Name() + "进入蛮王洞碰撞" + (Node() ? Node()->Name() : std::string()));
}

void ManWangColliderCtrl::OnTriggerLeave(stage::SceneNode& other) {
    if (!RoleOf(other)) return;
    DebugCustom::Log(other.Name() + "离开蛮王洞碰撞" + (Node() ? Node()->Name() : std::string()));
}

// ---- the bridge

void BridgeController::IsOn() {
    if (stage::SceneNode* node = Node()) {
        node->GetPlacement().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        node->GetPlacement().SetLocalPosition({1.0f, 0.0f, 0.0f});
    }
}

void BridgeController::IsOff() {
    if (stage::SceneNode* node = Node()) {
        node->GetPlacement().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        node->GetPlacement().SetLocalPosition({1.98f, -0.83f, 0.0f});
    }
}

void WorldKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("WorldKinds")) return;
    factory.Register<BuildColliderCtrl>("BuildColliderCtrl");
    factory.Register<FlyColliderCtrl>("FlyColliderCtrl");
    factory.Register<GrowColliderCtrl>("GrowColliderCtrl");
    factory.Register<TriggerController>("TriggerController");
    factory.Register<ManWangColliderCtrl>("ManWangColliderCtrl");
    factory.Register<BridgeController>("BridgeController");
    MapMechanismKinds::Register(factory);
    factory.Register<HCMapPoint>("HCMapPoint");
}
