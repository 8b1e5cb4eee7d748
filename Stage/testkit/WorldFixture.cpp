/*
 * Gives each test a fresh engine: shared singletons reset, a private data folder, a seeded random
 * source, a recording platform bridge and a frame loop with the subsystems attached. Tests then
 * advance time with the Step methods, each frame using the same delta. Shared state is reset both
 * at the start and at the end, so a fixture neither inherits state from earlier code nor leaves
 * its own behind. As the singletons are global, two fixtures must not be alive at once.
 */
#include "Stage/testkit/WorldFixture.h"

#include "Stage/anim/AnimKinds.h"
#include "Stage/audio/AudioKinds.h"
#include "Stage/core/UncaughtErrors.h"
#include "Stage/debugview/DebugViewKinds.h"
#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/device/AccountSdk.h"
#include "Stage/device/AnalyticsSdk.h"
#include "Stage/device/Clipboard.h"
#include "Stage/device/CrashReporter.h"
#include "Stage/device/NamedObjectMessenger.h"
#include "Stage/device/Permissions.h"
#include "Stage/device/Vibrator.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/tween/TweenKinds.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/FontLibrary.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiKinds.h"
#include "Stage/ui/UiLocalization.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace stage {

// A new singleton that holds state between tests belongs here. The font, atlas and localization
// state is not covered; the constructor clears it for fixtures with ui set.
void WorldFixture::ResetShared() {
    // The world first: its destroyed hooks may still use the others.
    World::ResetInstance();
    ImmediatePanel::ResetInstance();
    GizmoRecorder::ResetInstance();
    PointerRouter::ResetInstance();
    AssetLoader::ResetInstance();
    RenderKinds::ResetShared();
    PhysicsKinds::ResetShared();
    // The kinds a test registered: a document another test loads makes only
    // the components its own fixture registers.
    ComponentFactory::ResetInstance();
    NavigationService::ResetInstance();
    InputState::ResetInstance();
    KeyValueStore::ResetInstance();
    PlatformBridge::ResetInstance();
    NamedObjectMessenger::ResetInstance();
    Clipboard::ResetInstance();
    Vibrator::ResetInstance();
    Permissions::ResetInstance();
    AccountSdk::ResetInstance();
    AnalyticsSdk::ResetInstance();
    CrashReporter::ResetInstance();
    UncaughtErrors::SetHandler(nullptr);
    AppInfo::ResetInstance();
    ScreenInfo::ResetInstance();
    ChanceSource::ResetInstance();
    MainThreadQueue::ResetInstance();
    FrameClock::ResetInstance();
    AppFolders::ResetToDefaults();
}

WorldFixture::WorldFixture() : WorldFixture(Options{}) {}

