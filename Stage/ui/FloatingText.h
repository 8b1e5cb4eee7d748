#pragma once
// Floating texts over a point (damage numbers, short notes): each Add makes
// a child label that stays `stayDuration` seconds, then rises along the
// offset curve and fades along the alpha curve, and pops in along the scale
// curve from the moment it was added. Newer entries sit lowest; older ones
// are pushed up so entries never overlap. An entry is removed (its node
// destroyed) once both the offset and the alpha curve have ended. With no
// entry left the component rests out of the frame pass (its clock starts
// again at the next Add).
//
// Settings: font, fontSize, ignoreTimeScale, offsetCurve, alphaCurve,
// scaleCurve ([[t, v], ...]).

#include "Stage/math/Colour.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/NodeComponent.h"

#include <string>
#include <vector>

namespace stage {

class FloatingText : public CopyableComponent<FloatingText> {
public:
    FloatingText();
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    std::string font;
    int fontSize = 20;
    bool ignoreTimeScale = true;
    KeyedCurve offsetCurve;
    KeyedCurve alphaCurve;
    KeyedCurve scaleCurve;

    // Adds an entry; false (logged) when the component is not in a world.
    bool Add(const std::string& text, const Colour& colour, float stayDuration);
    // Numbers read with their sign ("+12", "-5", "0").
    bool Add(int number, const Colour& colour, float stayDuration);
    bool IsVisible() const { return !entries_.empty(); }
    std::size_t EntryCount() const { return entries_.size(); }
    // Newest first.
    SceneNode* EntryNode(std::size_t index) const;
    void Clear();

    // One step of the given seconds.
    void Advance(float seconds);

private:
    struct Entry {
        NodeRef node;
        float time = 0.0f;
        float stay = 0.0f;
    };
    float EndTime() const;

    std::vector<Entry> entries_;  // newest first
    float elapsed_ = 0.0f;
    int counter_ = 0;
};

}  // namespace stage
