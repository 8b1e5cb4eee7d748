/*
 * Works out the height the UI is laid out for and scales the node to match, again on every frame,
 * so a new screen size or a changed field takes effect without a notification.
 */
#include "Stage/ui/UiRoot.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/UiSettings.h"

#include <algorithm>

namespace stage {

void UiRoot::ReadSettings(const SettingsReader& s) {
    scaling = uisettings::Choice(s, "scaling", scaling,
                                 {{"fixedSize", Scaling::FixedSize}, {"pixelPerfect", Scaling::PixelPerfect}});
    manualHeight = std::max(1, s.GetInt("manualHeight", manualHeight));
    minimumHeight = std::max(1, s.GetInt("minimumHeight", minimumHeight));
    // Comes after minimumHeight, since the value just read is the floor here.
    maximumHeight = std::max(minimumHeight, s.GetInt("maximumHeight", maximumHeight));
}

int UiRoot::ActiveHeight() const {
    if (scaling == Scaling::FixedSize) return std::max(1, manualHeight);
    const int h = ScreenInfo::GetInstance().Height();
    return std::clamp(h, std::max(1, minimumHeight), std::max(minimumHeight, maximumHeight));
}

float UiRoot::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(ScreenInfo::GetInstance().Height());
}

void UiRoot::Apply() {
    SceneNode* n = Node();
    if (!n) return;
    // At a height of 720 the scale is 2 / 720, so a child 720 units high fills the 2 units of the
    // view.
    const float s = 2.0f / static_cast<float>(ActiveHeight());
    n->GetPlacement().SetLocalScale({s, s, s});
}

}  // namespace stage
