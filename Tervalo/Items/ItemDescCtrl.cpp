/*
 * Finds a row's two labels by name, fills them and moves the description to follow the title's
 * width.
 */
#include "Tervalo/Items/ItemDescCtrl.h"

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"

void ItemDescCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    // Set even if a label is missing, so the children are searched once and a missing label is
    // simply skipped later.
    m_bBound = true;
    for (const auto& child : node->Children()) {
        if (child->Name() == kLabel_Title) m_Label_Title = stage::ComponentRef<stage::TextLabel>(child->GetComponent<stage::TextLabel>());
        if (child->Name() == kLabel_Desc) m_Label_Desc = stage::ComponentRef<stage::TextLabel>(child->GetComponent<stage::TextLabel>());
    }
}

void ItemDescCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Label_Title);
    v.Visit(m_Label_Desc);
}

void ItemDescCtrl::InitData(const std::string& strTitle, const std::string& strDesc) {
    if (!m_bBound) Bind();
    // The title is written first because its width, read below, depends on the new text: a width
    // of 60 puts the description at x 64.
    stage::TextLabel* title = m_Label_Title.Get();
    if (title != nullptr) title->SetText(strTitle);
    stage::TextLabel* desc = m_Label_Desc.Get();
    if (desc == nullptr || desc->Node() == nullptr) return;
    desc->SetText(strDesc);
    stage::Placement& place = desc->Node()->GetPlacement();
    stage::Vector3 pos = place.LocalPosition();
    pos.x = static_cast<float>((title != nullptr ? title->Width() : 0) + kDescGap);
    place.SetLocalPosition(pos);
}
