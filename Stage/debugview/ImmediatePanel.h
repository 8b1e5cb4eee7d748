#pragma once
// The recorded immediate-mode panel of developer components. A component
// that draws controls adds a GUI hook; while the panel is switched on, each
// GUI pass (once a frame, DebugViewKinds) forgets the last record and runs
// the hooks, whose calls record the controls in order: groups, vertical and
// horizontal layouts, buttons, labels, spaces, with the colour, font size
// and width each was drawn with. The panel is off by default: the program
// switches it on for developers only.
//
// Nothing is drawn headless. A button is pressed by its label (a test, or
// the debug window on a click): in the next pass the first button of that
// label returns true, once. Rectangles are in screen pixels from the top
// left, as immediate-mode panels lay them out.
#include <set>
#include <string>
#include <vector>

#include "Stage/debugview/DebugHooks.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Rect.h"

namespace stage {

enum class GuiControlKind {
    BeginGroup,
    EndGroup,
    BeginVertical,
    EndVertical,
    BeginHorizontal,
    EndHorizontal,
    Button,
    Label,
    Space,
};

// How a label or button is drawn; width 0 lets the layout choose, font
// size 0 is the panel's default.
struct GuiStyle {
    float width = 0.0f;
    int fontSize = 0;
};

struct GuiControl {
    GuiControlKind kind = GuiControlKind::Label;
    std::string text;
    Rect rect{};         // groups and placed buttons
    bool placed = false;  // rect given (not laid out)
    float width = 0.0f;  // laid-out width, or the space's size
    int fontSize = 0;
    Colour colour = Colour::White();
    bool pressed = false;  // a button that answered true in this pass
};

class ImmediatePanel {
public:
    static ImmediatePanel& GetInstance();
    static void ResetInstance();

    bool IsOn() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    DebugHooks<ImmediatePanel>::Id AddHook(const NodeComponent& owner, DebugHooks<ImmediatePanel>::Hook hook) {
        return hooks_.Add(owner, std::move(hook));
    }
    void RemoveHook(DebugHooks<ImmediatePanel>::Id id) { hooks_.Remove(id); }

    // One GUI pass; nothing while the panel is off (presses then are dropped).
    void RunPass();

    // ---- called by hooks during a pass
    void BeginGroup(const Rect& rect);
    void EndGroup();
    void BeginVertical();
    void EndVertical();
    void BeginHorizontal();
    void EndHorizontal();
    bool Button(const std::string& label, const GuiStyle& style = {});
    bool Button(const Rect& rect, const std::string& label);
    void Label(const std::string& text, const GuiStyle& style = {});
    void Space(float pixels);
    // The colour of the controls that follow, for the rest of the pass.
    void SetColour(const Colour& colour) { colour_ = colour; }
    const Colour& GetColour() const { return colour_; }

    // ---- for tests and the debug window
    void Press(const std::string& label) { pressed_.insert(label); }
    // The controls of the last pass, in drawing order.
    const std::vector<GuiControl>& Controls() const { return controls_; }
    // The first control of that kind and text in the last pass, else null.
    const GuiControl* Find(GuiControlKind kind, const std::string& text) const;
    int PassCount() const { return passes_; }

private:
    GuiControl& Record(GuiControlKind kind, std::string text = {});
    bool TakePress(const std::string& label);

    bool on_ = false;
    bool inPass_ = false;
    int passes_ = 0;
    DebugHooks<ImmediatePanel> hooks_;
    std::vector<GuiControl> controls_;
    std::set<std::string> pressed_;  // waiting for the next pass
    std::set<std::string> active_;   // presses of the running pass
    Colour colour_ = Colour::White();
};

}  // namespace stage
