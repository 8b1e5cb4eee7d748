#pragma once
// The director of one cut-scene copy, beside its sequence player: once
// enabled it loads the clip models its bindings name as entities, binds
// them, the main role and the main camera to the sequence's tracks, reports
// the copy bound to the cut-scene manager, plays it on request and, when the
// sequence stops, records it as played, deletes its entities and has the
// copy destroyed.
//
// Settings: "CutSceneName" and "ResBinds", a list of
//   {"TrackName": "...", "TrackType": 1, "SourceResName": "",
//    "Pos": [x, y, z], "Rot": [x, y, z] (Euler degrees), "Scale": [x, y, z],
//    "BindClipsInfo": [{"kind": "control" | "camera" | "plain",
//                       "BindName": "mdl_...", "Pos", "Rot", "Scale", "ResName"}]}

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/Entity/EntityNotify.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/timeline/SequencePlayer.h"

class Entity;

class TLDirector : public stage::CopyableComponent<TLDirector> {
public:
    enum TrackTypeEnum : std::int32_t {
        eCinema = 0,
        eAnimation = 1,
        eNavMeshAgent = 2,
        eAudio = 3,
        eLight = 4,
        eControlTrack = 5,
        eTrackTypeMax = 6,
    };

    struct IClipResInfo {
        virtual ~IClipResInfo() = default;
        std::string BindName;
        stage::Vector3 Pos{0.0f};
        stage::Rotation Rot;
        stage::Vector3 Scale{1.0f};
        Entity* ClipEntity = nullptr;
    };
    struct CameraClipInfo : IClipResInfo {};
    struct ControlClipInfo : IClipResInfo {
        std::string ResName;
    };

    struct GameResBind {
        std::string TrackName;
        TrackTypeEnum TrackType = eTrackTypeMax;
        std::string SourceResName;
        stage::Vector3 Pos{0.0f};
        stage::Rotation Rot;
        stage::Vector3 Scale{1.0f};
        Entity* TrackEntity = nullptr;
        std::vector<std::shared_ptr<IClipResInfo>> BindClipsInfo;
    };

    struct EntityInfo {
        std::int32_t ResID = 0;
        std::uint32_t EntityHandle = 0;
        bool Loaded = false;
    };

    // The part of a track or clip name that marks it as the main role's.
    static constexpr std::string_view kMainRoleName = "GameObjs_MainRole";

    TLDirector() = default;
    // A copy keeps the authored data, none of the run-time state.
    TLDirector(const TLDirector& o);

    void Play();
    void Stop();
    void Pause();
    void Resume();
    void PrepareDiretor();
    void PrepareGameData();
    void SetGameConsistBind();
    static TrackTypeEnum GetTrackTypeEnum(std::string_view trackKind);
    stage::SequenceTrack* GetPlayableBindObject(const std::string& trackName, TrackTypeEnum kind) const;
    static bool IsRole(std::string_view name) { return name.find(kMainRoleName) != std::string_view::npos; }
    void OnClipResLoad(Entity* entity, const std::any& userObject);
    void OnTrackResLoad(Entity* entity, const std::any& userObject);
    void SetEntityLoaded(Entity* entity);
    bool EntityAllLoaded() const;
    // The player stopped, or the timeline manager ends the copy (no player).
    void OnStoped(stage::SequencePlayer* player = nullptr);
    void OnPlayed(stage::SequencePlayer* player);
    void DestroyAllEntity();

    void OnCreated() override;
    void OnEnabled() override;
    void ReadSettings(const stage::SettingsReader& s) override;

    stage::ComponentRef<stage::SequencePlayer> Director;
    std::string CutSceneName;
    std::vector<stage::SequenceOutput> PlayableBindings;
    std::vector<GameResBind> ResBinds;
    std::vector<EntityInfo> TrackNeedLoadEntity;
    std::vector<EntityInfo> ClipNeedLoadEntity;
    std::vector<Entity*> LoadedEntity;
    bool GameConsistBindSeted = false;
    bool WaitToPlay = false;

protected:
    void RegisterMethods(stage::MethodTable& methods) override;

private:
    // The bind an entity was made for, from its user object; null when none.
    const GameResBind* BindOf(const std::any& userObject) const;
    // Entity notifications reach the director only while it lives.
    EntityInitNotify Notify(void (TLDirector::*handler)(Entity*, const std::any&));
    void BindIfAllLoaded();

    bool m_bPreparing = false;
    std::vector<std::uint32_t> m_EarlyLoaded;
};
