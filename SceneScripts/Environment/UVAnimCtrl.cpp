/*
 * Animates a texture by moving its offset on all of the renderer's materials. Creation sets the
 * texture scale to one cell; after that each step, from OnFrame or the named UpdateFrame method,
 * advances the offset by scrolling or by sheet cell and writes it out. A step that returns false
 * has finished its run, and the materials keep their last offset.
 */
#include "SceneScripts/Environment/UVAnimCtrl.h"

#include <cmath>

#include "Stage/core/FrameClock.h"
#include "Stage/core/MethodTable.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace {

constexpr const char* kMainTex = "_MainTex";

// Takes off a single unit, so 1.05 becomes 0.05 and -1.05 becomes -0.05; exactly 1 or -1 is left
// alone. Larger values need several calls to come back into range.
float Wrap(float v) {
    if (v < -1.0f) return v + 1.0f;
    if (v > 1.0f) return v - 1.0f;
    return v;
}

bool Outside(float v) { return v < -1.0f || v > 1.0f; }

}  // namespace

void UVAnimCtrl::ReadSettings(const stage::SettingsReader& s) {
    loop = s.GetBool("loop", loop);
    scrollSpeed = s.GetFloat("scrollSpeed", scrollSpeed);
    countX = s.GetFloat("countX", countX);
    countY = s.GetFloat("countY", countY);
    isOffset = s.GetBool("isOffset", isOffset);
    ox = s.GetFloat("ox", ox);
    oy = s.GetFloat("oy", oy);
}

void UVAnimCtrl::OnCreated() {
    // A 4 by 4 sheet gives cells of 0.25 by 0.25. Neither count may be 0, since both are divisors
    // here and in SheetStep.
    singleTextureSize = stage::Vector2(1.0f / countX, 1.0f / countY);
    auto* renderer = Node()->GetComponent<stage::SurfaceRenderer>();
    if (renderer == nullptr) return;
    for (const auto& m : renderer->Materials()) {
        if (m) m->SetTextureScale(kMainTex, singleTextureSize);
    }
}

void UVAnimCtrl::OnFrame() {
    if (!_isEnable) {
        // The switch-off is deferred: isEnable(false) only clears the flag, and the next frame
        // disables the component. OnFrame never turns it back on, so isEnable(true) does that
        // itself.
        SetEnabled(false);
        return;
    }
    Step();
}

void UVAnimCtrl::isEnable(bool value) {
    _isEnable = value;
    if (value) SetEnabled(true);
}

void UVAnimCtrl::RegisterMethods(stage::MethodTable& methods) {
    methods.Add("UpdateFrame", std::function<void()>([this] { UpdateFrame(); }));
}

void UVAnimCtrl::Step() {
    if (isOffset ? ScrollStep() : SheetStep()) Apply();
}

bool UVAnimCtrl::ScrollStep() {
    if (loop) {
        offsetX = Wrap(offsetX);
        // The range is checked before the step is added, so an offset may pass 1 for one step.
        // Without loop and with ox = 0.3 it runs 0.3, 0.6, 0.9, 1.2 and then stops.
        offsetY = Wrap(offsetY);
    } else if (Outside(offsetX) || Outside(offsetY)) {
        return false;
    }
    offsetX += ox;
    offsetY += oy;
    return true;
}

bool UVAnimCtrl::SheetStep() {
    if (stepy >= countY) {
        if (!loop) return false;
        stepy = 0.0f;
    }
    _frame += stage::FrameClock::GetInstance().DeltaTime();
    // The column follows from the time spent in the row: at 5 frames per second, 0.5 s gives
    // floor(2.5) = 2 and, with 4 columns, an offset of 0.5.
    stepx = std::floor(_frame * scrollSpeed);
    offsetX = stepx / countX;
    // The row ends when the column reaches countX, after 0.8 s in that example. The row timer
    // restarts, and the new row already counts in offsetY below.
    if (stepx >= countX) {
        stepy += 1.0f;
        _frame = 0.0f;
    }
    offsetY = stepy / countY;
    return true;
}

void UVAnimCtrl::Apply() {
    auto* renderer = Node()->GetComponent<stage::SurfaceRenderer>();
    if (renderer == nullptr) return;
    for (const auto& m : renderer->Materials()) {
        if (m) m->SetTextureOffset(kMainTex, stage::Vector2(offsetX, offsetY));
    }
}
