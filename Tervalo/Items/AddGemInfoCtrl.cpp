/*
 * Binds widgets by exact name among the node's direct children only; an unmatched name keeps its
 * earlier reference, and of children sharing a name the last wins.
 */
#include "Tervalo/Items/AddGemInfoCtrl.h"

#include "Stage/scene/SceneNode.h"

void AddGemInfoCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    for (const auto& child : node->Children()) {
        if (!child) continue;
        if (child->Name() == "GemItem") m_GemItem = child->Ref();
        if (child->Name() == "Label_Name") m_LabelName = child->Ref();
        if (child->Name() == "Label_GemPro") m_LabelGemPro = child->Ref();
        if (child->Name() == "Sprite_Add") m_SpriteAdd = child->Ref();
    }
}
