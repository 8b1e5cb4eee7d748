/*
 * Guards the root script's quit steps: navigation data is removed only while its handle is valid,
 * and analytics calls are dropped when there is no instance.
 */
#include "SceneScripts/GameRootGameHost.h"

#include "HaldenEngine/Scene/Scene.h"
#include "Stage/nav/NavigationService.h"
#include "Tervalo/Platform/AnalyticsApp.h"

void GameRootGameHost::RemoveNavInstance() {
    if (Scene::NavInstance.Valid()) stage::NavigationService::GetInstance().Remove(Scene::NavInstance);
    // Cleared after the removal, as the handle would otherwise name data that is gone.
    Scene::NavInstance = {};
}

void GameRootGameHost::AnalyticsNote(const std::string& note) {
    if (AnalyticsApp* analytics = AnalyticsApp::Instance()) analytics->Log(note);
}

void GameRootGameHost::ProfileSignOff() {
    if (AnalyticsApp* analytics = AnalyticsApp::Instance()) analytics->ProfileSignOff();
}