WorldFixture::WorldFixture(Options options) : delta_(options.frameDelta), ui_(options.ui) {
    // Must come before all the setup below: it would undo the folder paths, the seed, the bridge
    // and the attachments.
    ResetShared();
    std::string tmpl = (std::filesystem::temp_directory_path() / "tervalo-fixture-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    // If no folder can be made, dataFolder_ stays empty, the paths keep their defaults and the
    // destructor deletes nothing.
    if (char* p = mkdtemp(buf.data())) {
        dataFolder_ = p;
        AppFolders::SetPersistentDataPath(dataFolder_ / "persistent");
        AppFolders::SetTemporaryCachePath(dataFolder_ / "cache");
    }
    ChanceSource::GetInstance().Seed(options.seed);
    auto bridge = std::make_unique<RecordingBridge>(MainThreadQueue::GetInstance());
    // The plain pointer is taken before ownership moves to PlatformBridge. It is valid only until
    // that instance is replaced or reset.
    bridge_ = bridge.get();
    PlatformBridge::SetInstance(std::move(bridge));

    // The loop comes before every Attach below and is built on the clock and queue that the reset
    // left in place.
    loop_ = std::make_unique<FrameLoop>(FrameClock::GetInstance(), MainThreadQueue::GetInstance());
    script_ = std::make_unique<InputScript>(InputState::GetInstance());
    World::GetInstance().Attach(*loop_);
    PhysicsStep::Attach(*loop_);
    NavKinds::Attach(*loop_);
    AnimKinds::Attach(*loop_);
    AudioKinds::Attach(*loop_);
    TweenKinds::Attach(*loop_);
    TimelineKinds::Attach(*loop_);
    DebugViewKinds::Attach(*loop_);
    InputState::GetInstance().Attach(*loop_);
    script_->Attach(*loop_);
    AssetLoader::GetInstance().Attach(*loop_);
    if (!options.assetRoot.empty()) SetAssetRoot(options.assetRoot);
    if (ui_) {
        FontLibrary::ResetInstance();
        AtlasLibrary::ResetInstance();
        UiLocalization::ResetLookup();
        // Registered after ResetShared, which empties the component factory.
        UiKinds::Register();
        PointerRouter::GetInstance().Attach(*loop_);
    }
}

// Reachable without the ui option too, but only attached to the loop when that option is set.
PointerRouter& WorldFixture::Router() { return PointerRouter::GetInstance(); }

// Everything detached by name goes first, while the loop still exists. ResetShared also runs
// before the loop is destroyed, since the hooks of dying nodes may still use what is attached to
// it. The data folder goes last, after the singletons that may have files in it.
WorldFixture::~WorldFixture() {
    if (ui_) {
        PointerRouter::GetInstance().Detach();
        FontLibrary::ResetInstance();
        AtlasLibrary::ResetInstance();
    }
    script_->Detach();
    World::GetInstance().Detach();
    InputState::GetInstance().Detach();
    AssetLoader::GetInstance().Detach();
    ResetShared();
    script_.reset();
    loop_.reset();
    if (!dataFolder_.empty()) {
        std::error_code ec;
        // With an error code, a failed deletion does not throw out of the destructor.
        std::filesystem::remove_all(dataFolder_, ec);
    }
}

void WorldFixture::SetAssetRoot(const std::filesystem::path& root) {
    AppFolders::SetDataPath(root);
    // A new folder object replaces the old one; code still sharing the old one keeps reading the
    // former root.
    assets_ = std::make_shared<AssetFolder>(root);
}

void WorldFixture::Step(int frames) { loop_->StepFrames(frames, delta_); }

void WorldFixture::StepSeconds(double seconds) {
    // Rounds up to whole frames: 0.25 s at a delta of 0.1 gives 3. The small subtraction absorbs
    // rounding noise, so a quotient of 3.0000000001 stays 3 instead of becoming 4.
    const int frames = static_cast<int>(std::ceil(seconds / delta_ - 1e-9));
    Step(frames < 0 ? 0 : frames);
}

// Steps before it tests, so a condition that already holds still costs one frame. With maxFrames
// at 0 it returns false without testing.
bool WorldFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (condition()) return true;
    }
    return false;
}

// Walks the path from the roots, reusing nodes that exist and creating the rest, so "A/B" and then
// "A/C" share one A. An empty path gives null.
SceneNode* WorldFixture::MakeNode(std::string_view path) {
    World& w = World::GetInstance();
    SceneNode* cur = nullptr;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string part(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips the empty parts of leading, trailing or doubled slashes, so "/A//B/" equals "A/B".
        if (part.empty()) continue;
        SceneNode* next = nullptr;
        if (cur) {
            next = cur->FindChild(part);
        } else {
            for (const auto& r : w.Roots()) {
                // A root already marked destroyed is passed over, so a new node takes its name
                // instead of the path growing under a dying one.
                if (r->Name() == part && !r->IsDestroyed()) {
                    next = r.get();
                    break;
                }
            }
        }
        cur = next ? next : w.CreateNode(part, cur);
    }
    return cur;
}

}  // namespace stage
