#pragma once
// One cell of a skill secret's progress: icon, quality frame (or circle),
// level, name, selection mark, the hint that enough copies are held for the
// next step and the mark of a secret fitted to a skill; or a bare row of a
// secret never gained, drawn black. The children are found by name among
// the cell's direct children when it is created; a missing one is skipped.
// The cell keeps the id of the progress record shown and reads the record
// from the main role. Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CSecretActiveInfo;
class CSkillSecretPair;

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

class SecretLvUpCtrl : public stage::CopyableComponent<SecretLvUpCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Null clears the cell.
    void InitData(const CSecretActiveInfo* pSkillSecret, bool bSelect, bool bShowGray, bool bShowCircle,
                  bool bShowTiShi);
    void InitDataPair(const CSkillSecretPair* pPair, bool bSelect, bool bShowCircle, bool bShowTiShi);
    void ClearData(bool bShowCircle);
    void SetSelect(bool bSelect);
    // Shown when asked and the copies held reach the next step's need.
    void UpdateTiShi(bool bShow);
    void UpdateSecretGemShow(bool bShow);
    // The main role's progress record shown, or null (a bare row or none).
    CSecretActiveInfo* GetSecretActiveInfo() const;
    bool HasRecord() const { return m_bHasRecord; }
    // The record's id, 0 without one.
    std::int32_t GetRecordID() const { return m_bHasRecord ? m_nRecordID : 0; }
    // The id of the bare row shown last (InitData leaves it).
    std::int32_t GetSecretID() const { return m_nSecretID; }

private:
    void DrawIcon(const CSkillSecretPair* pPair, bool bBlack);
    void DrawQuality(std::int32_t nQuality, bool bShowCircle);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_Select = nullptr;
    stage::ImageSprite* m_Sprite_tishi = nullptr;
    stage::ImageSprite* m_Sprite_GemPic = nullptr;
    bool m_bHasRecord = false;
    std::int32_t m_nRecordID = 0;
    std::int32_t m_nRecordLevel = 0;
    std::int32_t m_nSecretID = 0;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
