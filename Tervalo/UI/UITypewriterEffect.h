#pragma once
// Writes its label's text out one character at a time on real time:
// charsPerSecond a second (-1: everything at once), four times as long
// after a line break, "!", "." or "?". Counts are UTF-16 units, but a shown
// prefix never ends inside a surrogate pair. With an end event the effect
// shows the full text and removes itself when done; without one it stays.
//
// Settings: charsPerSecond, mLabel (node path).

#include <cstdint>
#include <functional>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class TextLabel;
}

class UITypewriterEffect : public stage::CopyableComponent<UITypewriterEffect> {
public:
    using TypewriterEnd = std::function<void()>;

    void ReadSettings(const stage::SettingsReader& s) override;
    void VisitReferences(stage::ReferenceVisitor& v) override;
    // Binds the label on its own node when none is bound and takes its text.
    void OnCreated() override;
    void OnFrame() override;

    void RegisterTypewriterEnd(TypewriterEnd endEvent) { m_endEvent = std::move(endEvent); }
    // With an end event: calls it, shows the full text and destroys this
    // component; without one nothing.
    void EndTypewriterEffect();

    TypewriterEnd m_endEvent;
    std::int32_t charsPerSecond = 10;
    stage::ComponentRef<stage::TextLabel> mLabel;
    std::string mText;
    std::int32_t mOffset = 0;
    float mNextChar = 0.0f;
};
