#include "Tervalo/GameFlow/GameLaunchHost.h"

#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Tervalo/GameFlow/GameLaunch.h"

namespace {

void OnNecessaryLoaded(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnFirstResLoadCallBack(res); }

}  // namespace

void GameLaunchHost::Load(const std::shared_ptr<ResInfo>& info, const ResourceLoadedCallBack& callback) {
    ResourceManagerFactory::LoadResource(info, callback);
}

void GameLaunchHost::LoadNecessary(const std::shared_ptr<ResInfo>& info) { Load(info, &OnNecessaryLoaded); }

void GameLaunchHost::CalcLoadPercent(int done, int total) {
    GameLaunch::Instance().CalcLoadPercent(eResLoadStage_Other_Objects, eResLoadStage_Start_Other, done, total);
}
