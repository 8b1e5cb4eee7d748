/*
 * Shows floating numbers, sprites and texts as entries, each a panel with widgets under the
 * display's node, and keeps that node over a creature on the UI camera. The adding methods create
 * or reuse an entry, fill its widgets and sort the list; the late frame then moves the entries
 * along their curves and places the node. When there is neither an entry to move nor a creature to
 * follow, the late frame is switched off, so whatever gives the display new work has to call Wake.
 * Reset empties the display but holds back one number panel, and Renew gives it a new target.
 * Indices from Create and ChooseNumberEntry hold only until the next sort.
 */
#include "Tervalo/Creatures/HUD/UIHUDEffect.h"

#include <algorithm>
#include <memory>

#include "Stage/physics/PhysicsBody.h"
#include "Stage/runtime/ListSort.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"
#include "Tervalo/GameState/GameData.h"

namespace {

// Text, texture and sprite panels draw from this queue on.
constexpr int kEntryRenderQueue = 2850;
// Number panels are ordered by this depth, while the other kinds take the render queue above.
constexpr int kNumberPanelDepth = 100;
// A panel starts nearly invisible at this scale, until Animate first applies the scale curve.
constexpr float kStartScale = 0.01f;
// Floor for the scale curve, so that a curve value of 0, as the default curve has at time 0, never
// gives a panel a scale of zero.
constexpr float kSmallestScale = 0.001f;
// The room a digit widget's sprite name is made with: a number's names are
// written over the ones its widgets held.
constexpr std::size_t kSpriteNameRoom = 32;
constexpr int kTextWidth = 200, kTextHeight = 100;

stage::SceneNode* PanelNode(const UIHUDEffect::Entry& entry) {
    stage::ClipPanel* panel = entry.widgetPanel.Get();
    return panel ? panel->Node() : nullptr;
}

float LastKeyTime(const stage::KeyedCurve& curve) { return curve.Keys().empty() ? 0.0f : curve.Keys().back().time; }

// The time at which the longest of the four curves has run out. The default curves end at 3, 3, 3
// and 0.25, which gives 3; a curve without keys counts as 0.
float EndTime(const UIHUDEffect::Entry& e) {
    return std::max({LastKeyTime(e.x_offsetCurve), LastKeyTime(e.y_offsetCurve), LastKeyTime(e.alphaCurve),
                     LastKeyTime(e.scaleCurve)});
}

void TakeCurves(UIHUDEffect::Entry& e, const UIHUDConfig& config) {
    e.x_offsetCurve = config.x_offsetCurve;
    e.y_offsetCurve = config.y_offsetCurve;
    e.alphaCurve = config.alphaCurve;
    e.scaleCurve = config.scaleCurve;
}

// Above every widget under the node, as a widget added on top is placed.
int NextDepth(const stage::SceneNode& node) {
    // Starts at -1 so that the first widget under an empty panel gets depth 0, the next one 1.
    int depth = -1;
    node.ForEachComponentInChildren<stage::Widget>([&](const stage::Widget* w) { depth = std::max(depth, w->Depth()); },
                                                   true);
    return depth + 1;
}

// The digit sprites of the number panel being written: one kept list for
// every display, the HUD running on the main thread only.
std::vector<stage::ImageSprite*>& NumberWidgets() {
    // The contents are good only until the next CollectNumberWidgets, whichever display calls it,
    // so no caller may hold on to them.
    static std::vector<stage::ImageSprite*> widgets = [] {
        std::vector<stage::ImageSprite*> v;
        v.reserve(16);
        return v;
    }();
    return widgets;
}

// Switched-off widgets are collected too, since AddSprite turns them on again for a longer number.
// The position in the list decides which name a widget gets.
void CollectNumberWidgets(const stage::SceneNode& panel, std::vector<stage::ImageSprite*>& widgets) {
    widgets.clear();
    panel.ForEachComponentInChildren<stage::ImageSprite>([&](stage::ImageSprite* w) { widgets.push_back(w); }, true);
}

template <class W>
W* AddWidget(stage::SceneNode& parent, const char* name) {
    stage::World* world = parent.GetWorld();
    if (!world) return nullptr;
    // Taken before the new node exists, so the new widget's own starting depth cannot count.
    const int depth = NextDepth(parent);
    stage::SceneNode* node = world->CreateNode(name, &parent);
    node->SetLayer(parent.Layer());
    W* widget = node->AddComponent<W>();
    widget->SetDepth(depth);
    return widget;
}

void AddBodyWithoutGravity(stage::SceneNode& node) { node.AddComponent<stage::PhysicsBody>()->useGravity = false; }

float Now(const stage::NodeComponent& c) {
    const stage::World* world = c.GetWorld();
    return (world ? world->Clock() : stage::FrameClock::GetInstance()).RealtimeSinceStartup();
}

}  // namespace

