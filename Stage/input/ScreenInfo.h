#pragma once
// The screen as the game sees it: size in pixels, density, orientation,
// sleep setting. Headless, it is whatever the run or the test says.

#include "Stage/math/Rect.h"

#include <optional>

namespace stage {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class ScreenInfo {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    static ScreenInfo& GetInstance();
    static void ResetInstance();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Sizes below 1 pixel are refused (logged): the game divides by them.
    void SetSize(int width, int height);
    float Dpi() const { return dpi_; }
    void SetDpi(float dpi) { dpi_ = dpi; }
    ScreenOrientation Orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation o) { orientation_ = o; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int t) { sleepTimeout_ = t; }
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool f) { fullScreen_ = f; }
    // The whole screen unless set otherwise.
    Rect SafeArea() const {
        return safeArea_ ? *safeArea_ : Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }
    void SetSafeArea(const Rect& r) { safeArea_ = r; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

private:
    int width_ = 1280;
    int height_ = 720;
    float dpi_ = 96.0f;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    int sleepTimeout_ = kSystemSleep;
    bool fullScreen_ = true;
    std::optional<Rect> safeArea_;
};

}  // namespace stage
