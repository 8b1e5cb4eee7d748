/*
 * Prepares a cut scene's timeline for play: it loads the entities the clips name, binds the tracks
 * to live game objects and cleans up after the stop. Enabling schedules PrepareDiretor, which
 * takes the player's outputs and has PrepareGameData request the entities. Their load callbacks
 * mark them off, and once none is outstanding SetGameConsistBind binds the camera and the main
 * role and starts a play that was asked for earlier. OnStoped records the cut scene as played,
 * deletes the entities and resets the flags.
 */
#include "TervaloEx/CutScene/TLDirector.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/ControlTrack.h"
#include "Stage/timeline/SequenceBinding.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "TervaloEx/CutScene/Tracks/NavMeshAgentControlTrack.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// It is all or nothing: a missing key, a list such as [1, 2] or one non-numeric element gives the
// whole default, not a partly filled vector.
stage::Vector3 ReadVector(const nlohmann::json& j, const char* key, const stage::Vector3& def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return def;
    for (const auto& v : *it)
        if (!v.is_number()) return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A missing key and a value that is no string both read as empty text.
std::string ReadText(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Serves bindings and clips alike, as both have Pos, Rot and Scale. The document gives Rot as
// Euler angles; without a valid one the rotation comes from zero angles, while Pos and Scale keep
// the values they had.
template <class Info>
void ReadPlacement(const nlohmann::json& j, Info& info) {
    info.Pos = ReadVector(j, "Pos", info.Pos);
    info.Rot = stage::Rotation::Euler(ReadVector(j, "Rot", stage::Vector3(0.0f)));
    info.Scale = ReadVector(j, "Scale", info.Scale);
}

}  // namespace

// Only the settings are copied. Loaded entities, flags and the player reference belong to one
// instance, and the copy finds its own player in OnCreated. The clip records are held by shared
// pointer, so both directors refer to the same ones.
TLDirector::TLDirector(const TLDirector& o) : CopyableComponent(o), CutSceneName(o.CutSceneName), ResBinds(o.ResBinds) {}

void TLDirector::ReadSettings(const stage::SettingsReader& s) {
    CutSceneName = s.GetString("CutSceneName");
    // The old bindings go first, so reading settings without a usable list leaves none behind.
    ResBinds.clear();
    const nlohmann::json* binds = s.Raw("ResBinds");
    if (binds == nullptr) return;
    if (!binds->is_array()) {
        DebugCustom::LogError("TLDirector: ResBinds is no list");
        return;
    }
    for (const auto& b : *binds) {
        if (!b.is_object()) {
            DebugCustom::LogError("TLDirector: a binding that is no object is left out");
            continue;
        }
        GameResBind bind;
        bind.TrackName = ReadText(b, "TrackName");
        auto type = b.find("TrackType");
        if (type != b.end() && type->is_number_integer()) {
            const int t = type->get<int>();
            // A number outside the enum becomes eTrackTypeMax, the value GetTrackTypeEnum gives
            // for kinds it does not know; a missing type keeps the binding's default.
            bind.TrackType = t >= eCinema && t <= eTrackTypeMax ? static_cast<TrackTypeEnum>(t) : eTrackTypeMax;
        }
        bind.SourceResName = ReadText(b, "SourceResName");
        ReadPlacement(b, bind);
        if (auto clips = b.find("BindClipsInfo"); clips != b.end() && clips->is_array()) {
            for (const auto& c : *clips) {
                if (!c.is_object()) continue;
                // Only a control clip carries a resource name of its own. An unknown kind still
                // gives a plain record, so its BindName and placement are kept.
                const std::string kind = ReadText(c, "kind");
                std::shared_ptr<IClipResInfo> info;
                if (kind == "control") {
                    auto control = std::make_shared<ControlClipInfo>();
                    control->ResName = ReadText(c, "ResName");
                    info = control;
                } else if (kind == "camera") {
                    info = std::make_shared<CameraClipInfo>();
                } else {
                    info = std::make_shared<IClipResInfo>();
                }
                info->BindName = ReadText(c, "BindName");
                ReadPlacement(c, *info);
                bind.BindClipsInfo.push_back(std::move(info));
            }
        }
        ResBinds.push_back(std::move(bind));
    }
}

void TLDirector::RegisterMethods(stage::MethodTable& methods) {
    // The name must stay the same as the one OnEnabled passes to Invoke.
    methods.Add("PrepareDiretor", std::function<void()>([this] { PrepareDiretor(); }));
}

void TLDirector::OnCreated() {
    stage::SceneNode* node = Node();
    auto* player = node ? node->GetComponent<stage::SequencePlayer>() : nullptr;
    Director = stage::ComponentRef<stage::SequencePlayer>(player);
    // The timeline must not start by itself, because its tracks have no game objects until
    // SetGameConsistBind has run.
    if (player != nullptr) player->playOnAwake = false;
}

void TLDirector::OnEnabled() { Invoke("PrepareDiretor", 0.01f); }

// Loading may end after the director is gone, so the callback holds a weak pointer and drops the
// report if the component has been freed or destroyed. A strong one would keep the director alive
// until the last load.
EntityInitNotify TLDirector::Notify(void (TLDirector::*handler)(Entity*, const std::any&)) {
    std::weak_ptr<NodeComponent> self = weak_from_this();
    return [self, handler](Entity* entity, const std::any& user) {
        auto alive = self.lock();
        if (!alive || alive->IsDestroyed()) return;
        (static_cast<TLDirector*>(alive.get())->*handler)(entity, user);
    };
}

void TLDirector::PrepareDiretor() {
    PlayableBindings.clear();
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    for (stage::PathFollower* agent : node->GetComponentsInChildren<stage::PathFollower>(true)) {
        // Switching the node off and on again leaves it active, whatever its state was before.
        agent->Node()->SetActive(false);
        agent->Node()->SetActive(true);
    }
    stage::SequencePlayer* player = Director.Get();
    // The outputs must be taken before PrepareGameData: entities may report during that call, and
    // their handlers look tracks up in PlayableBindings.
    if (player != nullptr) PlayableBindings = player->Outputs();
    PrepareGameData();
    if (player != nullptr) {
        // The listeners stay with the player, so they too hold the director weakly.
        std::weak_ptr<NodeComponent> self = weak_from_this();
        player->AddStoppedListener([self](stage::SequencePlayer& p) {
            if (auto alive = self.lock(); alive && !alive->IsDestroyed()) static_cast<TLDirector*>(alive.get())->OnStoped(&p);
        });
        player->AddPlayedListener([self](stage::SequencePlayer& p) {
            if (auto alive = self.lock(); alive && !alive->IsDestroyed()) static_cast<TLDirector*>(alive.get())->OnPlayed(&p);
        });
    }
}

void TLDirector::PrepareGameData() {
    // Holds back binding while requests are still going out. If the first of three clips reports
    // inside CreateEntity, the list of awaited entities is still empty and EntityAllLoaded would
    // answer true with two clips not yet requested.
    m_bPreparing = true;
    bool started = false;
    for (std::size_t i = 0; i < ResBinds.size(); ++i) {
        for (const auto& clip : ResBinds[i].BindClipsInfo) {
            // Names that IsRole accepts get no entity here, and neither do empty names; without
            // the resource table no clip can be looked up at all.
            if (!clip || IsRole(clip->BindName) || !ResInfosResource::HasLoaded() || clip->BindName.empty()) continue;
            std::shared_ptr<ResInfo> res = ResInfosResource::GetResInfo(clip->BindName, true);
            if (!res) continue;
            auto record = std::make_shared<EntityBaseInfo>();
            record->m_nResID = res->nResID;
            record->m_eResType = ResInfo::PrefixString2Type(clip->BindName);
            record->m_strName = stage::NullableString(clip->BindName);
            // The index of the binding travels with the entity. It must stay a std::size_t, since
            // BindOf reads exactly that type back.
            record->m_UserObject = i;
            record->m_bStatic = false;
            record->m_vScale = clip->Scale;
            record->m_vRotate = clip->Rot;
            record->m_vPos = clip->Pos;
            const std::uint32_t handle = EntityManager::CreateEntity(
                EntityManager::GetEntityTypeByResType(record->m_eResType), Notify(&TLDirector::OnClipResLoad), record);
            EntityInfo info{static_cast<std::int32_t>(res->nResID), handle, false};
            // An entity whose model was at hand may have reported already.
            if (auto early = std::find(m_EarlyLoaded.begin(), m_EarlyLoaded.end(), handle); early != m_EarlyLoaded.end()) {
                info.Loaded = true;
                m_EarlyLoaded.erase(early);
            }
            ClipNeedLoadEntity.push_back(info);
            started = true;
        }
    }
    m_bPreparing = false;
    // With nothing requested, or everything reported during the loop, no later callback would do
    // the binding, so it is done here. Otherwise the last entity to load triggers it.
    if (!started || EntityAllLoaded()) SetGameConsistBind();
}

const TLDirector::GameResBind* TLDirector::BindOf(const std::any& userObject) const {
    // The pointer form of any_cast gives null for another type instead of throwing. The range
    // check then turns an index of 3 with three bindings into null as well.
    const auto* index = std::any_cast<std::size_t>(&userObject);
    return index != nullptr && *index < ResBinds.size() ? &ResBinds[*index] : nullptr;
}

void TLDirector::BindIfAllLoaded() {
    if (!m_bPreparing && EntityAllLoaded()) SetGameConsistBind();
}

void TLDirector::OnClipResLoad(Entity* entity, const std::any& userObject) {
    if (entity == nullptr) return;
    // Marked before anything else, so that the check at the end of this method counts this entity
    // as loaded.
    SetEntityLoaded(entity);
    stage::SceneNode* obj = entity->GetObject();
    const auto& record = entity->GetEntityBaseInfo();
    if (obj != nullptr && record) obj->GetPlacement().SetLocalScale(record->m_vScale);
    LoadedEntity.push_back(entity);
    // Switched off as soon as it is loaded, so the object is not seen while the others are still
    // loading.
    if (obj != nullptr) obj->SetActive(false);
    const GameResBind* bind = BindOf(userObject);
    stage::SequencePlayer* player = Director.Get();
    if (bind != nullptr && player != nullptr && obj != nullptr && record) {
        stage::SequenceTrack* track = GetPlayableBindObject(bind->TrackName, bind->TrackType);
        std::shared_ptr<ResInfo> res = ResInfosResource::GetResInfo(record->m_nResID);
        if (track != nullptr && GetTrackTypeEnum(track->kind) == eControlTrack && res) {
            // Clips are matched by display name against the resource's name, and the loop runs on
            // after a hit, so several control clips can share one object.
            for (const auto& clip : track->clips) {
                if (dynamic_cast<stage::ControlClip*>(clip.get()) == nullptr || clip->displayName != res->strName)
                    continue;
                // The player stores the object under the reference's name, which leaves the clip
                // itself unchanged.
                if (const stage::ExposedReference* ref = clip->Reference(stage::ControlClip::kSourceObject))
                    player->SetReferenceValue(ref->name, obj);
            }
        }
    }
    BindIfAllLoaded();
}

void TLDirector::OnTrackResLoad(Entity* entity, const std::any& userObject) {
    if (entity == nullptr) return;
    SetEntityLoaded(entity);
    LoadedEntity.push_back(entity);
    stage::SceneNode* obj = entity->GetObject();
    const auto& record = entity->GetEntityBaseInfo();
    if (obj != nullptr && record) obj->GetPlacement().SetLocalScale(record->m_vScale);
    const GameResBind* bind = BindOf(userObject);
    stage::SequencePlayer* player = Director.Get();
    if (bind != nullptr && player != nullptr && obj != nullptr) {
        if (stage::SequenceTrack* track = GetPlayableBindObject(bind->TrackName, bind->TrackType)) {
            const TrackTypeEnum kind = GetTrackTypeEnum(track->kind);
            if (kind == eNavMeshAgent || kind == eAnimation) {
                if (kind == eNavMeshAgent)
                    player->SetGenericBinding(track->name, stage::SequenceBinding(entity->GetNavAgent()));
                else
                    player->SetGenericBinding(track->name, stage::SequenceBinding(entity->GetAnimator()));
                obj->GetPlacement().SetWorldPosition(bind->Pos);
                obj->GetPlacement().SetWorldRotation(bind->Rot);
            }
        }
    }
    BindIfAllLoaded();
}

void TLDirector::SetEntityLoaded(Entity* entity) {
    const std::uint32_t handle = entity->GetEntityHandle();
    // The first entry with this handle ends the search, so the line after the loops is reached
    // only for a handle in neither list.
    for (auto* list : {&TrackNeedLoadEntity, &ClipNeedLoadEntity}) {
        for (EntityInfo& info : *list) {
            if (info.EntityHandle == handle) {
                info.Loaded = true;
                return;
            }
        }
    }
    // The handle is not listed yet when an entity reports from inside CreateEntity. It is kept
    // here until PrepareGameData has the handle back and marks the new entry as loaded.
    if (m_bPreparing) m_EarlyLoaded.push_back(handle);
}

// Two empty lists also count as all loaded.
bool TLDirector::EntityAllLoaded() const {
    for (const auto* list : {&TrackNeedLoadEntity, &ClipNeedLoadEntity})
        for (const EntityInfo& info : *list)
            if (!info.Loaded) return false;
    return true;
}

// Turns a track's kind string into the enum used by the bindings. Unknown kinds all become
// eTrackTypeMax, so a binding of that type can match any of them by name.
TLDirector::TrackTypeEnum TLDirector::GetTrackTypeEnum(std::string_view trackKind) {
    if (trackKind == "timeline.camera_rig") return eCinema;
    if (trackKind == "timeline.audio") return eAudio;
    if (trackKind == NavMeshAgentControlTrack::kKind) return eNavMeshAgent;
    if (trackKind == "timeline.animation") return eAnimation;
    if (trackKind == stage::ControlTrack::kKind) return eControlTrack;
    return eTrackTypeMax;
}

// Name and kind must both agree, so an audio track and an animation track may share a name. The
// first match wins, and only outputs taken by PrepareDiretor are searched.
stage::SequenceTrack* TLDirector::GetPlayableBindObject(const std::string& trackName, TrackTypeEnum kind) const {
    for (const stage::SequenceOutput& out : PlayableBindings)
        if (out.sourceObject != nullptr && out.sourceObject->name == trackName &&
            GetTrackTypeEnum(out.sourceObject->kind) == kind)
            return out.sourceObject;
    return nullptr;
}

void TLDirector::SetGameConsistBind() {
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    // Without a main role the ready flag stays false, so Play goes on noting the wish instead of
    // starting.
    if (!main) return;
    stage::SequencePlayer* player = Director.Get();
    for (const GameResBind& bind : ResBinds) {
        stage::SequenceTrack* track = GetPlayableBindObject(bind.TrackName, bind.TrackType);
        if (track == nullptr || player == nullptr) continue;
        const TrackTypeEnum kind = GetTrackTypeEnum(track->kind);
        // A camera track is bound by its kind alone, whatever its name, to the rig brain on the
        // game's main camera.
        if (kind == eCinema) {
            stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
            if (camera != nullptr && camera->Node() != nullptr)
                if (auto* brain = camera->Node()->GetComponent<stage::CameraRigBrain>())
                    player->SetGenericBinding(track->name, stage::SequenceBinding(brain));
            continue;
        }
        // Audio tracks keep the binding they have, and of the rest only those named for the role
        // are bound to the main role.
        if (kind == eAudio || !IsRole(bind.TrackName)) continue;
        Entity* role = main->GetEntity().get();
        if (role == nullptr || role->GetObject() == nullptr) continue;
        if (kind == eNavMeshAgent)
            player->SetGenericBinding(track->name, stage::SequenceBinding(role->GetNavAgent()));
        else if (kind == eAnimation)
            player->SetGenericBinding(track->name, stage::SequenceBinding(role->GetAnimator()));
    }
    // Has to be set before the call to Play below, which would otherwise only set WaitToPlay
    // again.
    GameConsistBindSeted = true;
    if (Node() != nullptr) CutSceneMgr::GetInstance().SetGameResBinded(Node()->Name(), true);
    if (WaitToPlay && Director.Get() != nullptr) Play();
}

// A call that comes before the bindings are ready is remembered in WaitToPlay, and
// SetGameConsistBind then makes the call again.
void TLDirector::Play() {
    stage::SequencePlayer* player = Director.Get();
    if (player == nullptr) return;
    if (GameConsistBindSeted)
        player->Play();
    else
        WaitToPlay = true;
}

void TLDirector::Stop() {
    if (auto* player = Director.Get()) player->Stop();
}

void TLDirector::Pause() {
    if (auto* player = Director.Get()) player->Pause();
}

void TLDirector::Resume() {
    if (auto* player = Director.Get()) player->Resume();
}

void TLDirector::OnPlayed(stage::SequencePlayer*) {}

void TLDirector::OnStoped(stage::SequencePlayer*) {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    // A copy of the name, as it is still needed for the Destroy call at the end.
    const std::string name = node->Name();
    // The played list is kept in the main role's save.
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    if (OtherDataInfo* other = main ? main->GetCharInfo().m_otherinfo : nullptr) {
        std::vector<std::string>& played = other->m_TLPlayedAnims;
        // Added only if absent, so a cut scene that is watched again appears once in the list.
        if (std::find(played.begin(), played.end(), name) == played.end()) played.push_back(name);
    }
    DebugCustom::Log("TLDirector: cut scene " + name + " ended");
    DestroyAllEntity();
    // With both flags cleared, a further Play has to wait for new bindings, since the entities
    // behind the old ones have just been deleted.
    GameConsistBindSeted = false;
    WaitToPlay = false;
    // Kept last, because it takes down the cut scene of this very node; no member is used after
    // it.
    CutSceneMgr::GetInstance().Destroy(name);
}

// Goes by the handles of all requested entities rather than by LoadedEntity, so those that have
// not reported yet are deleted too. LoadedEntity holds plain pointers and is emptied along with
// the lists, so that none is left pointing to a deleted entity.
void TLDirector::DestroyAllEntity() {
    for (const EntityInfo& info : ClipNeedLoadEntity) EntityManager::DeleteEntity(info.EntityHandle, false, false);
    for (const EntityInfo& info : TrackNeedLoadEntity) EntityManager::DeleteEntity(info.EntityHandle, false, false);
    ClipNeedLoadEntity.clear();
    TrackNeedLoadEntity.clear();
    LoadedEntity.clear();
}