void UIHUDEffect::OnStart() {
    m_bStarted = true;
    LookUpCameras();
}

// Fills only the references that are empty. Reset clears both, which is what makes a renewed
// display look its cameras up again.
void UIHUDEffect::LookUpCameras() {
    if (!m_gameCamera) {
        if (stage::World* world = GetWorld()) m_gameCamera = stage::ComponentRef(stage::CameraView::Main(*world));
    }
    if (!m_uiCamera) m_uiCamera = stage::ComponentRef(GameData::GetInstance().GetGameMainUICamera());
}

void UIHUDEffect::Reset() {
    for (Entry& entry : m_LstEntry) {
        stage::SceneNode* panel = PanelNode(entry);
        if (!panel) continue;
        // One number panel is held back with its widgets, and only while no spare is held. With
        // two number entries and no spare, the first is switched off and kept and the second is
        // destroyed.
        if (entry.eType == HUDT_MULTI_SPRITE && !m_spareNumber.widgetPanel) {
            panel->SetActive(false);
            m_spareNumber = std::move(entry);
        } else if (stage::World* world = panel->GetWorld()) {
            world->Destroy(panel);
        }
    }
    m_LstEntry.clear();
    m_nCounter = 0;
    m_IsVisible = true;
    m_fOffsetFromTarget = stage::Vector3(0.0f, 1.8f, 0.0f);
    m_targetID = 0;
    m_bUsePlayerPos = true;
    Wake();
    m_gameCamera = {};
    m_uiCamera = {};
    m_nShowCount = 1;
    m_bShow = false;
    m_bRenewed = false;
    // 0 is never an epoch, so the next FollowedCreature asks the tables again instead of trusting
    // the last answer.
    m_followedEpoch = 0;
    m_followedCreature.reset();
    m_placed = {};
}

void UIHUDEffect::SetTarget(std::uint64_t uTarget) {
    // The late frame may be off because the former target had no creature; without the wake the
    // new one would not be looked up.
    m_targetID = uTarget;
    Wake();
}

void UIHUDEffect::SetFollow(bool bFollow) {
    m_bUsePlayerPos = bFollow;
    Wake();
}

void UIHUDEffect::SetOwner(GameHUDMgr& owner) { m_owner = stage::ComponentRef(&owner); }

// Expects a display emptied by Reset: entries and cameras are left as they are here. The cameras
// come with the first late frame of a later frame.
void UIHUDEffect::Renew(std::uint64_t uTarget, bool bFollow) {
    m_targetID = uTarget;
    m_bUsePlayerPos = bFollow;
    Wake();
    // One never started starts as a new one does, in the next frame.
    if (!m_bStarted) return;
    m_bRenewed = true;
    if (const stage::World* world = GetWorld()) m_nRenewFrame = world->Clock().FrameCount();
}

