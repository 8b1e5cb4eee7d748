/*
 * Reveals a label's text by keeping the full text and a byte offset into it, and writing the part
 * before the offset back to the label. The first Step takes the label's text; later ones move the
 * offset past each character whose due time has come. Reaching the end, by Step or by Finish,
 * leads to Finished, which runs the callbacks once per run.
 */
#include "Stage/ui/TypewriterText.h"

#include "Stage/core/MethodTable.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextLabel.h"

#include <algorithm>

namespace stage {

namespace {

// Set only while Finished runs the callbacks, so they can ask which writer called them.
TypewriterText* g_current = nullptr;
// Frame times and character times are different sums of the same steps;
// a character due within this much of the frame belongs to the frame.
constexpr double kEpsilon = 1e-6;

// Counts characters, not bytes. A '[' that ReadTag does not accept as a tag counts as an ordinary
// character.
std::size_t CountCodePoints(std::string_view s, bool markup) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (markup && s[i] == '[') {
            if (auto t = Markup::ReadTag(s, i)) {
                i += t->length;
                continue;
            }
        }
        NextCodePoint(s, i);
        ++n;
    }
    return n;
}

}  // namespace

TypewriterText* TypewriterText::Current() { return g_current; }

void TypewriterText::ReadSettings(const SettingsReader& s) {
    charsPerSecond = s.GetInt("charsPerSecond", charsPerSecond);
    delayOnPeriod = std::max(0.0f, s.GetFloat("delayOnPeriod", delayOnPeriod));
    delayOnNewLine = std::max(0.0f, s.GetFloat("delayOnNewLine", delayOnNewLine));
    keepFullDimensions = s.GetBool("keepFullDimensions", keepFullDimensions);
    finishCalls = UiMethodCall::ReadListFor(s, "onFinished", *this);
}

void TypewriterText::VisitReferences(ReferenceVisitor& v) { UiMethodCall::VisitAll(finishCalls, v); }

void TypewriterText::RegisterMethods(MethodTable& t) {
    t.Add("Finish", [this] { Finish(); });
    t.Add("ResetToBeginning", [this] { ResetToBeginning(); });
}

TextLabel* TypewriterText::Label() const {
    SceneNode* n = Node();
    return n ? n->GetComponent<TextLabel>() : nullptr;
}

void TypewriterText::OnEnabled() {
    // Enabling again after a run has started changes nothing, so a finished text is not written
    // out twice.
    if (!started_) active_ = true;
}

void TypewriterText::OnFrame() {
    World* w = GetWorld();
    if (w) Step(w->Clock().UnscaledTimeAsDouble());
}

void TypewriterText::ResetToBeginning() {
    // Only the state is cleared here; the label's text is read again by the next Step.
    started_ = false;
    active_ = true;
    offset_ = 0;
}

std::size_t TypewriterText::ShownCharacters() const {
    const TextLabel* l = Label();
    return CountCodePoints(std::string_view(full_).substr(0, offset_), l ? l->Markup() : true);
}

std::size_t TypewriterText::TotalCharacters() const {
    const TextLabel* l = Label();
    return CountCodePoints(full_, l ? l->Markup() : true);
}

void TypewriterText::Show() {
    if (TextLabel* l = Label()) l->SetText(full_.substr(0, offset_));
}

void TypewriterText::Step(double now) {
    if (!active_) return;
    TextLabel* l = Label();
    if (!l) return;
    const bool markup = l->Markup();
    if (!started_) {
        started_ = true;
        full_ = l->ProcessedText();
        offset_ = 0;
        // Due now, so the first character passes the loop's test in this same step.
        nextChar_ = now;
    }
    // At least one character a second, which keeps the division below away from zero and negative
    // rates.
    const int cps = std::max(1, charsPerSecond);
    auto skipTags = [&] {
        while (markup && offset_ < full_.size() && full_[offset_] == '[') {
            auto t = Markup::ReadTag(full_, offset_);
            if (!t) break;
            offset_ += t->length;
        }
    };
    // At 20 characters a second, a start at 0 shows one character and sets the next due time to
    // 0.05. A step at 0.1 then shows those due at 0.05 and 0.1, three in all.
    while (offset_ < full_.size() && now + kEpsilon >= nextChar_) {
        skipTags();
        if (offset_ >= full_.size()) break;
        const char32_t cp = NextCodePoint(full_, offset_);
        double delay = 1.0 / cps;
        if (cp == '.' || cp == '!' || cp == '?') delay += delayOnPeriod;
        else if (cp == '\n') delay += delayOnNewLine;
        // Added to the due time rather than to now, so late frames do not slow the overall rate.
        nextChar_ += delay;
    }
    // Closing tags right after the last shown character go with it.
    skipTags();
    Show();
    // Empty text gets here on the first step. Show has already run, so the callbacks find the
    // whole text in the label.
    if (offset_ >= full_.size()) Finished();
}

void TypewriterText::Finish() {
    if (!active_) return;
    if (!started_) {
        // Before the first step full_ does not hold the label's text yet, and Show would write the
        // wrong text over it.
        if (TextLabel* l = Label()) full_ = l->ProcessedText();
        started_ = true;
    }
    offset_ = full_.size();
    Show();
    Finished();
}

void TypewriterText::Finished() {
    if (!active_) return;
    // Cleared before the callbacks: one that calls Finish returns at once, and one that calls
    // ResetToBeginning keeps its restart.
    active_ = false;
    // Restored afterwards, so a writer finished from inside another's callback gives Current back
    // to the outer one.
    TypewriterText* saved = g_current;
    g_current = this;
    onFinished.Invoke();
    UiMethodCall::CallAll(finishCalls);
    g_current = saved;
}

}  // namespace stage
