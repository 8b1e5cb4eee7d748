#pragma once
// The one pattern of the game's own cut-scene tracks: a track class that
// makes its clips and its mixer, and a clip class with a template
// behaviour whose fields the clip's settings fill; each playable is a copy
// of the template with the clip's exposed references resolved through the
// player. A behaviour class provides
//   void ReadSettings(const stage::SettingsReader&)   the clip's values
//   void Resolve(stage::SequencePlayer&, const stage::SequenceClip&)
// and the hooks of stage::SequenceBehaviour.
//
//   using DialogTrack = GameTrack<DialogControlBehaviour, DialogControlMixerBehaviour>;

#include <memory>
#include <string_view>

#include "Stage/timeline/SequenceBehaviour.h"
#include "Stage/timeline/SequenceClip.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/SequenceTrack.h"

template <class Behaviour, int Caps = stage::SequenceClip::kCapsNone>
class GameTrackClip : public stage::SequenceClip {
public:
    Behaviour templateBehaviour;

    int ClipCaps() const override { return Caps; }
    void ReadSettings(const stage::SettingsReader& settings) override { templateBehaviour.ReadSettings(settings); }
    std::shared_ptr<stage::SequenceBehaviour> CreatePlayable(stage::SequencePlayer& player,
                                                             stage::SceneNode* /*owner*/) override {
        auto behaviour = std::make_shared<Behaviour>(templateBehaviour);
        behaviour->Resolve(player, *this);
        return behaviour;
    }
};

template <class Clip, class Mixer>
class GameTrack : public stage::SequenceTrack {
public:
    std::shared_ptr<stage::SequenceClip> CreateClip() override { return std::make_shared<Clip>(); }
    std::shared_ptr<stage::SequenceBehaviour> CreateTrackMixer(stage::SequencePlayer& /*player*/,
                                                               stage::SceneNode* /*owner*/,
                                                               int /*inputCount*/) override {
        return std::make_shared<Mixer>();
    }
};

// A mixer that only reads its inputs.
class ReadingMixerBehaviour : public stage::SequenceBehaviour {};

// The inputs of a mixer whose weight is above one half, as their behaviour class.
template <class Behaviour, class Visit>
void ForEachWeightyInput(const stage::SequenceBehaviour& mixer, Visit&& visit) {
    for (std::size_t i = 0; i < mixer.InputCount(); ++i) {
        if (!(mixer.InputWeight(i) > 0.5f)) continue;
        if (auto* b = dynamic_cast<Behaviour*>(mixer.Input(i))) visit(*b);
    }
}

// An exposed reference of the clip resolved through the player; null when
// the clip has none.
inline stage::SceneNode* ResolveReference(stage::SequencePlayer& player, const stage::SequenceClip& clip,
                                          std::string_view field) {
    const stage::ExposedReference* ref = clip.Reference(field);
    return ref ? player.Resolve(*ref) : nullptr;
}
