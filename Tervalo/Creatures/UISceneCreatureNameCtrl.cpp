/*
 * Drives the name part of a plate by switching nodes of the template on and off and setting their
 * text, sprite, size and place; it creates no nodes. CreateName comes first, since it stores the
 * colour that ChangeName(strName) reuses and places the node that the title is measured from.
 * CreateTitle sets what is visible and then calls UpdateTitlePos, which reads that visibility to
 * choose what to move. SetNameScale leaves the earlier font size in tmpscale for the next
 * CreateName or CreateMasterName to put back.
 */
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"

#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/SpriteFrameAnimation.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/UI/UIEffectCtrl.h"

namespace {

void Show(const stage::NodeRef& ref, bool bShow) {
    if (stage::SceneNode* n = ref.Get()) n->SetActive(bShow);
}

// An unset reference counts as not shown.
bool Shown(const stage::NodeRef& ref) {
    const stage::SceneNode* n = ref.Get();
    return n && n->ActiveSelf();
}

// Null both when the reference is unset and when the node has no T, so callers need one test for
// the two cases.
template <class T>
T* Part(const stage::NodeRef& ref) {
    stage::SceneNode* n = ref.Get();
    return n ? n->GetComponent<T>() : nullptr;
}

// Under the parent at the local position, scale 1.
void PlaceUnder(stage::SceneNode* node, stage::SceneNode* parent, const stage::Vector3& pos) {
    if (!node) return;
    if (parent) node->SetParent(parent, false);
    node->GetPlacement().SetLocalPosition(pos);
    node->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
}

// The game states in which plates stand high over exploration creatures:
// eGame, eProbe, eTreasureHouse, ePetProbe.
bool ExplorationState(std::int32_t state) { return state == 5 || state == 7 || state == 10 || state == 11; }

}  // namespace

void UISceneCreatureNameCtrl::ReadSettings(const stage::SettingsReader& s) {
    m_nameGO = s.GetNodeRef("m_nameGO");
    m_masterName = s.GetNodeRef("m_masterName");
    m_nameParent = s.GetNodeRef("m_nameParent");
    m_frame_repute = s.GetNodeRef("m_frame_repute");
    m_text_repute = s.GetNodeRef("m_text_repute");
    m_texture_repute = s.GetNodeRef("m_texture_repute");
    m_pic_repute = s.GetNodeRef("m_pic_repute");
    m_pic_battlefield = s.GetNodeRef("m_pic_battlefield");
    m_frame_status = s.GetNodeRef("m_frame_status");
    m_pic_status = s.GetNodeRefs("m_pic_status");
    m_frame_statusEff = s.GetNodeRef("m_frame_statusEff");
    m_pic_statusEff = s.GetNodeRefs("m_pic_statusEff");
    item = s.GetNodeRef("item");
    offset = s.GetInt("offset", 5);
    offset1 = s.GetInt("offset1", 60);
}

// The single references go first, then the two lists. A NodeRef field added to the class needs a
// place here and in ReadSettings, or the visitor never gets it.
void UISceneCreatureNameCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    for (stage::NodeRef* r : {&m_nameGO, &m_masterName, &m_nameParent, &m_frame_repute, &m_text_repute,
                              &m_texture_repute, &m_pic_repute, &m_pic_battlefield, &m_frame_status,
                              &m_frame_statusEff, &item}) {
        v.Visit(*r);
    }
    for (stage::NodeRef& r : m_pic_status) v.Visit(r);
    for (stage::NodeRef& r : m_pic_statusEff) v.Visit(r);
}

stage::TextLabel* UISceneCreatureNameCtrl::NameText() const { return Part<stage::TextLabel>(m_nameGO); }

// ---- names ----

void UISceneCreatureNameCtrl::CreateName(const std::string& strName, const std::string& strColor,
                                         const stage::Vector3& pos) {
    // Recorded before the node is looked up, so it is set even when the plate has no name node;
    // SetNameColor builds its text from it.
    CreatureName = strName;
    stage::SceneNode* go = m_nameGO.Get();
    if (!go) return;
    go->SetActive(true);
    if (!strName.empty()) go->SetName(strName);
    go->GetPlacement().SetLocalPosition(pos);
    stage::TextLabel* label = NameText();
    // An empty name leaves the label's text and the stored colour as they were, although the node
    // is still switched on and moved. Otherwise "[ff0000]" and "Wolf" give "[ff0000]Wolf[-]".
    if (!strName.empty() && label) {
        m_nameColor = strColor;
        label->SetText(strColor + strName + "[-]");
    }
    // 0 stands for no stored size, and the label then keeps the one it has.
    if (label && tmpscale != 0) label->SetFontSize(tmpscale);
}

void UISceneCreatureNameCtrl::ChangeName(const std::string& strName) {
    if (stage::TextLabel* label = NameText()) label->SetText(m_nameColor + strName + "[-]");
}

void UISceneCreatureNameCtrl::ChangeName(const std::string& strName, const std::string& strColor) {
    m_nameColor = strColor;
    ChangeName(strName);
}

