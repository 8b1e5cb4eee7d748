/*
 * Holds the one shared screen description, created on first use and dropped by ResetInstance, and
 * guards its size.
 */
#include "Stage/input/ScreenInfo.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace stage {

namespace {
std::unique_ptr<ScreenInfo>& Slot() {
    static std::unique_ptr<ScreenInfo> slot;
    return slot;
}
}  // namespace

ScreenInfo& ScreenInfo::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<ScreenInfo>();
    return *s;
}

void ScreenInfo::ResetInstance() { Slot().reset(); }

void ScreenInfo::SetSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused 0x720 leaves the old pair
    // intact.
    if (width < 1 || height < 1) {
        spdlog::error("Screen: size {}x{} refused", width, height);
        return;
    }
    width_ = width;
    height_ = height;
}

}  // namespace stage
