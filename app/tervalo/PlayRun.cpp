/*
 * Ties the play scripts to the client: Read parses them and builds a GamePlayHost and a
 * PlayRunner, Attach and Detach connect the runner to the frame loop, and Done, Failed and
 * ExitCode turn its outcome into the process's result. Read must succeed with at least one file
 * before the rest has an effect; until then runner_ is null, Attach and Detach do nothing, and
 * ExitCode returns the client's code unchanged.
 */
#include "app/tervalo/PlayRun.h"

#include <fmt/format.h>

#include <utility>

#include "SceneScripts/Play/GamePlayHost.h"
#include "SceneScripts/Play/PlayRunner.h"
#include "SceneScripts/Play/PlayScript.h"
#include "Stage/input/InputState.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Logging/DebugCustom.h"
#include "app/tervalo/GameStateNames.h"

PlayRun::PlayRun() = default;
// Defined here because the unique_ptr members need the complete host and runner types, which the
// header only declares.
PlayRun::~PlayRun() = default;

std::optional<std::uint32_t> PlayRun::MainRoleScene() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->m_bEnterWorld) return std::nullopt;
    const GameState::eGameState state = GameState::GetInstance().GetGameState();
    // Only these states count as being in the world; in any other there is no scene number, even
    // if a scene is loaded.
    if (state != GameState::eGame && state != GameState::eProbe && state != GameState::eFight &&
        state != GameState::eTreasureHouse && state != GameState::ePetProbe)
        return std::nullopt;
    const SceneManager& scenes = SceneManager::GetInstance();
    if (!scenes.IsLoaded()) return std::nullopt;
    return scenes.GetCurSceneID();
}

bool PlayRun::Read(const std::vector<std::string>& files, std::optional<double> timeout) {
    if (files.empty()) return true;
    // Written as a negated range so that NaN, which fails every comparison, is refused along with
    // 0 and negative values.
    if (timeout && !(*timeout > 0.0 && *timeout <= PlayScriptReader::kMaxSeconds)) {
        DebugCustom::LogError(fmt::format("tervalo: the play time-out must be above 0 and at most {} seconds, not {}",
                                          PlayScriptReader::kMaxSeconds, *timeout));
        return false;
    }
    PlayScriptReader::Names names;
    names.state = [](std::string_view name) { return GameStateNames::Find(name).has_value(); };
    names.screen = &GamePlayHost::IsScreenName;
    std::vector<PlayScript> scripts;
    // Reading goes on after a bad file, so one start reports the errors of every script.
    bool ok = true;
    for (const std::string& file : files) {
        PlayScript script;
        std::string error;
        // The reader logs what is wrong, with the file and the line.
        if (PlayScriptReader::ReadFile(file, names, script, error)) {
            scripts.push_back(std::move(script));
        } else {
            ok = false;
        }
    }
    // Leaves before the host and runner are made, so a failed Read does not activate a run.
    if (!ok) return false;
    GamePlayHost::States states;
    states.find = [](std::string_view name) -> std::optional<std::int32_t> {
        const std::optional<GameMain::eGameState> state = GameStateNames::Find(name);
        if (!state) return std::nullopt;
        return static_cast<std::int32_t>(*state);
    };
    states.name = [](std::int32_t state) { return GameStateNames::Name(state); };
    states.inWorld = [] { return MainRoleScene().has_value(); };
    host_ = std::make_unique<GamePlayHost>(std::move(states));
    // The runner works on *host_, so the host is made first; it is also declared first in the
    // class, so it is destroyed after the runner.
    runner_ = std::make_unique<PlayRunner>(std::move(scripts), *host_, timeout.value_or(PlayRunner::kDefaultTimeout));
    return true;
}

void PlayRun::Attach(stage::FrameLoop& loop) {
    if (!runner_) return;
    // The scripted keys and touches reach the frames through the input
    // state's snapshot.
    stage::InputState::GetInstance().Attach(loop);
    runner_->Attach(loop);
}

void PlayRun::Detach() {
    if (!runner_) return;
    // Undoes Attach in reverse order: the runner leaves before the input state it feeds.
    runner_->Detach();
    stage::InputState::GetInstance().Detach();
}

// False both while the scripts are still running and after a failed step, which Failed tells
// apart.
bool PlayRun::Done() const {
    return runner_ && (runner_->GetOutcome() == PlayRunner::Outcome::Finished ||
                       runner_->GetOutcome() == PlayRunner::Outcome::Quit);
}

bool PlayRun::Failed() const { return runner_ && runner_->GetOutcome() == PlayRunner::Outcome::Failed; }

int PlayRun::ExitCode(int clientCode) const {
    // A failed step outranks the client's own code: even a client code of 0 becomes 3.
    if (Failed()) return kFailedExitCode;
    // A client that stops with, say, 1 in the middle of a script gets this line in the log, and 1
    // is still returned.
    if (runner_ && clientCode != 0 && !Done()) {
        DebugCustom::LogError("play: the run ended before its last step");
    }
    return clientCode;
}
