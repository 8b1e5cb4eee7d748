#pragma once
// A two-state check widget. A click flips it; in a group (group number
// above 0) a click turns it on and the group's other toggles off, and turns
// it off only when the group may have none on. The check mark (a widget,
// often a sprite) is fully opaque while on and transparent while off.
//
// Settings: value (also "startsActive"), group, optionCanBeNone,
// activeSprite (node path of the check mark), onChange (calls by name).

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/UiMethodCall.h"

#include <vector>

namespace stage {

class Widget;

class CheckToggle : public CopyableComponent<CheckToggle>, public PointerListener {
public:
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnCreated() override;

    bool Value() const { return value_; }
    // Sets the state; with notify, the change list runs when it changed.
    // Turning a grouped toggle on turns its group's others off first.
    void Set(bool state, bool notify = true);
    void SetValue(bool state) { Set(state, true); }

    int Group() const { return group_; }
    void SetGroup(int g) { group_ = g; }
    bool optionCanBeNone = false;

    Widget* ActiveSprite() const;
    void SetActiveSprite(Widget* w);

    EventList<> onChange;
    std::vector<UiMethodCall> changeCalls;

    // The toggle whose change list is running.
    static CheckToggle* Current();

    void OnClick() override;

protected:
    void RegisterMethods(MethodTable& t) override;

private:
    void ShowState();

    bool value_ = false;
    int group_ = 0;
    NodeRef activeSprite_;
};

}  // namespace stage
