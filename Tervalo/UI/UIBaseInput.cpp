/*
 * Adds two settings, bindable method names and a full clean-up to the toolkit's text field.
 * ReadSettings and RegisterMethods run TextField's version first, while Cleanup does not call it.
 */
#include "Tervalo/UI/UIBaseInput.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PopupList.h"

void UIBaseInput::ReadSettings(const stage::SettingsReader& s) {
    TextField::ReadSettings(s);
    correctState = s.GetBool("correctState", correctState);
    const int style = s.GetInt("correctStyle", static_cast<int>(correctStyle));
    // A number outside the enum, such as 4, keeps the current style instead of being cast to a
    // value without a name.
    if (style >= 0 && style <= static_cast<int>(CorrectStyle::Time)) correctStyle = static_cast<CorrectStyle>(style);
}

void UIBaseInput::SetCurrentSelection() {
    if (const stage::PopupList* list = stage::PopupList::Current()) SetValue(list->ShownValue());
}

void UIBaseInput::RegisterMethods(stage::MethodTable& t) {
    TextField::RegisterMethods(t);
    t.Add("SetCurrentSelection", [this] { SetCurrentSelection(); });
    t.Add("SetText", [this](const std::string& v) { SetText(v); });
    t.Add("InsertText", [this](const std::string& v) { InsertText(v); });
}

void UIBaseInput::Cleanup() {
    stage::World* world = GetWorld();
    for (stage::SceneNode* node : {HighlightNode(), CaretNode()}) {
        if (node != nullptr && world != nullptr) world->Destroy(node);
    }
    // Has to follow the loop, which still needs the two nodes in order to destroy them.
    ForgetCaretAndHighlight();
    DestroyBlankTexture();
}
