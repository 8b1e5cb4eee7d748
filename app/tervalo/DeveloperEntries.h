#pragma once
// The developer entries of tervalo: --dev-command (console lines run in
// order once the main role exists in the world, the game in its world
// state), --dev-console (lines read from standard input by a reader thread,
// handed to the main thread, at most one a frame from then on),
// --dev-send-default (the main role's default developer command, then), --dev-scene (a development scene document loaded into
// the world after the start-up, beside what is there, with the physics,
// navigation, tween, clip and debug passes its components need) and --dev-call
// (NODE:Component.Method, a component's operation called by name once that
// scene is loaded). Each is refused unless the developer setting is on.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/NodeRef.h"
#include "app/tervalo/ClientOptions.h"

class DeveloperEntries {
public:
    explicit DeveloperEntries(const ClientOptions& options);
    ~DeveloperEntries();
    DeveloperEntries(const DeveloperEntries&) = delete;
    DeveloperEntries& operator=(const DeveloperEntries&) = delete;

    // False, with one error line, when an entry is given while the
    // developer setting is off, the --dev-scene file is not there, is a
    // folder or cannot be read, or a --dev-call is not NODE:Component.Method.
    bool Check() const;
    bool Any() const;
    // startupDone: whether the client's start-up has finished.
    void Attach(stage::FrameLoop& loop, std::function<bool()> startupDone);
    void Detach();
    // One frame's work (the frame handler).
    void Step();

    struct Call {
        std::string node;
        std::string component;
        std::string method;
    };
    // "NODE:Component.Method"; false for any other form.
    static bool ParseCall(const std::string& text, Call& call);

private:
    struct Console;
    void LoadScene();
    void RunCalls();

    ClientOptions options_;
    stage::FrameLoop* loop_ = nullptr;
    stage::FrameLoop::HandlerId handler_ = 0;
    std::function<bool()> startupDone_;
    bool commandsRun_ = false;
    bool defaultSent_ = false;
    bool sceneDone_ = false;
    bool callsDone_ = false;
    std::shared_ptr<Console> console_;
    stage::NodeRef sceneRoot_;
};
