/*
 * Reveals mText on a label as a growing prefix. OnCreated takes the text and blanks the label;
 * OnFrame then lengthens the prefix, with mOffset as the units shown and mNextChar as the earliest
 * time of the next step. Once mOffset reaches the end, each frame calls EndTypewriterEffect, so an
 * end event registered late is still called.
 */
#include "Tervalo/UI/UITypewriterEffect.h"

#include <algorithm>

#include "Stage/core/FrameClock.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"

namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

bool IsPause(char16_t u) { return u == u'\n' || u == u'!' || u == u'.' || u == u'?'; }

}  // namespace

void UITypewriterEffect::ReadSettings(const stage::SettingsReader& s) {
    charsPerSecond = s.GetInt("charsPerSecond", charsPerSecond);
    if (s.Has("mLabel")) mLabel = s.GetComponentRef<stage::TextLabel>("mLabel");
}

void UITypewriterEffect::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(mLabel); }

void UITypewriterEffect::OnCreated() {
    if (mLabel) return;
    auto* label = Node()->GetComponent<stage::TextLabel>();
    if (label == nullptr) return;
    mLabel = stage::ComponentRef<stage::TextLabel>(label);
    label->SetMarkup(false);
    label->SetSymbolReplacement(false);
    mText = label->ProcessedText();
    label->SetText({});
}

void UITypewriterEffect::OnFrame() {
    const std::u16string text = stage::ToUtf16(mText);
    const auto length = static_cast<std::int32_t>(text.size());
    if (mText.empty() || mOffset >= length) {
        EndTypewriterEffect();
        return;
    }
    // Tested before the clamp below, which would turn -1 into 1. For 5 units mOffset becomes 4,
    // the step makes it 5, and the whole text shows.
    if (charsPerSecond == -1) mOffset = length - 1;
    const float now = stage::FrameClock::GetInstance().UnscaledTime();
    if (now < mNextChar) return;
    charsPerSecond = std::max(1, charsPerSecond);
    float delay = 1.0f / static_cast<float>(charsPerSecond);
    if (IsPause(text[static_cast<std::size_t>(mOffset)])) delay *= 4.0f;
    // Counted from now, not from the missed deadline, so a frame shows one character at most. At
    // 10 a second the wait is 0.1 s, or 0.4 s after a pause mark.
    mNextChar = now + delay;
    ++mOffset;
    // Half a character would show as a replacement mark: take its other half.
    if (mOffset < length && IsHighSurrogate(text[static_cast<std::size_t>(mOffset) - 1])) ++mOffset;
    if (stage::TextLabel* label = mLabel.Get()) {
        label->SetText(stage::FromUtf16(std::u16string_view(text).substr(0, static_cast<std::size_t>(mOffset))));
    }
}

void UITypewriterEffect::EndTypewriterEffect() {
    if (!m_endEvent) return;
    m_endEvent();
    if (stage::TextLabel* label = mLabel.Get()) label->SetText(mText);
    if (stage::World* world = GetWorld()) world->Destroy(this);
}
