#include "SceneScripts/Play/GamePlayHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "ImitatorLib/StateID.h"
#include "SceneScripts/Play/PlayScript.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Input/CFingerMgr.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

namespace {

// The screen's enumerator ("eUI_Login") or its name without "eUI_".
bool NamesScreen(std::int32_t screen, std::string_view name) {
    const std::string enumerator = AllUIsName(screen);
    constexpr std::string_view prefix = "eUI_";
    if (!std::string_view(enumerator).starts_with(prefix)) return false;
    return stage::EqualsIgnoreCaseAscii(name, enumerator) ||
           stage::EqualsIgnoreCaseAscii(name, std::string_view(enumerator).substr(prefix.size()));
}

// The main role once the game has made it.
std::shared_ptr<CMainRole> MainRole() {
    if (SingletonManager::GetInstance().GetSingleton(GameMain::kRegistryName) == nullptr) return nullptr;
    return GamePlayerMgr::GetInstance().GetMaster();
}

// The reach of a scene object without a creature's own radius.
constexpr float kObjectReach = 1.0f;

}  // namespace

const GameMain* GamePlayHost::Game() {
    return dynamic_cast<const GameMain*>(SingletonManager::GetInstance().GetSingleton(GameMain::kRegistryName));
}

GameLogicManager* GamePlayHost::Hub() {
    return dynamic_cast<GameLogicManager*>(SingletonManager::GetInstance().GetSingleton(SingletonName::s_LogicMgr));
}

bool GamePlayHost::InState(std::string_view name) {
    if (name == PlayScriptReader::kEnterWorld) return states_.inWorld && states_.inWorld();
    const GameMain* game = Game();
    if (game == nullptr || !states_.find) return false;
    const std::optional<std::int32_t> state = states_.find(name);
    return state && *state == static_cast<std::int32_t>(game->GetGameState());
}

std::string GamePlayHost::StateName() {
    const GameMain* game = Game();
    if (game == nullptr) return "none";
    const auto state = static_cast<std::int32_t>(game->GetGameState());
    return states_.name ? states_.name(state) : std::to_string(state);
}

bool GamePlayHost::IsScreenName(std::string_view name) {
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
        if (NamesScreen(n, name)) return true;
    }
    return false;
}

bool GamePlayHost::ScreenOpen(std::string_view name) {
    GameLogicManager* hub = Hub();
    if (hub == nullptr) return false;
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
        if (!NamesScreen(n, name)) continue;
        Logic* logic = hub->FindLogicModule(static_cast<eAllUIs>(n));
        if (logic != nullptr && logic->IsShow()) return true;
    }
    return false;
}

std::string GamePlayHost::OpenScreens() {
    std::string open;
    if (GameLogicManager* hub = Hub()) {
        for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
            Logic* logic = hub->FindLogicModule(static_cast<eAllUIs>(n));
            if (logic == nullptr || !logic->IsShow()) continue;
            open += (open.empty() ? "" : ", ") + AllUIsName(n).substr(4);
        }
    }
    return open.empty() ? "none" : open;
}

std::optional<stage::Vector3> GamePlayHost::RolePosition() {
    const std::shared_ptr<CMainRole> role = MainRole();
    if (!role || !states_.inWorld || !states_.inWorld()) return std::nullopt;
    return role->GetPos();
}

std::optional<stage::Vector3> GamePlayHost::MoveRole(float x, float z) {
    const std::shared_ptr<CMainRole> role = MainRole();
    // What keeps a player's tap from walking keeps this walk too.
    if (!role || role->InUnContorl() || !role->CanMove || role->FlyStopMove()) return std::nullopt;
    // A player's tap drops a gate's stop left from a refusal that came
    // after the role had stood still; else the walk's first step ends it.
    role->m_bColliderStopMove = false;
    CFingerMgr& finger = CFingerMgr::Instance();
    finger.OnSingleTap_Lua(x, z);
    const stage::Vector2 target = finger.MoveTarget();
    return stage::Vector3{target.x, role->GetPos().y, target.y};
}

std::optional<std::string> GamePlayHost::OffGround(float x, float z) {
    // The scene's ground is the extent of what its configuration placed (a
    // walk toward a point past it never ends); on it, the walkable ground is
    // the navigation mesh where the scene has one, else its grid of blocks.
    // A scene with none of them cannot tell.
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    if (const std::optional<stage::Bounds> ground = scene != nullptr ? scene->PlacedExtent() : std::nullopt) {
        const stage::Vector3 low = ground->Min(), high = ground->Max();
        if (!(x >= low.x && x <= high.x && z >= low.z && z <= high.z)) {
            return fmt::format("({:.2f}, {:.2f}) is off the scene's ground, x {:.2f} to {:.2f} and z {:.2f} to {:.2f}",
                               x, z, low.x, high.x, low.z, high.z);
        }
    }
    const stage::NavigationService& nav = stage::NavigationService::GetInstance();
    if (nav.InstanceCount() > 0) {
        const std::shared_ptr<CMainRole> role = MainRole();
        const stage::Vector3 at{x, role ? role->GetPos().y : 0.0f, z};
        const std::optional<stage::Vector3> near = nav.NearestPoint(at, kGroundReach);
        if (near && std::hypot(near->x - x, near->z - z) <= kGroundReach) return std::nullopt;
        return fmt::format("({:.2f}, {:.2f}) is off the scene's navigation mesh", x, z);
    }
    if (!AStar::HasSearchSpace()) return std::nullopt;
    const std::int32_t cx = AStar::CellOf(x), cz = AStar::CellOf(z);
    if (AStar::GetNode(cx, cz) == nullptr) {
        return fmt::format("({:.2f}, {:.2f}) lies outside the scene's grid of {} x {} blocks", x, z, AStar::Width(),
                           AStar::Height());
    }
    if (AStar::IsBlock(cx, cz)) return fmt::format("({:.2f}, {:.2f}) lies on a blocked cell ({}, {})", x, z, cx, cz);
    return std::nullopt;
}

