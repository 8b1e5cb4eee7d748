/*
 * Keeps one chosen text out of a list of entries and shows the entries as child nodes while open.
 * OnClick or OnDoubleClick leads to Open, which gives each entry's node a PopupListItem with its
 * index; a click there comes back through Select to SetValue, then Close. SetValue is the one
 * place that announces a change: settings, OnCreated and AddItem set the value silently. The
 * choice is held as text, so index and data are looked up from it.
 */
#include "Stage/ui/PopupList.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/PopupListItem.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/UiLocalization.h"
#include "Stage/ui/UiSettings.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace stage {

namespace {
PopupList* g_current = nullptr;
}

PopupList* PopupList::Current() { return g_current; }

void PopupList::ReadSettings(const SettingsReader& s) {
    if (s.Has("items")) items_ = s.GetStrings("items");
    if (s.Has("data")) data_ = s.GetStrings("data");
    // Keeps data_ the same length as items_: three items with one data text get two empty ones,
    // and surplus data is dropped.
    data_.resize(items_.size());
    value_ = s.GetString("value", value_);
    if (s.Has("textLabel")) textLabel_ = s.GetComponentRef<TextLabel>("textLabel");
    isLocalized = s.GetBool("localized", isLocalized);
    openOn = uisettings::Choice(s, "openOn", openOn,
                                {{"click", OpenOn::Click}, {"doubleClick", OpenOn::DoubleClick}, {"manual", OpenOn::Manual}});
    font = s.GetString("font", font);
    fontSize = std::max(1, s.GetInt("fontSize", fontSize));
    itemHeight = std::max(1, s.GetInt("itemHeight", itemHeight));
    changeCalls = UiMethodCall::ReadListFor(s, "onChange", *this);
}

void PopupList::VisitReferences(ReferenceVisitor& v) {
    v.Visit(textLabel_);
    v.Visit(list_);
    UiMethodCall::VisitAll(changeCalls, v);
}

void PopupList::RegisterMethods(MethodTable& t) {
    t.Add("Open", [this] { Open(); });
    t.Add("Close", [this] { Close(); });
}

void PopupList::OnCreated() {
    // Without a value in the settings the first entry counts as chosen; the change list does not
    // run for this.
    if (value_.empty() && !items_.empty()) value_ = items_.front();
    ShowValue();
}

void PopupList::OnDisabled() { Close(); }

void PopupList::AddItem(std::string text, std::string data) {
    items_.push_back(std::move(text));
    // Pads or trims to the old item count first, so the new data lands at the new entry's index.
    data_.resize(items_.size() - 1);
    data_.push_back(std::move(data));
    // Until one is chosen, the list shows its first entry.
    if (value_.empty()) {
        value_ = items_.front();
        ShowValue();
    }
}

// Leaves the value and the label as they are; SelectedIndex then gives -1 and Data an empty text
// until an entry with that text is added.
void PopupList::Clear() {
    items_.clear();
    data_.clear();
}

std::string PopupList::Data() const {
    const int i = SelectedIndex();
    return i >= 0 && static_cast<std::size_t>(i) < data_.size() ? data_[static_cast<std::size_t>(i)] : std::string();
}

// Entries are told apart by text alone: with "a", "b", "a", the value "a" gives index 0, and Data
// follows it.
int PopupList::SelectedIndex() const {
    auto it = std::find(items_.begin(), items_.end(), value_);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void PopupList::Select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
        spdlog::warn("PopupList: entry {} of {} does not exist", index, items_.size());
        return;
    }
    SetValue(items_[static_cast<std::size_t>(index)]);
}

std::string PopupList::ShownValue() const { return isLocalized ? UiLocalization::Get(value_) : value_; }

void PopupList::SetLabel(TextLabel* l) {
    textLabel_ = ComponentRef<TextLabel>(l);
    ShowValue();
}

void PopupList::ShowValue() {
    if (TextLabel* l = textLabel_.Get()) l->SetText(ShownValue());
}

void PopupList::SetValue(std::string value) {
    // Choosing the entry already shown runs no change calls.
    if (value == value_) return;
    value_ = std::move(value);
    ShowValue();
    // Restoring the earlier pointer instead of null keeps Current() right when a change call sets
    // the value of another list, or of this one again.
    PopupList* saved = g_current;
    g_current = this;
    onChange.Invoke();
    UiMethodCall::CallAll(changeCalls);
    g_current = saved;
}

void PopupList::Open() {
    if (IsOpen()) return;
    SceneNode* n = Node();
    World* w = GetWorld();
    if (!n || !w) return;
    SceneNode* list = w->CreateNode("Drop-down List", n);
    list->SetLayer(n->Layer());
    list_ = NodeRef(list);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        SceneNode* item = w->CreateNode(items_[i], list);
        item->SetLayer(n->Layer());
        // Rows go downwards from the node, the first one a full itemHeight below it: with 24, they
        // sit at -24, -48, -72.
        item->GetPlacement().SetLocalPosition({0.0f, -static_cast<float>(itemHeight) * static_cast<float>(i + 1), -1.0f});
        auto* label = item->AddComponent<TextLabel>();
        label->SetFont(font);
        label->SetFontSize(fontSize);
        label->SetOverflow(TextLabel::Overflow::ResizeFreely);
        label->SetText(isLocalized ? UiLocalization::Get(items_[i]) : items_[i]);
        label->SetDepth(1000);
        // The collider lets the pointer hit the entry, and the item carries the index that its
        // click hands to Select.
        item->AddComponent<UiCollider>();
        item->AddComponent<PopupListItem>(this, static_cast<int>(i));
    }
}

void PopupList::Close() {
    SceneNode* list = list_.Get();
    // Dropped before Destroy, so IsOpen is already false while the nodes go; a second Close finds
    // nothing to do.
    list_.Reset();
    if (!list) return;
    if (World* w = list->GetWorld()) w->Destroy(list);
}

void PopupList::OnClick() {
    if (openOn != OpenOn::Click) return;
    if (IsOpen()) Close();
    else Open();
}

void PopupList::OnDoubleClick() {
    if (openOn == OpenOn::DoubleClick) Open();
}

void PopupList::OnSelect(bool selected) {
    // Pressing an entry moves the selection to the entry's node, which must
    // not close the list before the entry's click; a selection that moved
    // anywhere else closes it.
    if (selected || !IsOpen()) return;
    // Without a router for the world there is no selection to compare with, and the list closes.
    const PointerRouter* r = PointerRouter::ForWorld(GetWorld());
    const SceneNode* now = r ? r->Selected() : nullptr;
    if (now && list_ && (now == list_.Get() || now->IsChildOf(*list_.Get()))) return;
    Close();
}

}  // namespace stage