// Moves the node to the end only when an active sibling stands after it. With the order node, A
// (on) it moves behind A; with A (on), node, B (off) the order stays, as B draws nothing.
void UIHUDEffect::StandLastOfShown(stage::SceneNode& node) {
    const stage::SceneNode* parent = node.Parent();
    if (!parent) return;
    const auto& siblings = parent->Children();
    const auto self = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &node; });
    if (std::any_of(self == siblings.end() ? self : self + 1, siblings.end(), [](const auto& s) { return s->ActiveSelf(); })) {
        node.SetAsLastSibling();
    }
}

// Makes the spare ahead of the first number by the usual way through Create, then takes the entry
// out of the list again. Does nothing when a spare is already held.
void UIHUDEffect::PrepareNumber(const UIHUDConfig& config, int nSprites) {
    NumberWidgets();
    if (m_spareNumber.widgetPanel) return;
    // Create counts up and names the panel by the counter. Putting the old value back below lets
    // the first real number get the name it would have had without the preparation.
    const int counter = m_nCounter;
    const int index = Create(HUDT_MULTI_SPRITE, config, 0, 0, false);
    if (index < 0) return;
    Entry& entry = m_LstEntry[index];
    if (stage::SceneNode* panel = PanelNode(entry)) {
        for (int i = 0; i < nSprites; ++i) {
            if (auto* w = AddWidget<stage::ImageSprite>(*panel, "Sprite")) {
                w->ReserveSpriteName(kSpriteNameRoom);
                w->Node()->SetActive(false);
            }
        }
        panel->SetActive(false);
    }
    m_spareNumber = std::move(entry);
    // The index is still right because Create appends and nothing has sorted the list since.
    m_LstEntry.erase(m_LstEntry.begin() + index);
    m_nCounter = counter;
}

bool UIHUDEffect::TakeSpareNumber(Entry& entry, bool bEnlarge, const UIHUDConfig& config) {
    stage::ClipPanel* panel = m_spareNumber.widgetPanel.Get();
    stage::SceneNode* panelNode = panel ? panel->Node() : nullptr;
    stage::SceneNode* node = Node();
    // The spare is usable only while its panel still stands directly under this display. Otherwise
    // it is forgotten and Create, on false, builds a new panel; the entry passed in is untouched
    // in that case.
    if (!panelNode || !node || panelNode->Parent() != node) {
        m_spareNumber = Entry();
        return false;
    }
    // The entry keeps its curves' lists, written over below.
    entry = std::move(m_spareNumber);
    // Cleared by hand because the tests for a held spare look at this reference alone, and a move
    // need not empty it.
    m_spareNumber.widgetPanel = {};
    entry.time = Now(*this);
    entry.stay = 0.0f;
    entry.offset = {0.0f, 0.0f};
    entry.val = 0.0f;
    entry.nDisplaySize = bEnlarge ? stage::Vector2(config.m_ScaleCrit) : stage::Vector2(1.0f);
    // Last under the display, as a panel made now would stand.
    StandLastOfShown(*panelNode);
    panelNode->SetLayer(node->Layer());
    panel->SetAlpha(1.0f);
    panel->SetEnabled(true);
    panel->SetDepth(kNumberPanelDepth);
    if (auto* body = panelNode->GetComponent<stage::PhysicsBody>()) {
        body->useGravity = false;
        body->velocity = stage::Vector3(0.0f);
        body->angularVelocity = stage::Vector3(0.0f);
    }
    stage::Placement& placement = panelNode->GetPlacement();
    placement.SetLocalPosition(stage::Vector3(0.0f));
    placement.SetLocalRotation(stage::Rotation());
    return true;
}

