#pragma once
// A list that opens when clicked and shows the chosen entry. Open makes a
// child node "Drop-down List" holding one child per entry (named after the
// entry, with a label and a collider), so the entries can be clicked like
// any widget; choosing one sets the value, shows it on the text label and
// closes the list. While the change list runs, Current() is the list.
//
// Settings: items (list of texts), data (list of texts, one per item),
// value, textLabel (node path), localized, openOn ("click", "doubleClick",
// "manual"), font, fontSize, itemHeight, onChange (calls by name).

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiMethodCall.h"

#include <string>
#include <vector>

namespace stage {

class PopupList : public CopyableComponent<PopupList>, public PointerListener {
public:
    enum class OpenOn { Click, DoubleClick, Manual };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnCreated() override;
    void OnDisabled() override;

    const std::vector<std::string>& Items() const { return items_; }
    const std::vector<std::string>& ItemData() const { return data_; }
    void AddItem(std::string text, std::string data = {});
    void Clear();

    const std::string& Value() const { return value_; }
    // The data of the chosen entry (empty when it has none).
    std::string Data() const;
    // Sets the chosen entry; the change list runs when it changed.
    void SetValue(std::string value);
    // -1 when the value is not one of the entries.
    int SelectedIndex() const;
    void Select(int index);
    // The value as shown: through UiLocalization when localised.
    std::string ShownValue() const;

    bool isLocalized = false;
    OpenOn openOn = OpenOn::Click;
    std::string font;
    int fontSize = 16;
    int itemHeight = 24;

    TextLabel* Label() const { return textLabel_.Get(); }
    void SetLabel(TextLabel* l);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();
    // The node that holds the open entries (null while closed).
    SceneNode* ListNode() const { return list_.Get(); }

    EventList<> onChange;
    std::vector<UiMethodCall> changeCalls;

    // The list whose change list is running.
    static PopupList* Current();

    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool selected) override;

protected:
    void RegisterMethods(MethodTable& t) override;

private:
    void ShowValue();

    std::vector<std::string> items_;
    std::vector<std::string> data_;
    std::string value_;
    ComponentRef<TextLabel> textLabel_;
    NodeRef list_;
};

}  // namespace stage
