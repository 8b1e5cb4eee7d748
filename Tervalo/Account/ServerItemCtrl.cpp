/*
 * Fills one cell of the server list from a ServerInfo record and passes a click on the cell to
 * SelectServerLogic. The widgets are looked up once among the node's direct children;
 * InitServerData then writes the name and sets the two marks. Only the server number is kept
 * between drawing and click, so the cell doesn't depend on how long the record lives.
 */
#include "Tervalo/Account/ServerItemCtrl.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerInfo.h"

namespace {

void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr && node->ActiveSelf() != bShow) node->SetActive(bShow);
}

}  // namespace

void ServerItemCtrl::OnCreated() { Bind(); }

// Both OnCreated and InitServerData come here, so a cell that is filled first is bound all the
// same. The flag is set only once a node exists, which lets an attempt without a node be repeated
// later.
void ServerItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr || m_bBound) return;
    m_bBound = true;
    m_ServerItem = stage::ComponentRef<stage::PushButton>(node->GetComponent<stage::PushButton>());
    for (const auto& child : node->Children()) {
        if (child->Name() == kLabelName) {
            m_Label_ServerName = stage::ComponentRef<stage::TextLabel>(child->GetComponent<stage::TextLabel>());
        } else if (child->Name() == kSelectName) {
            m_Sprite_Select = stage::ComponentRef<stage::ImageSprite>(child->GetComponent<stage::ImageSprite>());
        } else if (child->Name() == kNewName) {
            m_Label_New = stage::ComponentRef<stage::TextLabel>(child->GetComponent<stage::TextLabel>());
        }
    }
}

void ServerItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_ServerItem);
    v.Visit(m_Label_ServerName);
    v.Visit(m_Sprite_Select);
    v.Visit(m_Label_New);
}

void ServerItemCtrl::InitServerData(const ServerInfo* info, bool bSelect) {
    if (info == nullptr) return;
    Bind();
    m_nServerID = info->nServerID;
    if (stage::TextLabel* label = m_Label_ServerName.Get()) label->SetText(info->strServerName);
    SetNew(info->bNew);
    SetCurSelect(bSelect);
}

void ServerItemCtrl::SetCurSelect(bool b) {
    // A cell that has no such child skips the mark.
    if (stage::ImageSprite* sprite = m_Sprite_Select.Get()) Show(sprite->Node(), b);
}

void ServerItemCtrl::SetNew(bool b) {
    if (stage::TextLabel* label = m_Label_New.Get()) Show(label->Node(), b);
}

stage::SceneNode* ServerItemCtrl::GetServerItemBtnObj() const {
    stage::PushButton* button = m_ServerItem.Get();
    return button != nullptr ? button->Node() : nullptr;
}

void ServerItemCtrl::Button_ServerItemOnClick(stage::SceneNode* /*obj*/) {
    // The number is 0 until InitServerData has run with a record.
    if (SelectServerLogic* logic = SelectServerLogic::GetInstance()) logic->TrySelect(m_nServerID);
}
