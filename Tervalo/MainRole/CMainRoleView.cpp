// The main role's model: its lights and view range, the fog's viewer, the
// foot sound, its positions in the base block, and the questions about the
// hero, the avatar and the world around it.

#include <cstring>

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/tween/EaseCurve.h"
#include "Stage/tween/ValueTweener.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The ease the hero lights change with: out-sine.
constexpr int kLightEase = 13;
// SetLight hands these to the tweener as the names of the update handlers, one for each light
// value it changes.
constexpr const char* kIntensityHandler = "IntensityValueUpdate";
constexpr const char* kRangeHandler = "RangeValueUpdate";

// Every node named so under the root, the root included, active or not, in
// depth-first pre-order.
template <class Fn>
void ForEachNamed(stage::SceneNode& root, const std::string& name, Fn&& fn) {
    // A match does not end the descent, so a node of the same name further down is visited too.
    // The callback must not add or remove children, as the child lists are being walked.
    if (root.Name() == name) fn(root);
    for (const auto& child : root.Children()) ForEachNamed(*child, name, fn);
}

stage::NodeRef FindNamed(stage::SceneNode& root, const std::string& name) {
    stage::NodeRef found;
    ForEachNamed(root, name, [&found](stage::SceneNode& node) {
        // The walk cannot be stopped early, so later matches are ignored and the first in
        // pre-order wins. Without a match the reference stays empty.
        if (!found.Get()) found = node.Ref();
    });
    return found;
}

}  // namespace

// ---- model

bool CMainRole::InitConfigureAndChangeModel() {
    // The base call comes first because it can change the entity the camera is given. The camera
    // is set whatever the result is.
    const bool result = CPlayer::InitConfigureAndChangeModel();
    // The main camera follows the role's model.
    GameMainCamera::ent = m_ent;
    return result;
}

void CMainRole::OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) {
    CPlayer::OnEntityLoaded(entity, userObject);
    if (FogOfWar3D* fog = FogOfWar3D::Instance) {
        if (stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr) {
            fog->m_viewer = obj->Ref();
            // The lights belong to the loaded model, so they are looked up again on each load. A
            // model without one leaves an empty reference, for which SetLight answers false.
            HeroLightGo = FindNamed(*obj, kHeroLightName);
            HeroExploreLightGo = FindNamed(*obj, kHeroExploreLightName);
            // Has to follow the two lookups, since the light update needs the new model's lights.
            GameTime::Instance().UpdateHeroLight(false, true);
        }
        if (stage::PathFollower* agent = GetNav()) agent->speed = CommonXML::Instance().m_fRoleMoveSpeed;
    }
    // Runs with or without fog, because the new model's mask and role light have not had the view
    // range applied yet.
    RefeashView();
}

// A fight map answers true on its own; the base class is asked only elsewhere.
bool CMainRole::InUnContorl() {
    return GameState::GetInstance().MapShowType() == eMapType_Fight || CPlayer::InUnContorl();
}

void CMainRole::FindObjectHelper() {
    // A helper already bound is kept, so repeated calls do not set the callback again. Without an
    // entity or a helper nothing is bound, and a later call can try once more.
    if (!m_ent || m_pHelper.Get()) return;
    GameObjectHelper* helper = m_ent->GetObjectHelper();
    if (!helper) return;
    m_pHelper = stage::ComponentRef<GameObjectHelper>(helper);
    // The helper holds the callback, so it gets a weak pointer: it does not keep the role alive,
    // and a footstep after the role is gone plays nothing.
    std::weak_ptr<CBiology> weak = weak_from_this();
    helper->SetCallBackFootOnGround([weak] {
        if (auto self = weak.lock()) static_cast<CMainRole&>(*self).PlayFootSound();
    });
}

// No load callback, no loop, volume 1.
void CMainRole::PlayFootSound() { GameSound::PlaySound(kFootSoundID, ResourceLoadedCallBack{}, false, 1.0f); }

// ---- view and lights

