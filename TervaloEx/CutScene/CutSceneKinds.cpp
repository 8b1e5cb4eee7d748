/*
 * Makes the cut scene components and tracks known by name to two separate registries. The
 * component factory is guarded once for the whole group, the track catalog once for each kind.
 */
#include "TervaloEx/CutScene/CutSceneKinds.h"

#include "HaldenEngine/CutScene/CutSceneHolder.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/timeline/TrackCatalog.h"
#include "TervaloEx/CutScene/SurroundMainRole.h"
#include "TervaloEx/CutScene/TLDirector.h"
#include "TervaloEx/CutScene/TLManager.h"
#include "TervaloEx/CutScene/Tracks/DialogTrack.h"
#include "TervaloEx/CutScene/Tracks/GameConfigTrack.h"
#include "TervaloEx/CutScene/Tracks/MainRoleMoveTrack.h"
#include "TervaloEx/CutScene/Tracks/MoveToRoleTrack.h"
#include "TervaloEx/CutScene/Tracks/NavMeshAgentControlTrack.h"
#include "TervaloEx/CutScene/Tracks/RotateControlTrack.h"
#include "TervaloEx/CutScene/Tracks/SurroundMainRoleTrack.h"
#include "TervaloEx/CutScene/Tracks/WeatherControlTrack.h"

namespace {

// A kind the catalog already has keeps its present entry, so calling again with the same catalog
// adds nothing.
template <class Track>
void RegisterTrack(stage::TrackCatalog& tracks, const char* kind) {
    if (!tracks.Has(kind)) tracks.Register<Track>(kind);
}

}  // namespace

void CutSceneKinds::Register(stage::ComponentFactory& factory, stage::TrackCatalog& tracks) {
    // The guard covers the components alone. With a known factory and a fresh catalog, the four
    // components are skipped and the eight tracks below are still added.
    if (factory.FirstTime("CutSceneKinds")) {
        factory.Register<CutSceneHolder>("CutSceneHolder");
        factory.Register<TLDirector>("TLDirector");
        factory.Register<TLManager>("TLManager");
        factory.Register<SurroundMainRole>("SurroundMainRole");
    }
    RegisterTrack<DialogTrack>(tracks, "DialogTrack");
    RegisterTrack<GameConfigTrack>(tracks, "GameConfigTrack");
    RegisterTrack<MainRoleMoveTrack>(tracks, "MainRoleMoveTrack");
    RegisterTrack<MoveToRoleTrack>(tracks, "MoveToRoleTrack");
    RegisterTrack<RotateControlTrack>(tracks, "RotateControlTrack");
    RegisterTrack<WeatherControlTrack>(tracks, "WeatherControlTrack");
    // TLDirector compares track kinds with this same constant, so using it here keeps the
    // registered name and that comparison in step.
    RegisterTrack<NavMeshAgentControlTrack>(tracks, NavMeshAgentControlTrack::kKind);
    RegisterTrack<SurroundMainRoleTrack>(tracks, "SurroundMainRoleTrack");
}
