#pragma once
// Writes the text of the label on its node out character by character:
// `charsPerSecond` characters a second on real time, with an extra pause
// after ".", "!" and "?" (delayOnPeriod) and after a line break
// (delayOnNewLine). The first character shows on the first frame; a slow
// frame shows every character that fell due in it. Markup tags appear
// whole with the character after them, so the shown text is always well
// formed. When the last character shows, the finish list runs once.
//
// Settings: charsPerSecond, delayOnPeriod, delayOnNewLine,
// keepFullDimensions, onFinished (calls by name).

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/UiMethodCall.h"

#include <string>
#include <vector>

namespace stage {

class TextLabel;

class TypewriterText : public CopyableComponent<TypewriterText> {
public:
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnEnabled() override;
    void OnFrame() override;

    int charsPerSecond = 20;
    float delayOnPeriod = 0.0f;
    float delayOnNewLine = 0.0f;
    bool keepFullDimensions = false;

    // Still writing (false once everything is shown).
    bool IsActive() const { return active_; }
    // Shows the whole text now and runs the finish list.
    void Finish();
    // Takes the label's text again and starts over.
    void ResetToBeginning();
    // Characters (code points) shown so far, and in all.
    std::size_t ShownCharacters() const;
    std::size_t TotalCharacters() const;
    const std::string& FullText() const { return full_; }

    // One step at the given real time (what a frame does).
    void Step(double now);

    EventList<> onFinished;
    std::vector<UiMethodCall> finishCalls;

    static TypewriterText* Current();

protected:
    void RegisterMethods(MethodTable& t) override;

private:
    TextLabel* Label() const;
    void Show();
    void Finished();

    std::string full_;
    std::size_t offset_ = 0;  // bytes of full_ shown
    double nextChar_ = 0.0;
    bool started_ = false;
    bool active_ = true;
};

}  // namespace stage
