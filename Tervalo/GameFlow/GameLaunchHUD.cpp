// The floating fight numbers' package: requested once the main UI is in, its
// manager placed under the main UI root.

#include <memory>
#include <string>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Gives every failure the same frame: for the reason "the main UI root is gone" the log reads
// "GameHUD: the main UI root is gone; no fight numbers will show".
void NoNumbers(const std::string& why) { DebugCustom::LogError("GameHUD: " + why + "; no fight numbers will show"); }

}  // namespace

void GameLaunch::LoadGameHUD() {
    // An existing manager means the numbers are already in place, so nothing is requested.
    if (GameHUDMgr::getSingleton() != nullptr) return;
    if (GameData::GetInstance().GetGameMainUI() == nullptr) {
        NoNumbers("there is no main UI root");
        return;
    }
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(kGameHUDName, false);
    if (!info) {
        NoNumbers(std::string("the catalogue has no record ") + kGameHUDName);
        return;
    }
    const ResourceLoadedCallBack callback(
        [](const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnGameHUDLoaded(res); });
    // A refused request is reported here, because OnGameHUDLoaded cannot be relied on to report
    // it.
    if (!ResourceManagerFactory::LoadResource(info, callback)) NoNumbers("its package cannot be requested");
}

void GameLaunch::OnGameHUDLoaded(const std::shared_ptr<Resource>& res) {
    if (!res) return;
    const std::shared_ptr<stage::Asset> asset =
        Resource::IsLoadLocalRes() ? res->GetAsset_NoPack() : res->GetLoadedAsset();
    // The cast gives null both for a missing asset and for one of another type, so one test below
    // covers the two.
    const auto tmpl = std::dynamic_pointer_cast<const stage::NodeTemplate>(asset);
    const std::shared_ptr<ResInfo>& info = res->GetResInfo();
    const std::string url = info ? info->strUrl : std::string();
    // Asked for again, since the root seen at the request may have gone while the package was
    // loading.
    stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI();
    if (res->IsFailed() || !tmpl) {
        NoNumbers(url + " holds no manager template");
    } else if (ui == nullptr) {
        NoNumbers("the main UI root is gone");
    } else if (GameHUDMgr::getSingleton() == nullptr) {
        stage::World& world = stage::World::GetInstance();
        // The singleton is tested once more just before this: two requests may both have started
        // before either manager existed, and the second must not add another.
        stage::SceneNode* hud = world.AddChild(ui, *tmpl);
        GameHUDMgr* mgr = hud ? hud->GetComponent<GameHUDMgr>() : nullptr;
        if (mgr == nullptr) {
            // A node without the manager would only stay under the UI unused, so it is removed;
            // hud is null if nothing was created.
            if (hud) world.Destroy(hud);
            NoNumbers(url + "'s template carries no GameHUDMgr");
        } else if (const UIHUDConfig* config = mgr->m_defaultConfig.Get(); !config || !config->Atlas()) {
            // The manager stays: its calls show nothing without an atlas.
            NoNumbers("the fight numbers' atlas of " + url + " is missing");
        } else {
            // Once per run, whatever the log switch says: the run checks read it.
            stage::LogSink::Write(stage::LogLevel::Info, "GameHUD: the fight numbers are under " + ui->Name());
        }
    }
    // Reached by failure and success alike, and placed last because the template is still needed
    // for AddChild above.
    res->UnloadParesedResource();
}