void CMainRole::RefeashView() {
    // The range starts as the role's view attribute, and an explore map may replace it. With an
    // attribute of 12, an explore map that defines 8 gives 8, and one that defines 0 leaves 12.
    // Without a map row the attribute stands.
    float view = mainrole_slot::Float(GetCharAttr(eCharAttr_View));
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    if (const auto row = maps ? maps->GetWorldMapCfgPair(GameState::GetInstance().CurMapID()) : nullptr) {
        // A fight map keeps the range it has.
        if (row->IsFightMap()) return;
        if (row->m_fDefineView > 0.0f && row->IsExploreMap()) view = row->m_fDefineView;
    }
    // Set only when a range is really applied, so on a fight map it still holds the earlier one.
    m_fAppliedView = view;
    UpdateView(view);
}

// Applies the range to the model only and does nothing while there is no model. Inactive nodes are
// reached as well, so a role light that was switched off still gets the new range.
void CMainRole::UpdateView(float fRange) {
    stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr;
    if (!obj) return;
    ForEachNamed(*obj, kFogMaskName, [fRange](stage::SceneNode& mask) {
        // The mask is scaled across the ground in x and z, and its height is kept.
        stage::Placement& p = mask.GetPlacement();
        p.SetLocalScale({fRange * kFogMaskScale, p.LocalScale().y, fRange * kFogMaskScale});
    });
    ForEachNamed(*obj, kRoleLightName, [this, fRange](stage::SceneNode& light) {
        // Remembered for ShowMainRoleLight, which has nothing to switch until this has run. With
        // several nodes of the name, the last one visited is kept.
        m_objRoleLight = light.Ref();
        if (auto* source = light.GetComponent<stage::LightSource>()) source->SetRange(fRange);
    });
}

void CMainRole::ShowMainRoleLight(bool bShow) {
    if (stage::SceneNode* light = m_objRoleLight.Get()) light->SetActive(bShow);
}

// Swaps one light for the other and brings the shown one to the given range and intensity, at once
// or over fTime. True means the values were set or their tweens started.
bool CMainRole::SetLight(stage::NodeRef& shown, stage::NodeRef& hidden, float fRange, float fIntensity, float fTime,
                         bool bLerp, const char* intensityTween, const char* rangeTween) {
    stage::SceneNode* on = shown.Get();
    // Without a light to show, the other is left as it is, so the role does not lose the light it
    // has.
    if (!on) return false;
    on->SetActive(true);
    if (stage::SceneNode* off = hidden.Get()) off->SetActive(false);
    auto* light = on->GetComponent<stage::LightSource>();
    // The swap above has already taken place when this answers false; only the range and intensity
    // are not applied.
    if (!light) return false;
    if (!bLerp) {
        light->SetRange(fRange);
        light->SetIntensity(fIntensity);
        return true;
    }
    stage::ValueTweener& tweens = stage::ValueTweener::For(*on);
    // Earlier tweens of the same names are stopped first, or two of them would drive the same
    // value.
    tweens.Stop(intensityTween);
    tweens.Stop(rangeTween);
    // Starts from the light's present value, so a change that interrupts another goes on from
    // there without a jump.
    tweens.ValueTo(light->Intensity(), fIntensity,
                   {.name = intensityTween, .time = fTime, .ease = kLightEase, .onUpdate = kIntensityHandler});
    tweens.ValueTo(light->Range(), fRange,
                   {.name = rangeTween, .time = fTime, .ease = kLightEase, .onUpdate = kRangeHandler});
    return true;
}

namespace {

std::shared_ptr<CMainRole> PlayersMaster() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

// Gives the fog two functions that look up the master on each call, so they can be installed
// before a role exists and need no renewal when the role changes.
void CMainRole::FillFogRows() {
    FogOfWarSources& rows = FogOfWar3D::Sources();
    rows.fogData = []() -> WarOfFogDataInfo* {
        const auto role = PlayersMaster();
        return role ? role->Fog() : nullptr;
    };
    rows.roleView = []() -> std::optional<float> {
        const auto role = PlayersMaster();
        // An empty answer tells the fog there is no role, which a view of 0 would not.
        if (!role) return std::nullopt;
        return mainrole_slot::Float(role->GetCharAttr(eCharAttr_View));
    };
}

// The counterpart of SetHeroExploreLight: the two pass the same pair of lights in opposite order,
// so showing one hides the other. Each has its own tween names.
bool CMainRole::SetHeroLight(float fRange, float fIntensity, float fTime, bool bLerp) {
    return SetLight(HeroLightGo, HeroExploreLightGo, fRange, fIntensity, fTime, bLerp, "HEROLIGHTINTENSITY",
                    "HEROLIGHTRANGE");
}

bool CMainRole::SetHeroExploreLight(float fRange, float fIntensity, float fTime, bool bLerp) {
    // The explore light reaches further than asked by a fixed extra; the intensity is passed on
    // unchanged.
    return SetLight(HeroExploreLightGo, HeroLightGo, fRange + kExploreLightExtraRange, fIntensity, fTime, bLerp,
                    "HEROEXPLORELIGHTINTENSITY", "HEROEXPLORELIGHTRANGE");
}

// ---- positions

void CMainRole::SavePos() {
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) {
        const stage::Vector3 p = GetPos();
        // Stored only when its bits change: a standing role leaves the
        // record's line clean on the frames it is saved (0 and -0 differ).
        if (std::memcmp(&base->m_vecPos, &p, sizeof p) != 0) base->SetSavePos(p.x, p.y, p.z);
    }
}

