/*
 * Shows short-lived labels as child nodes and animates them from one shared clock. Add stamps an
 * entry with the current clock value, puts it at the front of the list and asks for frame work.
 * OnFrame then feeds the frame time to Advance, which ages, places and removes entries. Once the
 * list is empty, OnFrame resets the clock and stops the frame work.
 */
#include "Stage/ui/FloatingText.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Reads all or nothing: one malformed key discards the whole list, and `out` keeps its earlier
// curve. A missing setting returns false without a message. Tangents are taken only from keys of
// exactly four numbers; a key of three uses just its time and value.
bool ReadCurve(const SettingsReader& s, std::string_view key, KeyedCurve& out) {
    const nlohmann::json* j = s.Raw(key);
    if (!j) return false;
    std::vector<KeyedCurve::Key> keys;
    if (j->is_array()) {
        for (const auto& k : *j) {
            if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) {
                keys.clear();
                break;
            }
            KeyedCurve::Key key;
            key.time = k[0].get<float>();
            key.value = k[1].get<float>();
            if (k.size() == 4 && k[2].is_number() && k[3].is_number()) {
                key.inTangent = k[2].get<float>();
                key.outTangent = k[3].get<float>();
            }
            keys.push_back(key);
        }
    }
    if (keys.empty()) {
        spdlog::error("{}: {} is not a list of [t, v]; the default is kept", s.Context(), key);
        return false;
    }
    out = KeyedCurve(std::move(keys));
    return true;
}

float LastTime(const KeyedCurve& c) { return c.Keys().empty() ? 0.0f : c.Keys().back().time; }

}  // namespace

FloatingText::FloatingText()
    : offsetCurve(KeyedCurve::Linear(0.0f, 0.0f, 3.0f, 40.0f)),
      alphaCurve(KeyedCurve::Linear(1.0f, 1.0f, 3.0f, 0.0f)),
      scaleCurve(KeyedCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f)) {}

void FloatingText::ReadSettings(const SettingsReader& s) {
    font = s.GetString("font", font);
    fontSize = std::max(1, s.GetInt("fontSize", fontSize));
    ignoreTimeScale = s.GetBool("ignoreTimeScale", ignoreTimeScale);
    ReadCurve(s, "offsetCurve", offsetCurve);
    ReadCurve(s, "alphaCurve", alphaCurve);
    ReadCurve(s, "scaleCurve", scaleCurve);
}

void FloatingText::VisitReferences(ReferenceVisitor& v) {
    for (auto& e : entries_) v.Visit(e.node);
}

// The scale curve has no say in how long an entry lives. With the default curves the end is 3, so
// an entry with a stay of 2 goes once it is more than 5 seconds old.
float FloatingText::EndTime() const { return std::max(LastTime(offsetCurve), LastTime(alphaCurve)); }

bool FloatingText::Add(const std::string& text, const Colour& colour, float stayDuration) {
    SceneNode* n = Node();
    World* w = GetWorld();
    if (!n || !w) {
        spdlog::warn("FloatingText: not in a world; \"{}\" is not shown", text);
        return false;
    }
    SceneNode* e = w->CreateNode("Entry" + std::to_string(++counter_), n);
    e->SetLayer(n->Layer());
    auto* label = e->AddComponent<TextLabel>();
    label->SetFont(font);
    label->SetFontSize(fontSize);
    label->SetOverflow(TextLabel::Overflow::ResizeFreely);
    label->SetText(text);
    label->SetColour(colour);
    Entry entry;
    entry.node = NodeRef(e);
    entry.time = elapsed_;
    // An infinite stay would keep the entry from ever reaching its end time, so values that are
    // not finite count as 0.
    entry.stay = std::isfinite(stayDuration) ? std::max(0.0f, stayDuration) : 0.0f;
    // Advance relies on this newest-first order to stack the labels upwards in one pass.
    entries_.insert(entries_.begin(), entry);
    SetFrameWork(true);
    // A step of zero seconds places, scales and fades the new label at once and pushes the older
    // ones up, without waiting for the next frame.
    Advance(0.0f);
    return true;
}

bool FloatingText::Add(int number, const Colour& colour, float stayDuration) {
    std::string text = std::to_string(number);
    if (number > 0) text.insert(text.begin(), '+');
    return Add(text, colour, stayDuration);
}

SceneNode* FloatingText::EntryNode(std::size_t index) const {
    return index < entries_.size() ? entries_[index].node.Get() : nullptr;
}

// Frame work is not switched off here; the next OnFrame finds the list empty and does that along
// with the clock reset.
void FloatingText::Clear() {
    for (auto& e : entries_) {
        if (SceneNode* n = e.node.Get()) {
            if (World* w = n->GetWorld()) w->Destroy(n);
        }
    }
    entries_.clear();
}

void FloatingText::OnDestroyed() { entries_.clear(); }

// A copy made with entries goes on showing them; one without waits for Add.
void FloatingText::OnEnabled() { SetFrameWork(!entries_.empty()); }

void FloatingText::OnFrame() {
    World* w = GetWorld();
    if (!w) return;
    Advance(ignoreTimeScale ? w->Clock().UnscaledDeltaTime() : w->Clock().DeltaTime());
    if (entries_.empty()) {
        // Only the ages of entries count, and none is left to age: the next
        // Add starts the clock again rather than after the time of the rest.
        elapsed_ = 0.0f;
        SetFrameWork(false);
    }
}

void FloatingText::Advance(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) elapsed_ += seconds;
    const float end = EndTime();
    float floor = -1e30f;  // the lowest y an older entry may take
    for (auto it = entries_.begin(); it != entries_.end();) {
        SceneNode* n = it->node.Get();
        const float age = elapsed_ - it->time;
        // Negative while the entry still stays: at age 0.5 with a stay of 2, t is -1.5. Offset and
        // alpha follow t, but scale follows age, so the pop-in runs during the stay.
        const float t = age - it->stay;
        // An entry whose node is already gone is dropped as well. Removed entries never raise the
        // floor, so they take no room in the stack.
        if (!n || t > end) {
            if (n) {
                if (World* w = n->GetWorld()) w->Destroy(n);
            }
            it = entries_.erase(it);
            continue;
        }
        auto* label = n->GetComponent<TextLabel>();
        const float height = label ? static_cast<float>(label->Height()) : 0.0f;
        // With labels 20 high, a newest entry at y 0 sets the floor to 20; an older one whose
        // curve gives 5 is lifted to 20 and sets the floor to 40. The height is the label's own,
        // not multiplied by the scale.
        const float y = std::max(offsetCurve.Evaluate(t), floor);
        floor = y + height;
        if (label) label->SetAlpha(alphaCurve.Evaluate(t));
        const float s = scaleCurve.Evaluate(age);
        n->GetPlacement().SetLocalPosition({0.0f, y, 0.0f});
        n->GetPlacement().SetLocalScale({s, s, s});
        ++it;
    }
}

}  // namespace stage
