#pragma once
// Named animation clips of a widget tree: each clip has a length, a wrap
// mode and tracks that drive a property of a node below (alpha, position,
// scale) along a keyed curve. The component keeps a playback state per clip
// (time, speed, playing) and, while enabled, advances the playing ones each
// frame (on real time with ignoreTimeScale, the default for screens) and
// applies their tracks. Nothing is drawn; the nodes' values change.
//
// Settings: clips: [ { "name": "Open", "length": 0.5, "wrap": "once",
//   "tracks": [ { "path": "Panel", "property": "alpha",
//                 "keys": [[0, 0], [0.5, 1]] } ] } ],
// clip (the default clip; else the first), playAutomatically,
// ignoreTimeScale. Properties: alpha, position.x, position.y, position.z,
// scale (all three axes), scale.x, scale.y, scale.z.

#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/NodeComponent.h"

#include <string>
#include <string_view>
#include <vector>

namespace stage {

class WidgetAnimation : public CopyableComponent<WidgetAnimation> {
public:
    enum class Wrap { Once, Loop, PingPong, ClampForever };
    enum class Property { Alpha, PositionX, PositionY, PositionZ, Scale, ScaleX, ScaleY, ScaleZ };

    struct Track {
        std::string path;  // below the animation's node; "" is the node
        Property property = Property::Alpha;
        KeyedCurve curve;
    };
    struct Clip {
        std::string name;
        float length = 1.0f;
        Wrap wrap = Wrap::Once;
        std::vector<Track> tracks;
    };

    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;
    void OnFrame() override;

    bool playAutomatically = false;
    bool ignoreTimeScale = true;

    void AddClip(Clip clip);
    const std::vector<Clip>& Clips() const { return clips_; }
    bool HasClip(std::string_view name) const;
    // The default clip's name ("" when there are no clips).
    std::string DefaultClip() const;
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    // 0 for a clip that does not exist.
    float Length(std::string_view name) const;

    // Starts the clip ("" is the default clip) at its current time and
    // speed; a clip that stands at its end in the playing direction starts
    // over. False (logged) for a clip that does not exist.
    bool Play(std::string_view name = {});
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    float Time(std::string_view name) const;
    void SetTime(std::string_view name, float t);
    float Speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    // Applies the tracks of every clip that is playing (or of one clip) at
    // its time.
    void Sample();
    void Sample(std::string_view name);
    // One step of the given seconds.
    void Advance(float seconds);

private:
    struct State {
        float time = 0.0f;
        float speed = 1.0f;
        bool playing = false;
    };
    int Index(std::string_view name) const;
    void Apply(const Clip& clip, float time);

    std::vector<Clip> clips_;
    std::vector<State> states_;
    std::string defaultClip_;
};

}  // namespace stage