// Appends an entry and returns its index, or -1 when the display has no node or world or the type
// is out of range. The entry's widgets still have to be filled by the caller, who must do so
// before SortEntries moves the entry.
int UIHUDEffect::Create(HUDType type, const UIHUDConfig& config, int width, int height, bool bEnlarge) {
    Wake();
    stage::SceneNode* node = Node();
    stage::World* world = GetWorld();
    if (!node || !world || type < HUDT_TEXT || type > HUDT_MULTI_SPRITE) return -1;
    Entry entry;
    // A refused spare falls through to the making of a new panel below.
    if (type == HUDT_MULTI_SPRITE && m_spareNumber.widgetPanel && TakeSpareNumber(entry, bEnlarge, config)) {
        stage::SceneNode* panelNode = PanelNode(entry);
        panelNode->SetName(stage::IntegerToString(m_nCounter));
        panelNode->SetActive(true);
        TakeCurves(entry, config);
        panelNode->GetPlacement().SetLocalScale(stage::Vector3(kStartScale));
        entry.eType = type;
        m_LstEntry.push_back(std::move(entry));
        ++m_nCounter;
        return static_cast<int>(m_LstEntry.size()) - 1;
    }
    entry.eType = type;
    entry.time = Now(*this);
    stage::SceneNode* panelNode = world->CreateNode(stage::IntegerToString(m_nCounter), node);
    panelNode->SetLayer(node->Layer());
    auto* panel = panelNode->AddComponent<stage::ClipPanel>();
    stage::Placement& placement = panelNode->GetPlacement();
    switch (type) {
        case HUDT_TEXT:
            if (auto* label = AddWidget<stage::TextLabel>(*panelNode, "Label")) {
                label->SetFont(config.font);
                label->SetEffect(config.effect);
                label->SetColour(config.fontColor);
                label->SetFontSize(config.nSize);
                label->SetDimensions(width, height);
            }
            entry.nDisplaySize = {1.0f, 1.0f};
            panel->SetRenderQueue(stage::ClipPanel::RenderQueue::StartAt, kEntryRenderQueue);
            break;
        case HUDT_TEXTURE: {
            const float size = static_cast<float>(config.nSize);
            placement.SetLocalScale({size, size, 0.0f});
            // Animate multiplies the scale curve by this size, so the texture's size must be held
            // here to last: with nSize 64 and a curve value of 0.5 the panel gets scale 32.
            entry.nDisplaySize = {size, size};
            panel->SetRenderQueue(stage::ClipPanel::RenderQueue::StartAt, kEntryRenderQueue);
            break;
        }
        case HUDT_SPRITE:
            AddBodyWithoutGravity(*panelNode);
            if (auto* sprite = AddWidget<stage::ImageSprite>(*panelNode, "Sprite")) sprite->SetAtlas(config.Atlas());
            placement.SetLocalScale(stage::Vector3(1.0f));
            entry.nDisplaySize = {1.0f, 1.0f};
            panel->SetRenderQueue(stage::ClipPanel::RenderQueue::StartAt, kEntryRenderQueue);
            break;
        default:  // HUDT_MULTI_SPRITE
            placement.SetLocalScale(stage::Vector3(1.0f));
            panel->SetDepth(kNumberPanelDepth);
            // The enlargement works through the display size: with m_ScaleCrit at 1.5, a scale
            // curve that has reached 1 leaves the panel at 1.5.
            entry.nDisplaySize = bEnlarge ? stage::Vector2(config.m_ScaleCrit) : stage::Vector2(1.0f);
            AddBodyWithoutGravity(*panelNode);
            break;
    }
    TakeCurves(entry, config);
    placement.SetLocalScale(stage::Vector3(kStartScale));
    entry.widgetPanel = stage::ComponentRef(panel);
    m_LstEntry.push_back(std::move(entry));
    ++m_nCounter;
    return static_cast<int>(m_LstEntry.size()) - 1;
}

