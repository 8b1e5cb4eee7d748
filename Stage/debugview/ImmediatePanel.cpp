/*
 * Records the controls that hooks draw in a pass and answers their buttons from presses made
 * beforehand. Press fills pressed_, RunPass moves it to active_, and each button takes its label
 * from there. The record stays readable until the next pass that runs.
 */
#include "Stage/debugview/ImmediatePanel.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
ImmediatePanel& PanelInstance() {
    static ImmediatePanel instance;
    return instance;
}
}  // namespace

ImmediatePanel& ImmediatePanel::GetInstance() { return PanelInstance(); }

// Assigns over the static object, so references to the panel stay valid while its hooks, presses
// and switch are reset.
void ImmediatePanel::ResetInstance() { PanelInstance() = ImmediatePanel(); }

void ImmediatePanel::RunPass() {
    if (!on_) {
        pressed_.clear();
        return;
    }
    controls_.clear();
    colour_ = Colour::White();
    // A press made by a hook during the pass lands in pressed_ and so waits for the next pass.
    active_.swap(pressed_);
    pressed_.clear();
    inPass_ = true;
    hooks_.Run(*this, "ImmediatePanel");
    inPass_ = false;
    // Labels still here were taken by no button of this pass; they are dropped, not carried over.
    for (const std::string& label : active_) spdlog::warn("ImmediatePanel: no button \"{}\" to press", label);
    active_.clear();
    ++passes_;
}

GuiControl& ImmediatePanel::Record(GuiControlKind kind, std::string text) {
    // The reference holds only until the next control is recorded, as the vector may then move its
    // elements.
    GuiControl& c = controls_.emplace_back();
    c.kind = kind;
    c.text = std::move(text);
    c.colour = colour_;
    return c;
}

// Erasing makes a press count once: with two "OK" buttons in a pass, the first gets true and the
// second false. Outside a pass the answer is false and the press stays.
bool ImmediatePanel::TakePress(const std::string& label) { return inPass_ && active_.erase(label) != 0; }

void ImmediatePanel::BeginGroup(const Rect& rect) {
    GuiControl& c = Record(GuiControlKind::BeginGroup);
    c.rect = rect;
    c.placed = true;
}

void ImmediatePanel::EndGroup() { Record(GuiControlKind::EndGroup); }
void ImmediatePanel::BeginVertical() { Record(GuiControlKind::BeginVertical); }
void ImmediatePanel::EndVertical() { Record(GuiControlKind::EndVertical); }
void ImmediatePanel::BeginHorizontal() { Record(GuiControlKind::BeginHorizontal); }
void ImmediatePanel::EndHorizontal() { Record(GuiControlKind::EndHorizontal); }

bool ImmediatePanel::Button(const std::string& label, const GuiStyle& style) {
    GuiControl& c = Record(GuiControlKind::Button, label);
    c.width = style.width;
    c.fontSize = style.fontSize;
    c.pressed = TakePress(label);
    return c.pressed;
}

bool ImmediatePanel::Button(const Rect& rect, const std::string& label) {
    GuiControl& c = Record(GuiControlKind::Button, label);
    c.rect = rect;
    c.placed = true;
    c.width = rect.width;
    c.pressed = TakePress(label);
    return c.pressed;
}

void ImmediatePanel::Label(const std::string& text, const GuiStyle& style) {
    GuiControl& c = Record(GuiControlKind::Label, text);
    c.width = style.width;
    c.fontSize = style.fontSize;
}

void ImmediatePanel::Space(float pixels) { Record(GuiControlKind::Space).width = pixels; }

const GuiControl* ImmediatePanel::Find(GuiControlKind kind, const std::string& text) const {
    // The pointer returned leads into controls_, so it must not be kept past the next pass.
    for (const GuiControl& c : controls_)
        if (c.kind == kind && c.text == text) return &c;
    return nullptr;
}

}  // namespace stage
