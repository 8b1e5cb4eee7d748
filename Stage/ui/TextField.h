#pragma once
// An editable text field shown through a label. Selecting its node (a press
// on it, or PointerRouter::SetSelected) gives it the keyboard focus: typed
// text is inserted at the caret (replacing a selected span), the editing
// keys move the caret or delete, and return submits. The label shows the
// value (as '*' per character with password input), or the default text in
// the default colour while the value is empty and the field has no focus.
//
// Lengths and the caret count UTF-16 code units, as the runtime counts text
// lengths; a character is never cut in half. The character limit (0: none)
// and the validation apply to everything that enters the value.
//
// Settings: label (node path; default the label on this node or below),
// value, defaultText (default: the label's text at start), defaultColour,
// activeColour, characterLimit, inputType ("standard", "autoCorrect",
// "password"), validation ("none", "integer", "float", "alphanumeric",
// "username", "name"), onReturnKey ("default", "submit", "newLine"),
// hideInput, selectOnTab (node path), onSubmit and onChange (calls by name).

#include "Stage/math/Colour.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/UiMethodCall.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class TextLabel;
class Texture;

class TextField : public CopyableComponent<TextField>, public PointerListener {
public:
    enum class InputType { Standard, AutoCorrect, Password };
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };
    enum class ReturnKey { Default, Submit, NewLine };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    TextLabel* Label() const;
    void SetLabel(TextLabel* label);

    const std::string& Value() const { return value_; }
    // Validated and cut to the character limit; onChange fires when the value
    // changes.
    void SetValue(std::string value);
    const std::string& DefaultText() const { return defaultText_; }
    void SetDefaultText(std::string t);
    Colour defaultColour{0.7f, 0.7f, 0.7f, 1.0f};
    Colour activeColour = Colour::White();
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    InputType GetInputType() const { return inputType_; }
    void SetInputType(InputType t);
    Validation GetValidation() const { return validation_; }
    void SetValidation(Validation v) { validation_ = v; }
    ReturnKey onReturnKey = ReturnKey::Default;
    bool hideInput = false;
    NodeRef selectOnTab;

    bool IsSelected() const { return selected_; }
    // Focus through the router, so the old selection hears its deselect.
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }

    // Caret and selected span, in UTF-16 units of the value.
    std::size_t CaretPosition() const;
    void SetCaretPosition(std::size_t utf16);
    std::size_t SelectionStart() const;
    std::size_t SelectionEnd() const;
    void SetSelection(std::size_t startUtf16, std::size_t endUtf16);
    bool HasSelection() const { return selStart_ != caret_; }
    std::string SelectedText() const;

    // Inserts at the caret, replacing the selected span; characters that the
    // validation refuses or that pass the limit are left out.
    void Insert(const std::string& text);
    void Submit();
    // What the label shows now.
    std::string DisplayText() const;
    // The 1 x 1 white texture the caret and the highlight draw with, made
    // with the caret; null before that and after the clean-up.
    const std::shared_ptr<Texture>& BlankTexture() const { return blankTexture_; }

    // The field whose callbacks are running.
    static TextField* Current();
    // The field that has the keyboard focus.
    static TextField* Focused();

    EventList<> onSubmit;
    EventList<> onChange;
    std::vector<UiMethodCall> submitCalls;
    std::vector<UiMethodCall> changeCalls;

    void OnSelect(bool selected) override;
    void OnInput(const std::string& text) override;
    void OnKey(KeyCode key) override;

protected:
    void RegisterMethods(MethodTable& t) override;
    // Runs when the field loses the focus or goes away: hides the caret and
    // the highlight and destroys the blank texture. Derived fields may
    // destroy the caret and the highlight as well.
    virtual void Cleanup();
    SceneNode* CaretNode() const { return caretNode_.Get(); }
    SceneNode* HighlightNode() const { return highlightNode_.Get(); }
    void ForgetCaretAndHighlight();
    void DestroyBlankTexture() { blankTexture_.reset(); }

private:
    bool Accepts(char32_t cp, const std::string& before) const;
    std::string Validate(const std::string& text) const;
    void UpdateLabel();
    void ShowCaret();
    void Changed();
    std::size_t ToUtf16(std::size_t byte) const;
    std::size_t ToByte(std::size_t utf16) const;

    ComponentRef<TextLabel> label_;
    std::string value_;
    std::string defaultText_;
    bool defaultTaken_ = false;
    int characterLimit_ = 0;
    InputType inputType_ = InputType::Standard;
    Validation validation_ = Validation::None;
    bool selected_ = false;
    std::size_t caret_ = 0;     // bytes
    std::size_t selStart_ = 0;  // bytes
    NodeRef caretNode_;
    NodeRef highlightNode_;
    std::shared_ptr<Texture> blankTexture_;
};

}  // namespace stage