// Creates entries until the list holds m_nShowCount, then reuses what is there. With the count of
// 1 that Reset sets, the first number makes a panel and the following one restarts it. Returns the
// entry's index, or -1 when nothing can be shown.
int UIHUDEffect::ChooseNumberEntry(const UIHUDConfig& config, bool bEnlarge) {
    const int count = static_cast<int>(m_LstEntry.size());
    if (count < m_nShowCount) {
        const int index = Create(HUDT_MULTI_SPRITE, config, 0, 0, bEnlarge);
        if (index >= 0) {
            if (stage::SceneNode* panel = PanelNode(m_LstEntry[index])) panel->SetActive(true);
        }
        return index;
    }
    // Also keeps back() below valid: from here on the list holds at least m_nShowCount entries, so
    // at least one.
    if (m_nShowCount < 1) return -1;
    // Each entry on show moves up to the one after it; the last restarts.
    for (int i = 0; i < m_nShowCount && i < count; ++i) {
        Entry& entry = m_LstEntry[i];
        stage::SceneNode* panel = PanelNode(entry);
        if (panel) panel->SetActive(true);
        if (i + 1 >= count) continue;
        Entry& next = m_LstEntry[i + 1];
        entry.time = next.time;
        entry.nDisplaySize = next.nDisplaySize;
        entry.x_offsetCurve = next.x_offsetCurve;
        entry.y_offsetCurve = next.y_offsetCurve;
        entry.alphaCurve = next.alphaCurve;
        entry.scaleCurve = next.scaleCurve;
        if (const stage::SceneNode* nextPanel = PanelNode(next); panel && nextPanel) {
            panel->GetPlacement().SetLocalScale(nextPanel->GetPlacement().LocalScale());
            panel->SetName(nextPanel->Name());
        }
    }
    // The list is sorted by the start of movement, so the last entry is the one that starts
    // latest.
    Entry& last = m_LstEntry.back();
    last.time = Now(*this);
    last.nDisplaySize = bEnlarge ? stage::Vector2(config.m_ScaleCrit) : stage::Vector2(1.0f);
    TakeCurves(last, config);
    if (stage::SceneNode* panel = PanelNode(last)) {
        panel->SetName(stage::IntegerToString(m_nCounter));
        panel->GetPlacement().SetLocalScale(stage::Vector3(kStartScale));
    }
    ++m_nCounter;
    return count - 1;
}

void UIHUDEffect::AddSprite(std::span<const std::string> names, float stay, const UIHUDConfig& config,
                            bool bEnlarge) {
    // The display and the atlas are tested before an entry is chosen, so a call that cannot show
    // anything does not restart the number on show.
    if (!Enabled()) return;
    const std::shared_ptr<stage::SpriteAtlas> atlas = config.Atlas();
    if (!atlas) return;
    const int index = ChooseNumberEntry(config, bEnlarge);
    if (index < 0) return;
    Entry& entry = m_LstEntry[index];
    entry.stay = stay;
    entry.val = 0.0f;
    if (stage::SceneNode* panel = PanelNode(entry)) {
        std::vector<stage::ImageSprite*>& widgets = NumberWidgets();
        CollectNumberWidgets(*panel, widgets);
        // Widgets beyond the names are switched off, kept for a longer number.
        for (std::size_t j = names.size(); j < widgets.size(); ++j) {
            // A sprite sitting on the panel node itself is passed over, as switching that node off
            // would hide the whole entry.
            if (stage::SceneNode* w = widgets[j]->Node(); w && w != panel) w->SetActive(false);
        }
        // x is where the next sprite begins and depth the highest depth used so far. Sprites 20
        // and 15 wide put the third one at x = 35.
        float x = 0.0f;
        int depth = -1;
        for (std::size_t j = 0; j < names.size(); ++j) {
            stage::ImageSprite* widget = j < widgets.size() ? widgets[j] : nullptr;
            if (stage::SceneNode* w = widget ? widget->Node() : nullptr; w && w != panel && !w->ActiveSelf()) {
                if (atlas->HasSprite(names[j])) {
                    // A kept widget stands where a new one would: on top of
                    // those before it, on its panel's layer.
                    w->SetActive(true);
                    w->SetLayer(panel->Layer());
                    widget->SetDepth(depth + 1);
                } else {
                    // A new widget for a name the atlas lacks stays blank:
                    // the kept ones from here on go.
                    for (std::size_t k = j; k < widgets.size(); ++k) {
                        // Destroyed at once, because AddWidget below takes its depth from the
                        // widgets still under the panel and must not count these.
                        if (stage::SceneNode* kept = widgets[k]->Node(); kept && kept != panel && kept->GetWorld()) {
                            kept->GetWorld()->DestroyImmediate(kept);
                        }
                    }
                    // Shortening the list makes the names after this one find no kept widget
                    // either, so they get new ones.
                    widgets.resize(j);
                    widget = nullptr;
                }
            }
            if (!widget) {
                widget = AddWidget<stage::ImageSprite>(*panel, "Sprite");
                if (!widget) continue;
                widget->ReserveSpriteName(kSpriteNameRoom);
            }
            depth = std::max(depth, widget->Depth());
            // A name the atlas lacks takes no width: the next sprite is placed at the same x.
            if (!atlas->HasSprite(names[j])) continue;
            widget->SetAtlas(atlas);
            widget->SetSpriteName(names[j]);
            // The left edge as pivot lets x be the sprite's beginning, and the widget must be
            // sized to its sprite before Width is added to x, or the next digit would stand wrong.
            widget->SetPivot(stage::Pivot::BottomLeft);
            widget->MakePixelPerfect();
            widget->Node()->GetPlacement().SetLocalPosition({x, 0.0f, 0.0f});
            x += static_cast<float>(widget->Width());
        }
    }
    // Comes last, since sorting may move the entries: index and entry need not mean this number
    // afterwards.
    SortEntries();
    m_bShow = true;
}