// Without a base block the answer is the origin, which a caller cannot tell from a position stored
// there.
stage::Vector3 CMainRole::GetLastPos() const {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    return base ? base->m_vecLastPos : stage::Vector3{0.0f, 0.0f, 0.0f};
}

stage::Vector3 CMainRole::GetLastExpPos() const {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    return base ? base->m_vecLastExpPos : stage::Vector3{0.0f, 0.0f, 0.0f};
}

// The position is stored before the request, because the request takes no position as an argument.
// It is sent even without a base block.
void CMainRole::SetLastPos() {
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) {
        const stage::Vector3 p = GetPos();
        base->SetSaveLastPos(p.x, p.y, p.z);
    }
    GameMainNet::Instance().ReqSynCharLastPos();
}

void CMainRole::SetLastExpPos() {
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) {
        const stage::Vector3 p = GetPos();
        base->SetSaveLastExpPos(p.x, p.y, p.z);
    }
    // The same request as in SetLastPos; the two methods differ only in the field they store.
    GameMainNet::Instance().ReqSynCharLastPos();
}

// ---- the hero, the avatar and the world around the role

bool CMainRole::MainHeroIsFight() const {
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero();
    return hero && hero->State() == eHS_Fight;
}

// Without a main hero the answer is false for every id.
bool CMainRole::IsMainHero(std::int64_t onlyId) const {
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero();
    return hero && hero->OnlyID() == onlyId;
}

// Compares the node itself, so a child of the model, such as one of its lights, does not count as
// the role.
bool CMainRole::IsMainRoleObj(const stage::SceneNode* obj) const {
    return obj && m_ent && m_ent->GetObject() == obj;
}

// Every map id below 2 counts as the main city, 0 and negative ids included.
bool CMainRole::IsInMainCity() const { return GameState::GetInstance().CurMapID() < 2; }

std::int32_t CMainRole::GetBuyShopHeroCount() const { return TableCommon::Instance().GetBuyShopHeroCount(); }

// The hero manager takes a float here, which holds whole numbers exactly up to 16777216.
std::int32_t CMainRole::GetHeroCntByWuXin(std::int32_t value) const { return GameHeroMgr::Instance().GetHeroCntByWuXin(static_cast<float>(value)); }

std::int32_t CMainRole::GetHeroCntByStar(std::int32_t star) const { return GameHeroMgr::Instance().GetHeroCntByStar(star); }

// Measured on the ground plane, so height plays no part. Comparing squares spares the root: with a
// reach of 10, offsets of 6 and 8 give 100 against 100, which is still inside.
bool CMainRole::IsInDistance(float x, float z) {
    const stage::Vector3 p = GetPos();
    const float dx = p.x - x;
    const float dz = p.z - z;
    const float reach = CommonXML::Instance().m_fViewDistance;
    return dx * dx + dz * dz <= reach * reach;
}

// True when the current pick hit terrain and no creature. Without a pick the answer is false.
bool CMainRole::IsClickMoveInvalid() const {
    const GamePointMgr::PickResult* pick = CPlayer::CurrentPick();
    return pick != nullptr && pick->bPickTerrain && !pick->bPickCreature;
}

// ---- developer commands

void CMainRole::SendCommand() {
    // Tested before the configured command is read, so with the tools off the call only writes a
    // log line.
    if (!DeveloperTools::IsOn()) {
        DebugCustom::Log("SendCommand: developer commands are off");
        return;
    }
    ChatCommand::CheckCommand(GlobleConfig::DefaultCommond());
}
