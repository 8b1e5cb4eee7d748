#pragma once
// One cell of a held skill secret: its icon, quality frame, name, number of
// copies and selection mark; or a bare table row (no count). The children
// are found by name among the cell's direct children when it is created (a
// copy finds its own); a missing one is skipped. The cell keeps the id of
// the held record, never the record itself: the bag may drop the record
// before the next redraw. Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class CSkillSecret;
class CSkillSecretPair;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

// The drawing steps both secret cells share.
namespace secretcell {
// The table row of a secret, or null.
const CSkillSecretPair* Row(std::int32_t nSecretID);
// The six children both cells have, by name.
void BindCommon(stage::SceneNode& node, stage::ImageSprite*& bg, stage::ImageSprite*& icon,
                stage::ImageSprite*& quality, stage::TextLabel*& count, stage::TextLabel*& name,
                stage::ImageSprite*& select);
// The row's icon in its item atlas, shown and tinted; hidden without a row.
void DrawIcon(stage::ImageSprite* icon, const CSkillSecretPair* pPair, bool bBlack);
}  // namespace secretcell

class SecretItemCtrl : public stage::CopyableComponent<SecretItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Null clears the cell.
    void InitData(const CSkillSecret* pSkillSecret, bool bSelect);
    // A bare row: no count; the held record of an earlier InitData stays.
    void InitDataPair(const CSkillSecretPair* pPair, bool bSelect);
    void ClearData();
    void SetSelect(bool bSelect);
    // The main role's record of the held secret shown, or null.
    CSkillSecret* GetSkillSecretItem() const;
    std::int32_t GetHeldID() const { return m_nHeldID; }
    std::int32_t GetSecretID() const { return m_nSecretID; }

private:
    void DrawRow(const CSkillSecretPair* pPair);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_Select = nullptr;
    std::int32_t m_nHeldID = 0;
    std::int32_t m_nSecretID = 0;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
