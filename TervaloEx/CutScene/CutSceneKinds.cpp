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

void CutSceneKinds::Register(stage::ComponentFactory& factory, stage::TrackCatalog& tracks) {
    factory.Register<CutSceneHolder>("CutSceneHolder");
    factory.Register<TLDirector>("TLDirector");
    factory.Register<TLManager>("TLManager");
    factory.Register<SurroundMainRole>("SurroundMainRole");
    tracks.Register<DialogTrack>("DialogTrack");
    tracks.Register<GameConfigTrack>("GameConfigTrack");
    tracks.Register<MainRoleMoveTrack>("MainRoleMoveTrack");
    tracks.Register<MoveToRoleTrack>("MoveToRoleTrack");
    tracks.Register<RotateControlTrack>("RotateControlTrack");
    tracks.Register<WeatherControlTrack>("WeatherControlTrack");
    tracks.Register<NavMeshAgentControlTrack>(NavMeshAgentControlTrack::kKind);
    tracks.Register<SurroundMainRoleTrack>("SurroundMainRoleTrack");
}
