/*
 * Works the hit-point panel of a plate: m_transPanel is the node that is shown, hidden and
 * shifted, m_state is the object placed under it, and the bar on m_SliderHp takes the value. The
 * nodes come from the template and are reused, never created here. Visibility and bar value are
 * independent, so the ratio can be updated while the panel is hidden.
 */
#include "Tervalo/Creatures/UISceneCreatureStateCtrl.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/ProgressBar.h"
#include "Utilites/Config/GlobleConfig.h"

void UISceneCreatureStateCtrl::ReadSettings(const stage::SettingsReader& s) {
    m_transPanel = s.GetNodeRef("m_transPanel");
    m_state = s.GetNodeRef("m_state");
    m_StateObject = s.GetNodeRef("m_StateObject");
    m_SliderHp = s.GetNodeRef("m_SliderHp");
    m_Sprite_StatePicBg = s.GetNodeRef("m_Sprite_StatePicBg");
    m_Sprite_StateBg = s.GetNodeRef("m_Sprite_StateBg");
}

void UISceneCreatureStateCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    for (stage::NodeRef* r : {&m_transPanel, &m_state, &m_StateObject, &m_SliderHp, &m_Sprite_StatePicBg,
                              &m_Sprite_StateBg}) {
        v.Visit(*r);
    }
}

stage::ProgressBar* UISceneCreatureStateCtrl::SliderHp() const {
    stage::SceneNode* n = m_SliderHp.Get();
    return n ? n->GetComponent<stage::ProgressBar>() : nullptr;
}

stage::SceneNode* UISceneCreatureStateCtrl::GetStateObject(const std::string& strName, const stage::Vector3& pos) {
    stage::SceneNode* obj = m_state.Get();
    if (!obj) return nullptr;
    obj->SetName(strName);
    // The parent is set before position and scale because both are local to it. Without a panel
    // the object keeps its present parent and is still placed.
    if (stage::SceneNode* panel = m_transPanel.Get()) obj->SetParent(panel, false);
    obj->GetPlacement().SetLocalPosition(pos);
    obj->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
    return obj;
}

void UISceneCreatureStateCtrl::UpdatePlayerStatePos(const stage::Vector3& pos) {
    if (stage::SceneNode* obj = m_state.Get()) obj->GetPlacement().SetLocalPosition(pos);
}

// The ratio goes to the bar as given, with no clamping here, and the maximum has no effect on it.
void UISceneCreatureStateCtrl::UpdatePlayerHpInfo(float fRatio, int /*nMax*/) {
    if (stage::ProgressBar* bar = SliderHp()) bar->SetValue(fRatio);
}

void UISceneCreatureStateCtrl::SetShowState(bool bShow) {
    // The switch is read at the time of the call, so a later change to it shows only after the
    // next SetShowState. While it is off, SetShowState(true) hides the panel and IsShowState
    // answers false.
    if (stage::SceneNode* panel = m_transPanel.Get()) panel->SetActive(bShow && GlobleConfig::ShowHPProgress());
}

bool UISceneCreatureStateCtrl::IsShowState() const {
    const stage::SceneNode* panel = m_transPanel.Get();
    return panel && panel->ActiveSelf();
}

void UISceneCreatureStateCtrl::InverseSilder(bool bFlip, bool bSideways) {
    stage::ProgressBar* bar = SliderHp();
    if (!bar) return;
    // An upright bar only changes the end it fills from; the sprites and the panel's position are
    // left alone.
    if (!bSideways) {
        bar->SetFillDirection(bFlip ? stage::ProgressBar::FillDirection::TopToBottom
                                    : stage::ProgressBar::FillDirection::BottomToTop);
        return;
    }
    const auto flip = bFlip ? stage::ImageSprite::Flip::Horizontally : stage::ImageSprite::Flip::Nothing;
    // A null widget or one that is not an ImageSprite fails the cast and is skipped.
    for (stage::Widget* w : {bar->Foreground(), bar->Background()}) {
        if (auto* sprite = dynamic_cast<stage::ImageSprite*>(w)) sprite->SetFlip(flip);
    }
    if (stage::SceneNode* panel = m_transPanel.Get()) {
        stage::Vector3 pos = panel->GetPlacement().LocalPosition();
        pos.x = bFlip ? -20.0f : 20.0f;
        panel->GetPlacement().SetLocalPosition(pos);
    }
}

void UISceneCreatureStateCtrl::UpdateShowPos() {
    if (stage::SceneNode* panel = m_transPanel.Get()) {
        stage::Vector3 pos = panel->GetPlacement().LocalPosition();
        // Takes back the sideways shift of 20 and keeps y and z.
        pos.x = 0.0f;
        panel->GetPlacement().SetLocalPosition(pos);
    }
}

void UISceneCreatureStateCtrl::Reuse() {
    if (stage::SceneNode* panel = m_transPanel.Get()) panel->SetActive(false);
}