void UIHUDEffect::AddSprite(const std::string& name, float stay, const UIHUDConfig& config) {
    if (!Enabled()) return;
    const std::shared_ptr<stage::SpriteAtlas> atlas = config.Atlas();
    // Tested before Create, so an unknown sprite leaves no empty entry in the list.
    if (!atlas || !atlas->HasSprite(name)) return;
    const int index = Create(HUDT_SPRITE, config, 0, 0, false);
    if (index < 0) return;
    Entry& entry = m_LstEntry[index];
    entry.stay = stay;
    entry.val = 0.0f;
    entry.nDisplaySize = {1.0f, 1.0f};
    if (stage::SceneNode* panel = PanelNode(entry)) {
        if (auto* sprite = panel->GetComponentInChildren<stage::ImageSprite>(true)) {
            sprite->SetAtlas(atlas);
            sprite->SetSpriteName(name);
            sprite->MakePixelPerfect();
        }
    }
    SortEntries();
    m_bShow = true;
}

void UIHUDEffect::AddText(const std::string& text, const stage::Colour& colour, float stay,
                          const UIHUDConfig& config) {
    const int index = Create(HUDT_TEXT, config, kTextWidth, kTextHeight, false);
    if (index < 0) return;
    Entry& entry = m_LstEntry[index];
    entry.stay = stay;
    entry.val = 0.0f;
    if (stage::SceneNode* panel = PanelNode(entry)) {
        if (auto* label = panel->GetComponentInChildren<stage::TextLabel>(true)) {
            // The caller's colour replaces the fontColor that Create took from the configuration.
            label->SetColour(colour);
            label->SetText(text);
        }
    }
    SortEntries();
}

void UIHUDEffect::AddTexture(const std::string& texture, float stay, const UIHUDConfig& config) {
    const int index = Create(HUDT_TEXTURE, config, 0, 0, false);
    if (index < 0) return;
    Entry& entry = m_LstEntry[index];
    entry.stay = stay;
    entry.val = 0.0f;
    if (stage::SceneNode* panel = PanelNode(entry)) {
        // Create makes only the panel for this kind, so the image widget is added here.
        if (auto* image = AddWidget<stage::TextureImage>(*panel, "Texture")) image->SetTexture(texture);
    }
    SortEntries();
}

// Earliest start of movement first. ChooseNumberEntry relies on this order when it restarts the
// last entry.
void UIHUDEffect::SortEntries() {
    stage::ListSort(m_LstEntry, [](const Entry& a, const Entry& b) {
        const float x = a.movementStart(), y = b.movementStart();
        return x < y ? -1 : (x > y ? 1 : 0);
    });
}

