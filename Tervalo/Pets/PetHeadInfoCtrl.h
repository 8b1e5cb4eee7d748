#pragma once
// The head cell of one pet: icon, quality frame, level, coloured name and
// the marks for carried, selected and locked. The pet lists, the promoted
// pet, its material slots and the hero's pet slot repeat it. A child missing
// from the cell leaves its field empty and every step skips it.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CPetInfo;
class CPetInfoEx;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class PetHeadInfoCtrl : public stage::CopyableComponent<PetHeadInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    // Binds the cell's own button and its direct children once per object.
    void Bind();

    stage::SceneNode* GetPetHeadInfoBtnObj() const;
    std::int64_t GetPetOnlyID() const { return m_lPetOnlyID; }
    std::int64_t GetHeroOnlyID() const { return m_lHeroOnlyID; }
    std::int32_t GetPetID() const { return m_nPetID; }

    // Null clears the cell; a record fills it as a pack pet, not selected.
    void InitPetData(const std::shared_ptr<CPetInfo>& pet);
    void InitPetData(const CPetInfoEx* pPetEx, bool bSel);
    // A material slot: the required quality's frame, the chosen pack pet's
    // icon or none.
    void InitPetData(std::int64_t lPetOnlyID, std::int32_t nQuality);
    void ClearIcon();
    void SetSel(bool bSel);
    // The same as SetSel; the screens' name for the selection mark.
    void SetSeletePic(bool bSel) { SetSel(bSel); }

    stage::PushButton* m_Btn_Frame = nullptr;
    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::ImageSprite* m_Sprite_Battle = nullptr;
    stage::ImageSprite* m_Sprite_Sel = nullptr;
    stage::TextLabel* m_Label_Level = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_Lock = nullptr;
    std::string m_strQRolePic = "QualityBg";
    std::int64_t m_lPetOnlyID = 0;
    std::int64_t m_lHeroOnlyID = 0;
    std::int32_t m_nPetID = 0;

private:
    void SetIcon(const std::string& strIconFile);
    stage::SceneNode* m_pBoundTo = nullptr;
};

// One line of the pet screen's attribute and fetter lists.
class Pet_AttrInfoCtrl : public stage::CopyableComponent<Pet_AttrInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Name and value of a base attribute; both empty for an unknown index.
    void InitPetAttr(std::int32_t nIndex, std::int32_t nValue);
    // The value label only: text 1245 followed by the buff text.
    void InitPerBuffAttr(std::int32_t nIndex, std::int32_t nValue);

    stage::TextLabel* m_Label_attrname = nullptr;
    stage::TextLabel* m_Label_attrvalue = nullptr;

private:
    stage::SceneNode* m_pBoundTo = nullptr;
};
