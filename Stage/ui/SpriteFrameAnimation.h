#pragma once
// Flips the sprite on its node through a list of sprite names: the atlas's
// sprites whose names begin with `prefix`, in name order (or the frames
// given), `framesPerSecond` frames a second. Without loop it stops on the
// last frame and runs its finish list.
//
// Settings: framesPerSecond, prefix, frames (list of names), loop, snap
// (size the sprite to each frame), ignoreTimeScale.

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"

#include <string>
#include <vector>

namespace stage {

class ImageSprite;

class SpriteFrameAnimation : public CopyableComponent<SpriteFrameAnimation> {
public:
    void ReadSettings(const SettingsReader& s) override;
    void OnStart() override;
    void OnFrame() override;

    int framesPerSecond = 30;
    bool loop = true;
    bool snap = true;
    bool ignoreTimeScale = true;

    const std::string& Prefix() const { return prefix_; }
    void SetPrefix(std::string p);
    // Explicit frames replace the prefix's.
    void SetFrames(std::vector<std::string> frames);
    const std::vector<std::string>& Frames() const { return frames_; }
    void RebuildSpriteList();

    bool IsPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void ResetToBeginning();
    int FrameIndex() const { return index_; }

    void Advance(float seconds);

    EventList<> onFinished;

private:
    ImageSprite* Sprite() const;
    void ShowFrame();

    std::string prefix_;
    std::vector<std::string> frames_;
    bool explicitFrames_ = false;
    bool playing_ = true;
    int index_ = 0;
    float accumulated_ = 0.0f;
};

}  // namespace stage