void UISceneCreatureNameCtrl::SetNameColor(const std::string& strColor) {
    if (stage::TextLabel* label = NameText()) label->SetText(strColor + CreatureName + "[-]");
}

// Sets the label's own colour and leaves its text alone, whereas the string overload rewrites the
// text.
void UISceneCreatureNameCtrl::SetNameColor(const stage::Colour& colour) {
    if (stage::TextLabel* label = NameText()) label->SetColour(colour);
}

// Keeps the size in use just before the call. With the label at 20, SetNameScale(30) stores 20 and
// shows 30, and the next CreateName sets 20 again.
void UISceneCreatureNameCtrl::SetNameScale(int size) {
    stage::TextLabel* label = NameText();
    if (!label) return;
    tmpscale = label->FontSize();
    label->SetFontSize(size);
}

void UISceneCreatureNameCtrl::CreateMasterName(const std::string& strName, const std::string& strColor,
                                               const stage::Vector3& pos) {
    stage::SceneNode* go = m_masterName.Get();
    if (!go) return;
    go->SetActive(true);
    auto* label = go->GetComponent<stage::TextLabel>();
    // With no owner name the node stays on with its text cleared, and it is neither reparented nor
    // moved.
    if (strName.empty()) {
        if (label) label->SetText("");
        return;
    }
    PlaceUnder(go, m_nameParent.Get(), pos);
    if (label) label->SetText(strColor + "(" + strName + ")[-]");
    if (stage::TextLabel* name = NameText(); name && tmpscale != 0) name->SetFontSize(tmpscale);
}

void UISceneCreatureNameCtrl::UpdatePlayerNameInfo(stage::SceneNode* label, const std::string& strText) {
    if (auto* l = label ? label->GetComponent<stage::TextLabel>() : nullptr) l->SetText(strText);
}

// ---- title ----

void UISceneCreatureNameCtrl::CreateTitle(const std::string& strTitle, bool bPic, bool bInBattle, bool bTexture) {
    stage::SceneNode* frame = m_frame_repute.Get();
    auto* effect = Part<UIEffectCtrl>(m_texture_repute);
    // bTexture wins over bPic, and plain text is what remains. strTitle is accordingly the
    // effect's resource name, a sprite name or the words to show.
    if (bTexture) {
        if (effect) effect->strResName = strTitle;
        PlaceUnder(m_texture_repute.Get(), frame, {0.0f, 0.0f, 0.0f});
    } else if (bPic) {
        if (auto* sprite = Part<stage::ImageSprite>(m_pic_repute)) sprite->SetSpriteName(strTitle);
    } else {
        if (auto* label = Part<stage::TextLabel>(m_text_repute)) label->SetText(strTitle);
        PlaceUnder(m_text_repute.Get(), frame, {0.0f, 0.0f, 0.0f});
    }
    // Same precedence as above, so at most one of the three stays on and a title of another sort
    // from an earlier call goes off. This must precede UpdateTitlePos, which picks its node by
    // what is on.
    Show(m_text_repute, !bPic && !bTexture);
    Show(m_pic_repute, bPic && !bTexture);
    Show(m_texture_repute, bTexture);
    if (effect) effect->SetEnabled(bTexture);
    // Without bInBattle the icon is left as it was; SetBattleIcon(false) or Reuse switches it off.
    if (bInBattle) {
        if (auto* icon = Part<stage::ImageSprite>(m_pic_battlefield)) icon->SetSpriteName(strTitle);
        Show(m_pic_battlefield, true);
    }
    UpdateTitlePos();
}

// Moves just the first node in the order that is on, so the battle icon moves only when no title
// is showing. With the name at y 10, a title font size of 20 and the default offsets, a text title
// goes to y 35 (10 + 20 + 5) and the other sorts to y 90 (10 + 20 + 60). The font size is read
// from the text label even while that label is off.
void UISceneCreatureNameCtrl::UpdateTitlePos() {
    const stage::SceneNode* name = m_nameGO.Get();
    if (!name) return;
    const auto* label = Part<stage::TextLabel>(m_text_repute);
    const float fontSize = label ? static_cast<float>(label->FontSize()) : 0.0f;
    const stage::NodeRef* order[] = {&m_text_repute, &m_pic_repute, &m_texture_repute, &m_pic_battlefield};
    for (const stage::NodeRef* r : order) {
        if (!Shown(*r)) continue;
        stage::Vector3 pos = name->GetPlacement().LocalPosition();
        pos.y += fontSize + static_cast<float>(r == &m_text_repute ? offset : offset1);
        r->Get()->GetPlacement().SetLocalPosition(pos);
        return;
    }
}

void UISceneCreatureNameCtrl::HideTitle(bool bHide) { Show(m_frame_repute, !bHide); }
void UISceneCreatureNameCtrl::SetBattleIcon(bool bShow) { Show(m_pic_battlefield, bShow); }

// ---- statuses ----