// Only switches the panel off. The entry stays in the list, where ChooseNumberEntry can take it up
// again; Reset is what empties the list.
void UIHUDEffect::Delete(Entry& entry) {
    if (stage::SceneNode* panel = PanelNode(entry)) panel->SetActive(false);
    m_bShow = false;
}

void UIHUDEffect::DeleteAll() {
    for (Entry& entry : m_LstEntry) Delete(entry);
}

void UIHUDEffect::SetVisible(bool bVisible) {
    m_IsVisible = bVisible;
    stage::SceneNode* node = Node();
    if (!node) return;
    // The children are switched and not the display's own node, so Follow can go on testing the
    // position and show them again.
    for (const auto& child : node->Children()) child->SetActive(bVisible);
}

void UIHUDEffect::OnDisabled() {
    for (Entry& entry : m_LstEntry) {
        if (stage::SceneNode* panel = PanelNode(entry)) panel->SetActive(false);
    }
    m_bShow = false;
}

void UIHUDEffect::OnLateFrame() {
    if (m_bRenewed) {
        // As a new display: no late frame in the frame it was made, then
        // its start.
        const stage::World* world = GetWorld();
        if (world && world->Clock().FrameCount() == m_nRenewFrame) return;
        m_bRenewed = false;
        LookUpCameras();
    }
    // Stored first so that the entries move in any case: inside the condition below, a successful
    // Follow would skip the animation.
    const bool animated = Animate();
    if (Follow() || animated) return;
    // Nothing on show and nobody to follow. One that follows waits for its
    // creature: the owner asks the creature tables for it each frame and
    // wakes it once one moved.
    if (!m_bUsePlayerPos) {
        SetLateFrameWork(false);
    } else if (GameHUDMgr* owner = m_owner.Get()) {
        // Switched off before the display is handed over, so that a wake coming from the owner is
        // not undone here. The epoch tells the owner which state of the tables has already been
        // searched. Without an owner the late frame stays on and the display keeps looking itself.
        SetLateFrameWork(false);
        owner->AwaitCreature(*this, m_followedEpoch);
    }
}

bool UIHUDEffect::Animate() {
    // The clock is read at the first entry that moves: most displays stand
    // empty most frames.
    bool timed = false;
    float now = 0.0f;
    for (auto it = m_LstEntry.rbegin(); it != m_LstEntry.rend(); ++it) {
        Entry& entry = *it;
        stage::ClipPanel* panel = entry.widgetPanel.Get();
        if (!panel) continue;
        if (!timed) {
            now = Now(*this);
            timed = true;
        }
        // Offsets and alpha run from the start of movement, while the scale below runs from the
        // time the entry was made or restarted.
        const float t = now - entry.movementStart();
        entry.offset = {entry.x_offsetCurve.Evaluate(t), entry.y_offsetCurve.Evaluate(t)};
        panel->SetAlpha(entry.alphaCurve.Evaluate(t));
        const float s = std::max(entry.scaleCurve.Evaluate(now - entry.time), kSmallestScale);
        panel->Node()->GetPlacement().SetLocalScale({s * entry.nDisplaySize.x, s * entry.nDisplaySize.y, s});
        // The end itself still belongs to the entry: with the default curves it is switched off
        // once t is above 3, not at 3.
        if (t > EndTime(entry)) {
            Delete(entry);
        } else {
            panel->SetEnabled(true);
        }
    }
    for (Entry& entry : m_LstEntry) {
        if (stage::SceneNode* panel = PanelNode(entry)) {
            stage::Placement& placement = panel->GetPlacement();
            // The offsets go in after the loop above has worked them out; the panel's own z is
            // kept.
            placement.SetLocalPosition({entry.offset.x, entry.offset.y, placement.LocalPosition().z});
        }
    }
    // True as soon as one entry has a panel, even one whose curves have ended, so such a display
    // keeps its late frame.
    return timed;
}

