/*
 * Fills and marks one cell of the picture puzzle. Bind finds the sprites once, UpdateInfo then
 * resets the cell for each new grid, and the remaining calls change its marks and noise while the
 * puzzle runs. Cells are filled again and again, so UpdateInfo must undo whatever an earlier round
 * left visible. A sprite that was not found is passed over.
 */
#include "Tervalo/Verify/VerifyBoxItemCtrl.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/Verify/VerifyWidgets.h"

namespace {

void ScaleOne(stage::ImageSprite* sprite) {
    if (sprite != nullptr && sprite->Node() != nullptr) sprite->Node()->GetPlacement().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

void VerifyBoxItemCtrl::OnCreated() { Bind(); }

void VerifyBoxItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    // Both OnCreated and UpdateInfo come here, and the first call that has a node does the search.
    // Children added after it are not picked up.
    if (node == nullptr || m_bBound) return;
    m_bBound = true;
    const std::pair<const char*, stage::ComponentRef<stage::ImageSprite>*> slots[] = {
        {"Sprite_Bg", &m_Sprite_Bg},         {"Sprite_Icon", &m_Sprite_Icon},
        {"Sprite_Select", &m_Sprite_Select}, {"Sprite_IconTip", &m_Sprite_IconTip},
        {"Sprite_Single", &m_Sprite_Single}};
    for (const auto& child : node->Children()) {
        for (const auto& slot : slots) {
            if (child->Name() == slot.first)
                *slot.second = stage::ComponentRef<stage::ImageSprite>(child->GetComponent<stage::ImageSprite>());
        }
    }
}

void VerifyBoxItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Sprite_Bg);
    v.Visit(m_Sprite_Icon);
    v.Visit(m_Sprite_Select);
    v.Visit(m_Sprite_IconTip);
    v.Visit(m_Sprite_Single);
}

void VerifyBoxItemCtrl::UpdateInfo(std::int32_t nIndex, const std::string& strIconName, int atlasType,
                                   float fShowTime, bool bIsRight, int nShowColorType) {
    Bind();
    m_nIndex = nIndex;
    m_fShowTime = fShowTime;
    m_bIsRight = bIsRight;
    ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    // Without the atlas logic a null atlas is handed to both icon sprites, in place of the one
    // from the last round.
    auto atlas = atlases ? atlases->GetItemAtlas(strIconName, static_cast<eAtlasShowType>(atlasType)) : nullptr;
    for (stage::ImageSprite* sprite : {m_Sprite_Icon.Get(), m_Sprite_IconTip.Get()}) {
        if (sprite == nullptr) continue;
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(strIconName);
    }
    // The copy stays hidden until ShowSelectPlay(true); nothing but this line hides it again.
    verifywidgets::ShowOf(m_Sprite_IconTip.Get(), false);
    // White, shape 0 and offset (-45, -45); the alpha of 0 means the sprite keeps its present one.
    UpdateSpriteColor(255, 255, 255, 0, 0, 0, 0.0f);
    SetSelect(false);
    verifywidgets::ShowOf(m_Sprite_Single.Get(), nShowColorType == 0);
}

void VerifyBoxItemCtrl::UpdateSpriteColor(int nRedColor, int nGreenColor, int nBlueColor, int nRandX, int nRandY,
                                          int nRandIndex, float fSpriteAlpha) {
    stage::ImageSprite* sprite = m_Sprite_Single.Get();
    if (sprite == nullptr) return;
    const float alpha = fSpriteAlpha > 0.0f ? fSpriteAlpha : sprite->Alpha();
    sprite->SetColour({static_cast<float>(nRedColor) / 255.0f, static_cast<float>(nGreenColor) / 255.0f,
                       static_cast<float>(nBlueColor) / 255.0f, alpha});
    if (stage::SceneNode* node = sprite->Node()) {
        stage::Placement& placement = node->GetPlacement();
        const float z = placement.LocalPosition().z;
        // Draws of 0 and up give -45 to 54: a draw of 130 becomes 30 - 45 = -15.
        placement.SetLocalPosition({static_cast<float>(nRandX % 100 - 45), static_cast<float>(nRandY % 100 - 45), z});
    }
    // The draw must not be negative: a negative remainder turned into an unsigned index would fall
    // far outside the table.
    sprite->SetSpriteName(std::string(kNoiseShapes[static_cast<std::size_t>(nRandIndex % 16)]));
}

void VerifyBoxItemCtrl::ShowSelectPlay(bool bPlay) {
    // A cell that plays the answer loses its trace mark first, so the two signs do not mix.
    SetSelect(false);
    if (!bPlay) return;
    verifywidgets::ShowOf(m_Sprite_IconTip.Get(), true);
    SelectPlayCallBack();
}

void VerifyBoxItemCtrl::SelectPlayCallBack() {
    // Icon and copy are both put back to full size, so that they cover each other exactly.
    ScaleOne(m_Sprite_Icon.Get());
    ScaleOne(m_Sprite_IconTip.Get());
}

void VerifyBoxItemCtrl::SetSelect(bool bSel) { verifywidgets::ShowOf(m_Sprite_Select.Get(), bSel); }
