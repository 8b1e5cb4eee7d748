/*
 * Wires the engine's process-wide services to one frame loop, runs it and unhooks them at the end.
 * The constructor attaches the services and registers the component kinds, then routes application
 * events to the loop and the world. The services are singletons or static hooks that outlive this
 * object, so the destructor has to cut their ties to the loop it owns.
 */
#include "Stage/program/StageRuntime.h"

#include "Stage/anim/AnimKinds.h"
#include "Stage/audio/AudioKinds.h"
#include "Stage/debugview/DebugViewKinds.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/InputState.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/net/HttpClient.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"
#include "Stage/script/ScriptKinds.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/tween/TweenKinds.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiKinds.h"

namespace stage {

StageRuntime::StageRuntime(bool realClocks) {
    // Chosen before the loop is built on the same clock.
    if (realClocks) FrameClock::GetInstance().UseSystemSources();
    loop_ = std::make_unique<FrameLoop>(FrameClock::GetInstance(), MainThreadQueue::GetInstance());
    World::GetInstance().Attach(*loop_);
    PhysicsStep::Attach(*loop_);
    NavKinds::Attach(*loop_);
    AnimKinds::Attach(*loop_);
    AudioKinds::Attach(*loop_);
    TweenKinds::Attach(*loop_);
    TimelineKinds::Attach(*loop_);
    DebugViewKinds::Attach(*loop_);
    InputState::GetInstance().Attach(*loop_);
    AssetLoader::GetInstance().Attach(*loop_);
    HttpClient::Attach(*loop_);
    UiKinds::Register();
    RenderKinds::Register();
    PhysicsKinds::Register();
    NavKinds::Register();
    AnimKinds::Register();
    AudioKinds::Register();
    TweenKinds::Register();
    TimelineKinds::Register();
    ScriptKinds::Register();
    PointerRouter::GetInstance().Attach(*loop_);
    // The listener holds a plain pointer into loop_, so it must be cleared before the loop is
    // destroyed, as the destructor does first.
    FrameLoop* loop = loop_.get();
    AppInfo::GetInstance().SetQuitListener([loop] { loop->RequestQuit(); });
    AppInfo::GetInstance().SetFocusListener([](bool focused) { World::GetInstance().SendAppFocus(focused); });
    AppInfo::GetInstance().SetPauseListener([](bool paused) { World::GetInstance().SendAppPause(paused); });
    loop_->AddQuitHandler([] { World::GetInstance().SendAppQuit(); });
    // Saves pending preferences at quit, without waiting for the store itself to be destroyed.
    loop_->AddQuitHandler([] { KeyValueStore::GetInstance().Flush(); });
}

// Members are destroyed after this body, so loop_ still exists while the services detach.
StageRuntime::~StageRuntime() {
    AppInfo::GetInstance().SetQuitListener({});
    AppInfo::GetInstance().SetFocusListener({});
    AppInfo::GetInstance().SetPauseListener({});
    World::GetInstance().Detach();
    InputState::GetInstance().Detach();
    AssetLoader::GetInstance().Detach();
    HttpClient::Detach();
    PointerRouter::GetInstance().Detach();
}

void StageRuntime::Run(double framesPerSecond, const std::function<bool()>& keepRunning) {
    // Passes on a quit that AppInfo has already recorded before the loop starts.
    if (AppInfo::GetInstance().QuitRequested()) loop_->RequestQuit();
    loop_->Run(framesPerSecond, keepRunning);
}

}  // namespace stage