void UISceneCreatureNameCtrl::HideStatus(bool bHide) { Show(m_frame_status, !bHide); }
bool UISceneCreatureNameCtrl::IsShowStatus() const { return Shown(m_frame_status); }

void UISceneCreatureNameCtrl::SetStatusPic(int index, const std::string& strSprite, bool bShow) {
    // The sign is tested before the cast to an unsigned type; an index outside the list changes
    // nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_pic_status.size()) return;
    const stage::NodeRef& ref = m_pic_status[static_cast<std::size_t>(index)];
    auto* sprite = Part<stage::ImageSprite>(ref);
    if (!sprite) return;
    sprite->SetSpriteName(strSprite);
    Show(ref, bShow);
}

void UISceneCreatureNameCtrl::ShowStatusEff(bool bShow) { Show(m_frame_statusEff, bShow); }
bool UISceneCreatureNameCtrl::IsShowStatusEff() const { return Shown(m_frame_statusEff); }

void UISceneCreatureNameCtrl::SetStatusEffPic(const std::string& strSprite) {
    if (strSprite.empty()) return;
    ShowStatusEff(true);
    // The first switched-off sprite; when every one is on, the first.
    stage::SceneNode* pick = nullptr;
    for (const stage::NodeRef& r : m_pic_statusEff) {
        if (r.Get() && !r.Get()->ActiveSelf()) {
            pick = r.Get();
            break;
        }
    }
    // With three sprites and only the first on, the search takes the second; with all three on,
    // the first gets the new picture. The search passes over unset references, so pick can still
    // be null here if the front one is unset.
    if (!pick && !m_pic_statusEff.empty()) pick = m_pic_statusEff.front().Get();
    auto* sprite = pick ? pick->GetComponent<stage::ImageSprite>() : nullptr;
    if (!sprite || !sprite->Atlas()) return;
    sprite->SetSpriteName(strSprite);
    // Fits the widget to the new picture, as the sprite may have held one of another size; with no
    // atlas entry the old size stays.
    if (const auto* s = sprite->GetAtlasSprite()) {
        sprite->SetWidth(s->width);
        sprite->SetHeight(s->height);
    }
    // Off first, and on again only once the animation is enabled and the trigger has run, so the
    // node reappears with its effect started. It stays off if it has no animation or the animation
    // still reports that it is playing.
    pick->SetActive(false);
    auto* anim = pick->GetComponent<stage::SpriteFrameAnimation>();
    if (anim && !anim->IsPlaying()) {
        anim->SetEnabled(true);
        if (auto* trigger = pick->GetComponent<stage::PlayAnimationTrigger>()) trigger->PlayForward();
        pick->SetActive(true);
    }
}

void UISceneCreatureNameCtrl::ClearStateEffect() {
    for (const stage::NodeRef& r : m_pic_statusEff) Show(r, false);
}

// ---- placing ----

void UISceneCreatureNameCtrl::SetVisable(bool bShow) { Show(m_nameParent, bShow); }

// Only the sideways case shifts the names, to x -20 or 20; y and z are kept.
void UISceneCreatureNameCtrl::InverseSilder(bool bFlip, bool bSideways) {
    stage::SceneNode* parent = m_nameParent.Get();
    if (!bSideways || !parent) return;
    stage::Vector3 pos = parent->GetPlacement().LocalPosition();
    pos.x = bFlip ? -20.0f : 20.0f;
    parent->GetPlacement().SetLocalPosition(pos);
}

// In the exploration states a camera size of 10 gives 105 and a size of 12 gives 95, so the plate
// sinks by 5 for each unit the view widens. Without a main camera it is 100, and elsewhere a fixed
// 20.
float UISceneCreatureNameCtrl::ShowHeight() {
    const GameState& shared = GameState::GetInstance();
    if (!ExplorationState(shared.GetGameState()) && !shared.IsInManWang()) return 20.0f;
    const stage::CameraView* cam = stage::CameraView::Main(stage::World::GetInstance());
    return cam ? 105.0f - 5.0f * (cam->OrthographicSize() - 10.0f) : 100.0f;
}

void UISceneCreatureNameCtrl::UpdateShowPos() {
    stage::SceneNode* parent = m_nameParent.Get();
    if (!parent) return;
    const stage::Vector3 pos = parent->GetPlacement().LocalPosition();
    // Keeps z alone; setting x to 0 also undoes the shift made by InverseSilder.
    parent->GetPlacement().SetLocalPosition({0.0f, ShowHeight(), pos.z});
}

// m_nameParent and m_frame_repute are not touched, so an earlier SetVisable or HideTitle still
// holds for the next use. The stored name, colour and font size stay too.
void UISceneCreatureNameCtrl::Reuse() {
    for (const stage::NodeRef* r : {&m_nameGO, &m_masterName, &item, &m_text_repute, &m_texture_repute,
                                    &m_pic_repute, &m_pic_battlefield, &m_frame_status, &m_frame_statusEff}) {
        Show(*r, false);
    }
    ClearStateEffect();
}
