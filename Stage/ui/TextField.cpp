/*
 * Holds editable text, applies validation rules and a length limit to it, and shows it through a
 * label. Typed text and keys arrive through OnInput and OnKey and edit value_ by way of Insert,
 * while SetValue replaces it whole; both refresh the label before running the change callbacks.
 * caret_ and selStart_ are byte offsets into the UTF-8 value, and the public caret and selection
 * calls convert to and from UTF-16 units. Fields share the focus through g_focused, and OnSelect
 * makes the previous holder let go before a new one takes it.
 */
#include "Stage/ui/TextField.h"

#include "Stage/core/MethodTable.h"
#include "Stage/render/PixelImage.h"
#include "Stage/runtime/Utf8.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiSettings.h"

#include <algorithm>

namespace stage {

namespace {

// The field whose submit or change callbacks are running, null outside them.
TextField* g_current = nullptr;
ComponentRef<TextField> g_focused;

// Lengths and limits count UTF-16 units, so a character above 0xFFFF, such as U+1F600, takes 2.
std::size_t CodeUnits(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the first byte of the previous character,
// so a deletion doesn't cut one in half. With "a" followed by a two-byte character, position 3
// goes to 1.
std::size_t PrevBoundary(const std::string& s, std::size_t pos) {
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

std::size_t NextBoundary(const std::string& s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    std::size_t p = pos;
    NextCodePoint(s, p);
    return p;
}

}  // namespace

TextField* TextField::Current() { return g_current; }
TextField* TextField::Focused() { return g_focused.Get(); }

void TextField::ReadSettings(const SettingsReader& s) {
    if (s.Has("label")) label_ = s.GetComponentRef<TextLabel>("label");
    value_ = ToValidUtf8(s.GetString("value", value_));
    if (s.Has("defaultText")) {
        defaultText_ = s.GetString("defaultText");
        defaultTaken_ = true;
    }
    defaultColour = s.GetColour("defaultColour", defaultColour);
    activeColour = s.GetColour("activeColour", activeColour);
    characterLimit_ = std::max(0, s.GetInt("characterLimit", characterLimit_));
    inputType_ = uisettings::Choice(s, "inputType", inputType_,
                                    {{"standard", InputType::Standard},
                                     {"autoCorrect", InputType::AutoCorrect},
                                     {"password", InputType::Password}});
    validation_ = uisettings::Choice(s, "validation", validation_,
                                     {{"none", Validation::None},
                                      {"integer", Validation::Integer},
                                      {"float", Validation::Float},
                                      {"alphanumeric", Validation::Alphanumeric},
                                      {"username", Validation::Username},
                                      {"name", Validation::Name}});
    onReturnKey = uisettings::Choice(s, "onReturnKey", onReturnKey,
                                     {{"default", ReturnKey::Default},
                                      {"submit", ReturnKey::Submit},
                                      {"newLine", ReturnKey::NewLine}});
    hideInput = s.GetBool("hideInput", hideInput);
    if (s.Has("selectOnTab")) selectOnTab = s.GetNodeRef("selectOnTab");
    submitCalls = UiMethodCall::ReadListFor(s, "onSubmit", *this);
    changeCalls = UiMethodCall::ReadListFor(s, "onChange", *this);
    // Validated only now, because the limit, rules and return key read above decide what may stay.
    // No change callbacks run here.
    value_ = Validate(value_);
    caret_ = selStart_ = value_.size();
}

void TextField::VisitReferences(ReferenceVisitor& v) {
    v.Visit(label_);
    v.Visit(selectOnTab);
    v.Visit(caretNode_);
    v.Visit(highlightNode_);
    UiMethodCall::VisitAll(submitCalls, v);
    UiMethodCall::VisitAll(changeCalls, v);
}

void TextField::RegisterMethods(MethodTable& t) {
    t.Add("Submit", [this] { Submit(); });
    t.Add("RemoveFocus", [this] { RemoveFocus(); });
    t.Add("SetValue", [this](const std::string& v) { SetValue(v); });
}

TextLabel* TextField::Label() const {
    if (TextLabel* l = label_.Get()) return l;
    SceneNode* n = Node();
    return n ? n->GetComponentInChildren<TextLabel>(true) : nullptr;
}

void TextField::SetLabel(TextLabel* label) {
    label_ = ComponentRef<TextLabel>(label);
    UpdateLabel();
}

void TextField::OnStart() { UpdateLabel(); }

void TextField::OnDisabled() {
    if (selected_) {
        selected_ = false;
        Cleanup();
        if (g_focused.Get() == this) g_focused.Reset();
    }
}

void TextField::OnDestroyed() {
    if (g_focused.Get() == this) g_focused.Reset();
}

void TextField::SetDefaultText(std::string t) {
    defaultText_ = std::move(t);
    defaultTaken_ = true;
    UpdateLabel();
}

void TextField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Runs the value through Validate again, so a lower limit cuts it and reports the change.
    SetValue(value_);
}

void TextField::SetInputType(InputType t) {
    inputType_ = t;
    UpdateLabel();
}

// Judges one character by the text to its left. As Float, "1.2.3" becomes "1.23" because the
// second point is refused; as Integer, a minus passes only with nothing before it. Line breaks
// need both the NewLine return key and no validation; other ASCII control characters are refused
// whatever the rule.
bool TextField::Accepts(char32_t cp, const std::string& before) const {
    if (cp == '\n' || cp == '\r') return onReturnKey == ReturnKey::NewLine && validation_ == Validation::None;
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (validation_) {
        case Validation::None: return true;
        case Validation::Integer:
            if (IsDigit(cp)) return true;
            return cp == '-' && before.empty();
        case Validation::Float:
            if (IsDigit(cp)) return true;
            if (cp == '-') return before.empty();
            return cp == '.' && before.find('.') == std::string::npos;
        case Validation::Alphanumeric: return IsAsciiLetter(cp) || IsDigit(cp);
        case Validation::Username: return IsAsciiLetter(cp) || IsDigit(cp) || cp == '_';
        case Validation::Name:
            if (cp == ' ') return !before.empty() && before.back() != ' ';
            if (cp == '\'') return !before.empty() && before.back() != '\'';
            return IsAsciiLetter(cp) || cp > 0x7F;
    }
    return true;
}

// Filters text one character at a time, passing Accepts the output so far, so that refused
// characters don't affect the ones after them.
std::string TextField::Validate(const std::string& text) const {
    std::string out;
    std::size_t units = 0;
    const std::string valid = ToValidUtf8(text);
    for (std::size_t i = 0; i < valid.size();) {
        const std::size_t s = i;
        char32_t cp = NextCodePoint(valid, i);
        if (!Accepts(cp, out)) continue;
        // Stops rather than skips, so a shorter character further on can't slip in. With limit 3,
        // "ab" plus a two-unit character plus "c" gives "ab", not "abc".
        if (characterLimit_ > 0 && units + CodeUnits(cp) > static_cast<std::size_t>(characterLimit_)) break;
        if (validation_ == Validation::Username && cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        if (validation_ == Validation::Name && IsAsciiLetter(cp)) {
            // Each word gets one capital, so "mARY ann" becomes "Mary Ann". Only a space starts a
            // new word, so "o'neil" becomes "O'neil".
            const bool wordStart = out.empty() || out.back() == ' ';
            if (wordStart && cp >= 'a' && cp <= 'z') cp -= 'a' - 'A';
            if (!wordStart && cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else {
            out.append(valid, s, i - s);
        }
        units += CodeUnits(cp);
    }
    return out;
}

void TextField::SetValue(std::string value) {
    std::string v = Validate(value);
    // Compared before value_ is overwritten, so setting the same text again moves the caret but
    // runs no callbacks.
    const bool changed = v != value_;
    value_ = std::move(v);
    caret_ = selStart_ = value_.size();
    UpdateLabel();
    if (changed) Changed();
}

// Replaces the selection with the accepted part of text and leaves the caret after it. With limit
// 5, value "hello" and "ell" selected, inserting "abcd" starts from "ho" with room for three,
// which gives "habco" and caret 4.
void TextField::Insert(const std::string& text) {
    std::string v = value_;
    std::size_t a = std::min(caret_, selStart_);
    std::size_t b = std::max(caret_, selStart_);
    a = std::min(a, v.size());
    b = std::min(b, v.size());
    v.erase(a, b - a);
    std::size_t units = Utf16Length(v);
    std::size_t at = a;
    const std::string valid = ToValidUtf8(text);
    for (std::size_t i = 0; i < valid.size();) {
        const std::size_t s = i;
        const char32_t cp = NextCodePoint(valid, i);
        const std::string before = v.substr(0, at);
        if (!Accepts(cp, before)) continue;
        if (characterLimit_ > 0 && units + CodeUnits(cp) > static_cast<std::size_t>(characterLimit_)) break;
        std::string chunk = valid.substr(s, i - s);
        // Username and name rules also fix letter case.
        const std::string fixed = Validate(before + chunk);
        // The case rules need the text before the chunk: "A" typed after "Ann" becomes "a". They
        // keep the byte length, so what follows before is the fixed chunk.
        if (fixed.size() > before.size()) chunk = fixed.substr(before.size());
        v.insert(at, chunk);
        at += chunk.size();
        units += CodeUnits(cp);
    }
    const bool changed = v != value_;
    value_ = std::move(v);
    caret_ = selStart_ = at;
    UpdateLabel();
    if (changed) Changed();
}

void TextField::Changed() {
    // Saved and restored, so when a callback changes another field, Current() names this one again
    // afterwards.
    TextField* saved = g_current;
    g_current = this;
    onChange.Invoke();
    UiMethodCall::CallAll(changeCalls);
    g_current = saved;
}

void TextField::Submit() {
    TextField* saved = g_current;
    g_current = this;
    onSubmit.Invoke();
    UiMethodCall::CallAll(submitCalls);
    g_current = saved;
}

std::size_t TextField::ToUtf16(std::size_t byte) const {
    return Utf16Length(std::string_view(value_).substr(0, std::min(byte, value_.size())));
}

// An offset inside a surrogate pair rounds down to the start of that character, and one past the
// end gives the value's size.
std::size_t TextField::ToByte(std::size_t utf16) const {
    std::size_t units = 0;
    for (std::size_t i = 0; i < value_.size();) {
        const std::size_t s = i;
        const char32_t cp = NextCodePoint(value_, i);
        if (units + CodeUnits(cp) > utf16) return s;
        units += CodeUnits(cp);
    }
    return value_.size();
}

std::size_t TextField::CaretPosition() const { return ToUtf16(caret_); }
void TextField::SetCaretPosition(std::size_t utf16) {
    caret_ = selStart_ = ToByte(utf16);
    ShowCaret();
}
std::size_t TextField::SelectionStart() const { return ToUtf16(std::min(caret_, selStart_)); }
std::size_t TextField::SelectionEnd() const { return ToUtf16(std::max(caret_, selStart_)); }
void TextField::SetSelection(std::size_t startUtf16, std::size_t endUtf16) {
    selStart_ = ToByte(startUtf16);
    caret_ = ToByte(endUtf16);
    ShowCaret();
}

std::string TextField::SelectedText() const {
    const std::size_t a = std::min(caret_, selStart_);
    const std::size_t b = std::max(caret_, selStart_);
    return value_.substr(a, b - a);
}

std::string TextField::DisplayText() const {
    // The default text comes before the password check, so it shows as written, not as stars.
    if (value_.empty() && !selected_) return defaultText_;
    if (inputType_ == InputType::Password) {
        std::string stars;
        for (std::size_t i = 0; i < value_.size();) {
            // One star for each character, not each byte, which ShowCaret relies on.
            NextCodePoint(value_, i);
            stars.push_back('*');
        }
        return stars;
    }
    return value_;
}

void TextField::UpdateLabel() {
    TextLabel* l = Label();
    if (!l) return;
    // Taken once, before SetText overwrites it: without a configured default, the label's own text
    // becomes the default.
    if (!defaultTaken_) {
        defaultText_ = l->Text();
        defaultTaken_ = true;
    }
    l->SetText(DisplayText());
    l->SetColour(value_.empty() && !selected_ ? defaultColour : activeColour);
    if (selected_) ShowCaret();
}

void TextField::ShowCaret() {
    if (!selected_) return;
    TextLabel* l = Label();
    World* w = GetWorld();
    if (!l || !w || !l->Node()) return;
    // Both nodes are made on first use under the label's node and then reused; Cleanup only hides
    // them.
    if (!caretNode_) caretNode_ = NodeRef(w->CreateNode("Caret", l->Node()));
    if (!highlightNode_) highlightNode_ = NodeRef(w->CreateNode("Highlight", l->Node()));
    if (!blankTexture_) {
        auto blank = std::make_shared<PixelImage>(1, 1, PixelFormat::RGBA32, false, "Blank");
        blank->SetPixel(0, 0, Colour::White());
        blankTexture_ = std::move(blank);
    }
    if (SceneNode* c = caretNode_.Get()) {
        c->SetActive(true);
        // Over the caret's place on a single line of the shown text.
        const std::string shown = DisplayText();
        std::size_t upto = caret_;
        if (inputType_ == InputType::Password) {
            // The stars are one byte each, so the caret's byte offset has to become a count of
            // characters: 3 bytes holding "a" and a two-byte character make 2 stars.
            upto = 0;
            for (std::size_t i = 0; i < caret_ && i < value_.size(); ++upto) NextCodePoint(value_, i);
        }
        const float x = l->Measure().LineWidth(std::string_view(shown).substr(0, std::min(upto, shown.size())));
        const Rect r = l->LocalRect();
        c->GetPlacement().SetLocalPosition({r.xMin() + x, 0.0f, 0.0f});
    }
    if (SceneNode* h = highlightNode_.Get()) h->SetActive(HasSelection());
}

void TextField::Cleanup() {
    if (SceneNode* c = caretNode_.Get()) c->SetActive(false);
    if (SceneNode* h = highlightNode_.Get()) h->SetActive(false);
    DestroyBlankTexture();
}

// Drops the references without touching the nodes, so the next ShowCaret on a selected field
// creates new ones.
void TextField::ForgetCaretAndHighlight() {
    caretNode_.Reset();
    highlightNode_.Reset();
}

void TextField::SetSelected(bool selected) {
    if (selected == selected_) return;
    SceneNode* n = Node();
    // On release the router is cleared only if it still points here; when another node has taken
    // over, clearing would undo that choice.
    if (PointerRouter* r = PointerRouter::ForWorld(GetWorld()); r && n) {
        if (selected) r->SetSelected(n);
        else if (r->Selected() == n) r->SetSelected(nullptr);
    }
    // Without a router (or when the router did not reach us) the field still
    // takes or drops the focus itself.
    if (selected_ != selected) OnSelect(selected);
}

void TextField::OnSelect(bool selected) {
    if (selected == selected_) return;
    // Changed before anything else, so a call that comes back here meanwhile returns at the first
    // test.
    selected_ = selected;
    if (selected) {
        // The old field has to be read and released before g_focused is overwritten, or it could
        // stay selected.
        if (TextField* old = g_focused.Get(); old && old != this) old->SetSelected(false);
        g_focused = ComponentRef<TextField>(this);
        caret_ = selStart_ = value_.size();
    } else {
        if (g_focused.Get() == this) g_focused.Reset();
        Cleanup();
    }
    UpdateLabel();
}

void TextField::OnInput(const std::string& text) {
    if (selected_) Insert(text);
}

void TextField::OnKey(KeyCode key) {
    if (!selected_) return;
    switch (key) {
        case KeyCode::Backspace:
        case KeyCode::Delete: {
            if (!HasSelection()) {
                // With nothing selected, the neighbouring character is selected and then erased by
                // Insert with empty text. Backspace at the start and Delete at the end leave the
                // selection empty, so nothing happens.
                if (key == KeyCode::Backspace) selStart_ = PrevBoundary(value_, caret_);
                else selStart_ = NextBoundary(value_, caret_);
            }
            if (HasSelection()) Insert("");
            break;
        }
        case KeyCode::LeftArrow: caret_ = selStart_ = PrevBoundary(value_, caret_); ShowCaret(); break;
        case KeyCode::RightArrow: caret_ = selStart_ = NextBoundary(value_, caret_); ShowCaret(); break;
        case KeyCode::Home: caret_ = selStart_ = 0; ShowCaret(); break;
        case KeyCode::End: caret_ = selStart_ = value_.size(); ShowCaret(); break;
        case KeyCode::Return:
            // Accepts still has the last word on the newline and refuses it unless validation is
            // None.
            if (onReturnKey == ReturnKey::NewLine) Insert("\n");
            else Submit();
            break;
        case KeyCode::Tab:
            if (SceneNode* next = selectOnTab.Get()) {
                if (TextField* f = next->GetComponent<TextField>()) f->SetSelected(true);
            }
            break;
        case KeyCode::Escape: RemoveFocus(); break;
        default: break;
    }
}

}  // namespace stage
