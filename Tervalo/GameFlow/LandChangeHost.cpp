/*
 * Gives the default answers of the land change's host, of two kinds. Some methods forward at once
 * to an engine or game singleton; the rest are empty or return a neutral value such as false, 0,
 * null or nullopt, and wait for a subclass to override them. Screens, the current scene, the UI
 * camera and the main hero may be absent, so those are tested before use and the call is skipped
 * or a fallback returned. Nothing is stored here, so a skipped call is not repeated once its
 * target appears.
 */
#include "Tervalo/GameFlow/LandChangeHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/Scene.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "MapGenerator/WeatherInstance.h"
#include "Tervalo/Camera/CameraZoom.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Environment/GameTime.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Stage/render/CameraView.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Streams/UnManagedHelper.h"

LandChangeHost::~LandChangeHost() = default;

// The requests are LogicCommonNet's; map loaded reads the role's position
// itself, so the one given here is the role's too.
void LandChangeHost::ReqFlyToMap(std::int32_t nMapID, std::int32_t nKind) {
    // The kind shrinks to a flag: 0 sends false, and 1 or another nonzero value sends true.
    LogicCommonNet::ReqFlyToMap(nMapID, nKind != 0);
}

void LandChangeHost::ReqSendMapLoader(std::int32_t nMapID, const stage::Vector3& /*pos*/) {
    LogicCommonNet::ReqSendMapLoader(nMapID);
}

void LandChangeHost::ReqChangeMainRolePos(const std::string& strTag, const stage::Vector3& pos) {
    LogicCommonNet::ReqChangeMainRolePos(strTag, pos);
}

// The base sends neither of these requests. A host that should return the role to the city has to
// override the second, as HubLandChangeHost does.
void LandChangeHost::SendReqMovePos(bool, const std::string&) {}
void LandChangeHost::ReqReturnMainCity(bool, bool, bool, bool) {}

void LandChangeHost::ForceClearAllCachedEntity() { EntityManager::ForceClearAllCachedEntity(); }
void LandChangeHost::SetStaticEntityCacheTime(float fSeconds) {
    EntityManager::SetGlobalCacheTime(eStaticEntity, fSeconds);
}
// Only kind 1 maps to true; 0, 2 or another number maps to false. The time is set on the scene
// that is current at the call, so with no current scene it is lost, and a later scene does not
// receive it.
void LandChangeHost::SetCurSceneCacheTime(std::int32_t nKind, float fSeconds) {
    if (Scene* scene = SceneManager::GetInstance().GetCurScene()) scene->SetSceneCacheTime(nKind == 1, fSeconds);
}
void LandChangeHost::DeleteAllEffect() { GameEffectMgr::GetInstance().DeleteAllEffect(false); }
void LandChangeHost::DestroyUnloadedResourceAndGC() { ResourceManagerFactory::DestroyAllUnloadedResourceAndGC(); }
// Deletes two preload groups, the role-dependent one first and then the scene-dependent one. What
// either group held must be loaded again before it can be used as preloaded.
void LandChangeHost::DeletePreloadEntities() {
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_RoleDepend);
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_SceneDepend);
}
void LandChangeHost::LoadCut(const std::string& strName) { CutSceneMgr::Instance().LoadCut(strName, false); }
void LandChangeHost::DestroyCut(const std::string& strName) { CutSceneMgr::Instance().DestroyCut(strName); }

void LandChangeHost::ReLoadLightInfo() { GameTime::Instance().ReLoadLightInfo(); }
void LandChangeHost::UpdateHeroLight() { GameTime::Instance().UpdateHeroLight(false, true); }
int LandChangeHost::GetCurLightMapIndex() { return GameTime::Instance().GetCurLightMapIndex(); }
void LandChangeHost::GameTimeUpdateView() { GameTime::Instance().UpdateView(); }
// Sun and weather get the same flag, so they stop and resume together; changing only one call
// would let them drift apart.
void LandChangeHost::PauseSunAndWeather(bool bPause) {
    const WeatherInstance& weather = WeatherInstance::GetInstance();
    weather.PauseSun(bPause);
    weather.PauseWeather(bPause);
}
void LandChangeHost::SetCameraZoomEnabled(bool bEnabled) { CameraZoom::getSingleton().SetEnabled(bEnabled); }
void LandChangeHost::SetFightCamera(bool bFight) { GameMainCamera::SetFightCamera(bFight); }
void LandChangeHost::SetCameraView(float fView) { GameMainCamera::getSingleton().SetView(fView); }
void LandChangeHost::CompetionView() { GameMainCamera::getSingleton().CompetionView(); }
// Unpacks the view into five floats in the order ApplySceneView takes them. As they share one
// type, the compiler would not notice two swapped arguments, so keep this order when adding or
// moving a field.
void LandChangeHost::SetFollowView(const FollowView& view) {
    GameMainCamera::getSingleton().ApplySceneView(view.fFreeDistMin, view.fDistance, view.fAngleY, view.fViewAngle,
                                                 view.fOffsetY);
}
void LandChangeHost::SetEditorReferenceTransform() { GameMainCamera::getSingleton().SetEditorReferenceTransform(); }
// False tells the caller that no generated light was applied, whatever the name.
bool LandChangeHost::ApplyGeneratedLight(const std::string&) { return false; }
// Falls back to 1 without a UI camera, not 0, so a caller can still divide by the size.
float LandChangeHost::UICameraOrthographicSize() {
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainUICamera();
    return camera ? camera->OrthographicSize() : 1.0f;
}

