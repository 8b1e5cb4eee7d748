#include "app/tervalo/DeveloperEntries.h"

#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/MainThreadQueue.h"
#include "Stage/core/MethodTable.h"
#include "Stage/debugview/DebugViewKinds.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/runtime/TextReader.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/tween/TweenKinds.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Settings/ChatCommand.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Logging/DebugCustom.h"
#include "app/ProgramLine.h"

namespace {

// The outcome of a console line: "ran" only for a command the console
// knows; the console answers true for an unknown "/" line as well.
void LogConsoleLine(const std::string& what, const std::string& line, bool done, const char* notDone) {
    if (done && !ChatCommand::IsKnownCommand(line)) {
        DebugCustom::LogWarning("tervalo: " + what + " " + line + " is unknown; nothing ran");
        return;
    }
    DebugCustom::Log("tervalo: " + what + " " + line + (done ? " ran" : notDone));
}

}  // namespace

// The lines the reader thread has handed over, taken on the main thread
// only; the thread keeps the state alive while it waits on its input.
struct DeveloperEntries::Console {
    std::deque<std::string> lines;
    bool closed = false;
};

DeveloperEntries::DeveloperEntries(const ClientOptions& options) : options_(options) {}

DeveloperEntries::~DeveloperEntries() { Detach(); }

bool DeveloperEntries::Any() const {
    return !options_.devCommands.empty() || options_.devConsole || options_.devSendDefault ||
           !options_.devScene.empty() || !options_.devCalls.empty();
}

bool DeveloperEntries::ParseCall(const std::string& text, Call& call) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::size_t dot = text.find('.', colon + 1);
    if (dot == std::string::npos || dot == colon + 1 || dot + 1 >= text.size()) return false;
    call = Call{text.substr(0, colon), text.substr(colon + 1, dot - colon - 1), text.substr(dot + 1)};
    return true;
}

bool DeveloperEntries::Check() const {
    if (Any() && !DeveloperTools::IsOn()) {
        DebugCustom::LogError(
            "tervalo: --dev-command, --dev-console, --dev-send-default, --dev-scene and --dev-call are developer "
            "tools: turn the developer setting on with --developer or DeveloperTools in the --settings file");
        return false;
    }
    // A scene it cannot read is refused before any frame, as a settings file is.
    if (!options_.devScene.empty()) {
        if (const std::optional<std::string> problem = program::InputFileProblem(options_.devScene)) {
            DebugCustom::LogError("tervalo: the development scene " + *problem);
            return false;
        }
    }
    for (const std::string& text : options_.devCalls) {
        Call call;
        if (!ParseCall(text, call)) {
            DebugCustom::LogError("tervalo: --dev-call " + text + " is not NODE:Component.Method");
            return false;
        }
    }
    return true;
}

void DeveloperEntries::Attach(stage::FrameLoop& loop, std::function<bool()> startupDone) {
    if (!Any() || !DeveloperTools::IsOn()) return;
    loop_ = &loop;
    startupDone_ = std::move(startupDone);
    handler_ = loop.AddHandler(stage::FramePhase::EndOfFrame, [this] { Step(); }, 0, "developer entries");
    if (options_.devConsole) {
        console_ = std::make_shared<Console>();
        // The thread may outlive the client while it waits on its input:
        // it holds only the shared state and posts to the main thread.
        std::thread([console = console_] {
            std::string line;
            while (std::getline(std::cin, line)) {
                stage::MainThreadQueue::GetInstance().Post([console, line] { console->lines.push_back(line); });
            }
            stage::MainThreadQueue::GetInstance().Post([console] { console->closed = true; });
        }).detach();
        DebugCustom::Log("tervalo: the developer console reads standard input");
    }
}

void DeveloperEntries::Detach() {
    if (loop_ != nullptr) loop_->RemoveHandler(handler_);
    loop_ = nullptr;
    // The scene's components leave the navigation and physics services while
    // those are still there, not when the process ends.
    if (stage::SceneNode* root = sceneRoot_.Get()) stage::World::GetInstance().DestroyImmediate(root);
}

void DeveloperEntries::Step() {
    const bool started = !startupDone_ || startupDone_();
    if (started && !sceneDone_) {
        sceneDone_ = true;
        if (!options_.devScene.empty()) LoadScene();
    }
    if (sceneDone_ && !callsDone_) {
        callsDone_ = true;
        RunCalls();
    }
    // The console waits for the world: the main role exists and the game
    // runs in its world state.
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (role == nullptr || GameMain::GetInstance().GetGameState() != GameMain::eGame) return;
    if (!commandsRun_) {
        commandsRun_ = true;
        for (const std::string& line : options_.devCommands) {
            const bool done = ChatCommand::CheckCommand(line);
            LogConsoleLine("developer command", line, done, " was refused");
        }
    }
    if (options_.devSendDefault && !defaultSent_) {
        defaultSent_ = true;
        role->SendCommand();
    }
    if (console_ && !console_->lines.empty()) {
        const std::string line = std::move(console_->lines.front());
        console_->lines.pop_front();
        const bool done = ChatCommand::CheckCommand(line);
        LogConsoleLine("console line", line, done, " gave false");
    }
}

void DeveloperEntries::LoadScene() {
    std::string error;
    const std::optional<std::string> text = stage::TextReader::ReadAllBytes(options_.devScene, error);
    if (!text) {
        DebugCustom::LogError("tervalo: the development scene " + options_.devScene + " cannot be read: " + error);
        return;
    }
    stage::NodeDocumentLoader loader(nullptr, &stage::ComponentFactory::GetInstance());
    const std::shared_ptr<stage::NodeTemplate> scene =
        loader.Load(std::vector<std::uint8_t>(text->begin(), text->end()), options_.devScene);
    if (!scene) {
        DebugCustom::LogError("tervalo: the development scene " + options_.devScene + " is no scene document");
        return;
    }
    stage::SceneNode* root = stage::World::GetInstance().Instantiate(*scene);
    sceneRoot_ = stage::NodeRef(root);
    // The developer components walk, fly, fade and draw their panel: a
    // development run advances the passes that the client's own frames
    // leave out (the client advances its animators and physics itself).
    if (loop_ != nullptr) {
        stage::NavKinds::Attach(*loop_);
        stage::TweenKinds::Attach(*loop_);
        stage::DebugViewKinds::Attach(*loop_);
    }
    DebugCustom::Log("tervalo: the development scene " + options_.devScene + " is loaded" +
                     (root != nullptr ? " as " + root->Name() : std::string()));
}

void DeveloperEntries::RunCalls() {
    for (const std::string& text : options_.devCalls) {
        Call call;
        if (!ParseCall(text, call)) continue;  // refused by Check
        stage::SceneNode* node = stage::World::GetInstance().Find(call.node);
        stage::NodeComponent* target = nullptr;
        if (node != nullptr) {
            for (const auto& component : node->Components()) {
                if (component->TypeName() == call.component) target = component.get();
            }
        }
        if (target == nullptr) {
            DebugCustom::LogError("tervalo: --dev-call " + text + ": no component " + call.component + " on " +
                                  call.node);
            continue;
        }
        const bool called = target->Methods().Call(call.method);
        DebugCustom::Log("tervalo: --dev-call " + text + (called ? " ran" : " found no such operation"));
    }
}