bool GamePlayHost::RoleWalking() {
    const std::shared_ptr<CMainRole> role = MainRole();
    return role && (role->IsInState(StateID_Move) || role->IsInState(StateID_Navigate));
}

std::shared_ptr<CBiology> GamePlayHost::Creature(std::string_view name) {
    // Without the game no creature is asked for.
    if (Game() == nullptr) return nullptr;
    std::shared_ptr<CBiology> creature = CreatureWorld::FindBiologyByName(std::string(name));
    return creature && !creature->IsMainRole() ? creature : nullptr;
}

std::optional<PlayHost::Touchable> GamePlayHost::FindTouchable(std::string_view name) {
    if (const std::shared_ptr<CBiology> creature = Creature(name)) {
        // An NPC starts its talk once the role is within the dialogue radius,
        // and the role stops there: the tap comes from that far.
        float reach = creature->fInteractiveRadius;
        if (creature->IsNpc()) reach = std::max(reach, static_cast<float>(CommonXML::Instance().m_nDialogRadius));
        // A map monster likewise starts its fight at its trigger radius.
        if (creature->IsMonster()) reach = std::max(reach, CMonster::TriggerRadius());
        return Touchable{creature->GetPos(), reach};
    }
    // A scene object: the node of that name outside the screens.
    const stage::SceneNode* node = stage::World::GetInstance().Find(name);
    if (node == nullptr || Game() == nullptr) return std::nullopt;
    return Touchable{node->GetPlacement().WorldPosition(), kObjectReach};
}

std::vector<std::string> GamePlayHost::TouchableNames() {
    std::vector<std::string> names;
    if (Game() == nullptr) return names;
    for (const auto& [id, npc] : GameNpcMgr::GetInstance().Npcs())
        if (npc) names.push_back(npc->GetName());
    for (const auto& [id, monster] : GameMonsterMgr::GetInstance().MonsterMgr())
        if (monster) names.push_back(monster->GetName());
    return names;
}

bool GamePlayHost::Touch(std::string_view name, std::string& why) {
    const std::shared_ptr<CMainRole> role = MainRole();
    if (!role) {
        why = "no main role";
        return false;
    }
    const std::shared_ptr<CBiology> creature = Creature(name);
    // A scene object is touched by coming to it.
    if (!creature) return true;
    // The pick at a release selects the creature under the pointer; the tap
    // then acts on the selection by its pointer kind (talk, collect, pick up).
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    pointer.m_SelectedBiology(creature);
    pointer.OnProcess_PickTarget(role);
    if (pointer.s_TargetBiology() != creature) {
        why = fmt::format("the tap on {} did not make it the target", name);
        return false;
    }
    return true;
}

bool GamePlayHost::OpenScreen(std::string_view name, std::string& why) {
    GameLogicManager* hub = Hub();
    AllUIDefines* registry = hub != nullptr ? hub->UILogic() : nullptr;
    if (registry == nullptr) {
        why = "the logic hub has no screens yet";
        return false;
    }
    Logic* hud = hub->FindLogicModule(eUI_GameMain);
    if (hud == nullptr || !hud->IsShow()) {
        why = "the main town HUD is not shown; the open screens are " + OpenScreens();
        return false;
    }
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
        if (!NamesScreen(n, name)) continue;
        // The switch the HUD makes for a building's button.
        if (registry->ChangeTo(eUI_GameMain, static_cast<eAllUIs>(n))) return true;
        why = fmt::format("the hub has no screen {}", name);
        return false;
    }
    why = fmt::format("no screen is called {}", name);
    return false;
}

bool GamePlayHost::ContinueStory(std::string& why) {
    GameSceneAnimationMgr& story = GameSceneAnimationMgr::GetInstance();
    const GameSceneAnimationMgr::ClipPtr& clip = story.PlayingClip();
    if (!clip) {
        why = "no story clip plays";
        return false;
    }
    if (clip->GetState() != eSceneAnimStatus::eSAS_PAUSE) {
        why = "the story clip " + clip->m_name + " does not wait for the player";
        return false;
    }
    story.DialogClick(true);
    return true;
}

PlayHost::SaveOutcome GamePlayHost::Save(std::string& why) {
    const std::shared_ptr<CMainRole> role = MainRole();
    if (!role) {
        why = "no main role yet";
        return SaveOutcome::NotYet;
    }
    if (!LoginNet::GetInstance().m_bDataLoaded) {
        why = "the player's data has not come from the server yet";
        return SaveOutcome::NotYet;
    }
    stage::LogCapture errors(true);
    role->SaveDataFile();
    for (const stage::LogEntry& e : errors.Entries()) {
        if (e.level == stage::LogLevel::Error) {
            why = "the save failed: " + e.message;
            return SaveOutcome::Failed;
        }
    }
    return SaveOutcome::Saved;
}
