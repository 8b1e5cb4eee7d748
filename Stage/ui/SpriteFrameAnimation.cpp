/*
 * Steps a sprite through a list of frame names as time passes. The list comes either from the
 * atlas by prefix or from explicit names, and explicitFrames_ keeps RebuildSpriteList from
 * overwriting the latter. OnFrame passes the chosen clock's delta to Advance, which saves up time,
 * moves index_ by whole frames and shows the result through ShowFrame.
 */
#include "Stage/ui/SpriteFrameAnimation.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"

#include <algorithm>
#include <cmath>

namespace stage {

void SpriteFrameAnimation::ReadSettings(const SettingsReader& s) {
    framesPerSecond = s.GetInt("framesPerSecond", framesPerSecond);
    prefix_ = s.GetString("prefix", prefix_);
    if (s.Has("frames")) {
        frames_ = s.GetStrings("frames");
        explicitFrames_ = true;
    }
    loop = s.GetBool("loop", loop);
    snap = s.GetBool("snap", snap);
    ignoreTimeScale = s.GetBool("ignoreTimeScale", ignoreTimeScale);
}

ImageSprite* SpriteFrameAnimation::Sprite() const {
    SceneNode* n = Node();
    return n ? n->GetComponent<ImageSprite>() : nullptr;
}

void SpriteFrameAnimation::SetPrefix(std::string p) {
    prefix_ = std::move(p);
    // Cleared first, because RebuildSpriteList returns at once while explicit frames are set.
    explicitFrames_ = false;
    RebuildSpriteList();
}

void SpriteFrameAnimation::SetFrames(std::vector<std::string> frames) {
    frames_ = std::move(frames);
    explicitFrames_ = true;
    index_ = 0;
}

void SpriteFrameAnimation::RebuildSpriteList() {
    if (explicitFrames_) return;
    frames_.clear();
    if (ImageSprite* sp = Sprite()) {
        if (auto atlas = sp->Atlas()) {
            for (const auto& name : atlas->SpriteNames()) {
                if (name.compare(0, prefix_.size(), prefix_) == 0) frames_.push_back(name);
            }
        }
    }
    // The order is by characters, so "run10" comes before "run2" unless numbers are zero-padded.
    std::sort(frames_.begin(), frames_.end());
    // Keeps the index inside a shorter list: 7 becomes 3 when four frames remain, and 0 when none
    // do.
    index_ = std::min<int>(index_, std::max<int>(0, static_cast<int>(frames_.size()) - 1));
}

void SpriteFrameAnimation::OnStart() {
    RebuildSpriteList();
    ShowFrame();
}

void SpriteFrameAnimation::ResetToBeginning() {
    playing_ = true;
    index_ = 0;
    accumulated_ = 0.0f;
    ShowFrame();
}

void SpriteFrameAnimation::ShowFrame() {
    ImageSprite* sp = Sprite();
    if (!sp || frames_.empty()) return;
    sp->SetSpriteName(frames_[static_cast<std::size_t>(index_)]);
    if (snap) sp->MakePixelPerfect();
}

void SpriteFrameAnimation::OnFrame() {
    World* w = GetWorld();
    if (!w) return;
    Advance(ignoreTimeScale ? w->Clock().UnscaledDeltaTime() : w->Clock().DeltaTime());
}

void SpriteFrameAnimation::Advance(float seconds) {
    if (!playing_ || frames_.size() < 2 || framesPerSecond <= 0 || !std::isfinite(seconds) || seconds <= 0.0f) return;
    accumulated_ += seconds;
    const double rate = 1.0 / static_cast<double>(framesPerSecond);
    // A frame due within a microsecond belongs to this step (sums of frame
    // deltas and of frame rates round differently).
    const double due = std::floor((static_cast<double>(accumulated_) + 1e-6) / rate);
    if (due < 1.0) return;
    // At 30 frames a second, 0.11 s gives 3 frames and leaves about 0.01 s for the next step. The
    // allowance above can push the remainder just below zero, hence the max.
    accumulated_ = static_cast<float>(std::max(0.0, static_cast<double>(accumulated_) - due * rate));
    const double count = static_cast<double>(frames_.size());
    const double next = static_cast<double>(index_) + due;
    if (next < count) {
        index_ = static_cast<int>(next);
    } else if (loop) {
        // With 5 frames, index 4 plus 3 due is 7, which wraps to 2.
        index_ = static_cast<int>(std::fmod(next, count));
    } else {
        index_ = static_cast<int>(frames_.size()) - 1;
        // Stopped before the callbacks, so a listener can restart with ResetToBeginning.
        playing_ = false;
        ShowFrame();
        onFinished.Invoke();
        return;
    }
    ShowFrame();
}

}  // namespace stage
