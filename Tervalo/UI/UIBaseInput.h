#pragma once
// The game's text input: the toolkit's field with text access for the
// assets' event bindings, the pop-up list hand-over, and a clean-up that
// destroys the caret, the highlight and the blank texture instead of only
// hiding them.
//
// Settings (beyond the field's): correctState, correctStyle (0 to 3).

#include <cstdint>
#include <string>

#include "Stage/ui/TextField.h"

class UIBaseInput : public stage::CopyableComponent<UIBaseInput, stage::TextField> {
public:
    enum class CorrectStyle : std::int32_t { Null = 0, Health = 1, Energy = 2, Time = 3 };

    void ReadSettings(const stage::SettingsReader& s) override;

    void SetText(const std::string& text) { SetValue(text); }
    const std::string& GetText() const { return Value(); }
    void CorrectState() {}
    void CorrectTime() {}
    // At the caret, replacing a selected span.
    void InsertText(const std::string& text) { Insert(text); }
    // While a pop-up list reports its change: its value, localised when the
    // list is marked so; otherwise nothing.
    void SetCurrentSelection();

    bool correctState = false;
    CorrectStyle correctStyle = CorrectStyle::Null;

protected:
    void RegisterMethods(stage::MethodTable& t) override;
    void Cleanup() override;
};