void LandChangeHost::ShowBattleAnim(bool bShow) {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowBattleAnim(bShow, 0.0f, 0.0f, 0.0f);
}
// Writes the flag straight into the existing screen. If the screen does not exist yet the value is
// not remembered, so call this after it has been created.
void LandChangeHost::SetPlayEndCut(bool bPlay) {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->PlayEndCut = bPlay;
}
void LandChangeHost::ShowLastHitEffect(bool bShow) {
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowLastHitEffect(bShow);
}
// Silent defaults from here to ClearMapPointInfo: a host that needs one of these effects must
// override it. ClearPointSaveData after them is different and does clear the map's saved data in
// the base too.
void LandChangeHost::ClearFightVerifyData() {}
void LandChangeHost::CheckDieHero() {}
void LandChangeHost::BuildMinimapBorder() {}
void LandChangeHost::InitMinimapWeights() {}
void LandChangeHost::SetCurSelWorldMapID(std::int32_t) {}
void LandChangeHost::SetProbeCanShowTips(bool) {}
void LandChangeHost::ClearMapPlot() {}
void LandChangeHost::ShowAutoGenMapFogOfWar(bool) {}
void LandChangeHost::CreateAutoGenerateMapTex() {}
void LandChangeHost::ClearMapPointInfo(std::int32_t) {}
void LandChangeHost::ClearPointSaveData(std::int32_t nMapID) { TableCommonWorld::ClearSaveData(nMapID); }
void LandChangeHost::ShowTips(const std::string& strText) {
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(strText);
}
bool LandChangeHost::IsTournFight() { return false; }
std::int32_t LandChangeHost::ReliveQuestCount() { return 0; }
// The shared pointer keeps the hero alive during the model update; without a main hero nothing
// happens.
void LandChangeHost::UpdateMainHeroEquipModel() {
    if (const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero()) hero->UpdateEquipModel();
}
bool LandChangeHost::IsPassMapArena(std::int32_t nArenaID) { return TableCommon::Instance().IsPassMapArena(nArenaID); }
// Looks up the template first and formats the area name into it only when there is one. An empty
// template is returned as it is, so the caller can take an empty result as having no text to show.
std::string LandChangeHost::TreasureHouseLockedText(const std::string& strAreaName) {
    const std::string text = LogicCommon::TableString(eEnumType_NoPreExporeMapPass);
    return text.empty() ? text : TableText::Format(eEnumType_NoPreExporeMapPass, text, strAreaName);
}

// The base behaves as if no generated map were running: point id 0, false flags and setters that
// discard their values. InOldAutoMap therefore still reads false after being set to true.
std::int32_t LandChangeHost::CurSceneMapPointID() { return 0; }
void LandChangeHost::SetCurAutoSceneData(std::int32_t, bool) {}
bool LandChangeHost::RecoverSceneMap(bool) { return false; }
bool LandChangeHost::RecoverSceneMapFlag() { return false; }
bool LandChangeHost::InOldAutoMap() { return false; }
void LandChangeHost::InOldAutoMap(bool) {}
void LandChangeHost::FillSceneMapPointRandom_Server(bool) {}
void LandChangeHost::UpdateSceneMapPoint(bool) {}
void LandChangeHost::SaveAutoMapInfo() {}
void LandChangeHost::LoadSceneMapPointResource() {}
// An exception among these defaults: it reaches the logic hub from the base itself, so
// HubLandChangeHost has no override for it.
void LandChangeHost::LoadOtherModel() { GameLogicManager::GetInstance().LoadOtherModel(); }
bool LandChangeHost::IsAdventureMap() { return false; }
void LandChangeHost::ChangeMapInfo(bool) {}
// Null means there is no list at all, so callers must test the pointer before iterating or adding
// points.
std::vector<SceneItemPoint>* LandChangeHost::BossDropItemPoints() { return nullptr; }
void LandChangeHost::ClearBossDropItemPoint() {}
float LandChangeHost::AutoPickDistance() { return 0.0f; }
// The origin is ignored here and in the next method. An origin of (5, 0, 5) still gives (0, 0, 0),
// which means nothing was found and must not be used as a spot near the origin.
stage::Vector3 LandChangeHost::RandomPosInRange(const stage::Vector3&, float, float) { return stage::Vector3{}; }
stage::Vector3 LandChangeHost::RandomPosInRangeEx(const stage::Vector3&, float, float) { return stage::Vector3{}; }
void LandChangeHost::ReqCheckBossBoxPos() {}
void LandChangeHost::LoadBossDropTreasureMapPointResource() {}
std::optional<std::vector<stage::Vector3>> LandChangeHost::RandomWalkableTileVertices() { return std::nullopt; }
// A count of zero or less returns 0 without asking the generator. For a count of 3 the result is
// 0, 1 or 2, but for an empty list the 0 is no valid index, so callers must check for emptiness
// themselves.
std::int32_t LandChangeHost::Rand(std::int32_t nCount) { return nCount > 0 ? UnManagedHelper::rand(nCount) : 0; }
