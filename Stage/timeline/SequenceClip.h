#pragma once
// One clip of a track: its span, blend times and display name, its exposed
// references (field -> exposed name and the node path used when the player
// has no value of that name), and the settings of its behaviour template.
// A clip class of a track kind derives from it: ReadSettings fills its
// template, ClipCaps says whether it blends, CreatePlayable makes its
// behaviour (resolving exposed references through the player).

#include "Stage/timeline/SequenceBehaviour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class SettingsReader;

struct ExposedReference {
    std::string name;
    std::string defaultPath;
};

class SequenceClip {
public:
    static constexpr int kCapsNone = 0;
    static constexpr int kCapsBlending = 16;

    virtual ~SequenceClip() = default;

    double start = 0.0;
    double duration = 0.0;
    double easeIn = 0.0;
    double easeOut = 0.0;
    std::string displayName;
    std::map<std::string, ExposedReference, std::less<>> references;

    double End() const { return start + duration; }
    // The reference of a field; null when the clip has none.
    const ExposedReference* Reference(std::string_view field) const;
    // The weight at a sequence time: 0 outside [start, end); inside, 1, or
    // with blending the linear ease-in and ease-out ramps.
    float WeightAt(double time) const;

    virtual int ClipCaps() const { return kCapsNone; }
    virtual void ReadSettings(const SettingsReader& /*settings*/) {}
    // A plain behaviour unless the clip class makes its own.
    virtual std::shared_ptr<SequenceBehaviour> CreatePlayable(SequencePlayer& player, SceneNode* owner);
};

}  // namespace stage
