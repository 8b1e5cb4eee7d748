/*
 * Holds an on/off state, shows it through the alpha of a check mark and reports changes. Clicks
 * pass through OnClick, which applies the enabled and group rules, and then Set, which does the
 * work. Calling Set directly skips those rules, so it can leave a group with none on.
 */
#include "Stage/ui/CheckToggle.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ToggleGroup.h"
#include "Stage/ui/Widget.h"

namespace stage {

namespace {
CheckToggle* g_current = nullptr;
}

CheckToggle* CheckToggle::Current() { return g_current; }

void CheckToggle::ReadSettings(const SettingsReader& s) {
    value_ = s.GetBool("startsActive", value_);
    // Read second, so value wins over startsActive; with neither, the state stays as it was.
    value_ = s.GetBool("value", value_);
    group_ = s.GetInt("group", group_);
    optionCanBeNone = s.GetBool("optionCanBeNone", optionCanBeNone);
    if (s.Has("activeSprite")) activeSprite_ = s.GetNodeRef("activeSprite");
    changeCalls = UiMethodCall::ReadListFor(s, "onChange", *this);
}

void CheckToggle::VisitReferences(ReferenceVisitor& v) {
    v.Visit(activeSprite_);
    UiMethodCall::VisitAll(changeCalls, v);
}

void CheckToggle::RegisterMethods(MethodTable& t) {
    t.Add("Toggle", [this] { OnClick(); });
    t.Add("SetOn", [this] { Set(true); });
    t.Add("SetOff", [this] { Set(false); });
}

void CheckToggle::OnCreated() { ShowState(); }

Widget* CheckToggle::ActiveSprite() const {
    SceneNode* n = activeSprite_.Get();
    return n ? n->GetComponent<Widget>() : nullptr;
}

void CheckToggle::SetActiveSprite(Widget* w) {
    activeSprite_ = NodeRef(w ? w->Node() : nullptr);
    ShowState();
}

void CheckToggle::ShowState() {
    if (Widget* w = ActiveSprite()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void CheckToggle::Set(bool state, bool notify) {
    if (state == value_) {
        // Nothing changed, so no handlers run, but the mark is brought back in line.
        ShowState();
        return;
    }
    if (state && group_ != 0) {
        if (World* w = GetWorld()) {
            for (CheckToggle* other : ToggleGroup::Members(*w, group_)) {
                // The others go off before this one goes on, so their handlers still see this
                // toggle off. Set(false) skips the group branch, which ends the recursion.
                if (other != this && other->value_) other->Set(false, notify);
            }
        }
    }
    value_ = state;
    ShowState();
    if (!notify) return;
    // Handlers may set other toggles; restoring the saved pointer keeps Current() right for the
    // outer list.
    CheckToggle* saved = g_current;
    g_current = this;
    onChange.Invoke();
    UiMethodCall::CallAll(changeCalls);
    g_current = saved;
}

void CheckToggle::OnClick() {
    if (!Enabled()) return;
    if (group_ == 0) {
        Set(!value_);
    } else if (!value_) {
        Set(true);
    } else if (optionCanBeNone) {
        Set(false);
    }
}

}  // namespace stage