std::shared_ptr<CBiology> UIHUDEffect::FollowedCreature() {
    const std::uint64_t epoch = CreatureWorld::TablesEpoch();
    // The tables are searched only after they or the target changed. A search that found nothing
    // is remembered as well, so a missing creature costs no search per frame. The creature is held
    // weakly, and one that is gone gives null.
    if (m_followedEpoch != epoch || m_followedTarget != m_targetID) {
        m_followedEpoch = epoch;
        m_followedTarget = m_targetID;
        m_followedCreature = CreatureWorld::FindBiology(m_targetID);
    }
    return m_followedCreature.lock();
}

// Returns whether there is a creature to follow, not whether the node moved; OnLateFrame stays on
// while it is true.
bool UIHUDEffect::Follow() {
    stage::SceneNode* node = Node();
    // The references only ever hold cameras: no type check on this path of
    // every display's every frame.
    if (!m_bUsePlayerPos || !node) return false;
    // Without a creature nothing moves, whatever the cameras: a waiting
    // display reads no camera.
    const std::shared_ptr<CBiology> creature = FollowedCreature();
    if (!creature) return false;
    auto* game = static_cast<stage::CameraView*>(m_gameCamera.GetBase());
    auto* ui = static_cast<stage::CameraView*>(m_uiCamera.GetBase());
    // True although nothing is placed: the creature is there, and false would let the display go
    // to waiting for one.
    if (!game || !ui) return true;
    const stage::Vector3 point = creature->GetPos() + m_fOffsetFromTarget;
    const Placed now{creature.get(), point,          game, ui, game->ViewSerial(), ui->ViewSerial(),
                     game->Orthographic(), ui->Orthographic(), m_IsVisible};
    stage::Placement& placement = node->GetPlacement();
    const Placed& last = m_placed;
    // Skips the projection while the creature's point, both camera views and the visibility are as
    // at the last placement, and the node has not been moved by others since. Anything new that
    // the placement depends on must be added to Placed and compared here.
    if (last.kept && last.creature == now.creature && last.point == now.point && last.game == now.game &&
        last.ui == now.ui && last.gameView == now.gameView && last.uiView == now.uiView &&
        last.gameOrthographic == now.gameOrthographic && last.uiOrthographic == now.uiOrthographic &&
        last.visible == now.visible && placement.StandsSince(last.at)) {
        return true;
    }
    m_placed.kept = false;
    const stage::Vector3 p = game->WorldToViewportPoint(point);
    if (now.uiOrthographic) {
        // On screen means strictly between 0 and 1 on both axes and in front of the camera; an
        // orthographic game camera is excused from the depth test. A point at (0.5, 1.2) hides the
        // display.
        const bool visible = p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f && (p.z > 0.0f || now.gameOrthographic);
        if (visible != m_IsVisible) SetVisible(visible);
        if (!visible) {
            // A hidden display is not moved, but the result is still kept, so that standing still
            // off screen costs no projection either.
            KeepPlaced(now);
            return true;
        }
    } else if (!m_IsVisible) {
        // Only an orthographic UI camera hides by position; with another one a display hidden
        // earlier is shown again.
        SetVisible(true);
    }
    placement.SetWorldPosition(ui->ViewportToWorldPoint(p));
    const stage::Vector3 local = placement.LocalPosition();
    // The converted point carries a depth from the game camera's view; local z 0 puts the display
    // back in its parent's plane.
    placement.SetLocalPosition({local.x, local.y, 0.0f});
    KeepPlaced(now);
    return true;
}

void UIHUDEffect::KeepPlaced(const Placed& from) {
    // Taken after the stores, with the visibility they left: only a later
    // change makes the kept placement stale.
    m_placed = from;
    // The values were gathered before SetVisible could run. If the display has just been hidden,
    // the old true would differ from the false of the next frame and force the placement again.
    m_placed.visible = m_IsVisible;
    m_placed.at = stage::Placement::ChangeCount();
    m_placed.kept = true;
}
