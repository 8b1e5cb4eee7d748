/*
 * Fills one skill icon cell from a learnt skill, a table id, a bag book or just a quality and
 * child type. Each form binds the child widgets first, then sets icon, name and frame, and last
 * the stars and the selection mark. ShowRow is the shared path for the forms backed by a table
 * row. Widgets the node lacks stay null, and the setters allow for that.
 */
#include "Tervalo/Skills/Icon_LvUpSkillCtrl.h"

#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {
// The name colour index is this base plus the quality: quality 1 reads colour 19, quality 7 reads
// colour 25.
constexpr std::int32_t kIconQualityColourBase = 18;
constexpr std::int32_t kIconQualities = 7;
constexpr std::int32_t kIconChildTypes = 11;
}  // namespace

void Icon_LvUpSkillCtrl::Bind() {
    // Binding is repeated only when the node differs from the one last bound. A copy of the cell
    // that still carries the original's pointers thus finds its own children on its first use.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Item_Bg = herocell::Find<stage::ImageSprite>(node, "Item_Bg");
    m_Item_Icon = herocell::Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = herocell::Find<stage::ImageSprite>(node, "Item_Quality");
    m_Sprite_Select = herocell::Find<stage::ImageSprite>(node, "Sprite_Select");
    m_Item_name = herocell::Find<stage::TextLabel>(node, "Item_name");
    for (std::int32_t k = 0; k < kStars; ++k) {
        // Node names count from 1, the array from 0: m_Sprite_Star[0] is Sprite_Star1 and the last
        // is Sprite_Star12.
        const std::string name = "Sprite_Star" + std::to_string(k + 1);
        m_Sprite_Star[k] = herocell::Find<stage::ImageSprite>(node, name.c_str());
    }
}

void Icon_LvUpSkillCtrl::SetIcon(const std::string& strIcon) {
    if (m_Item_Icon == nullptr) return;
    // Without an icon name the node is switched off, so a reused cell does not keep showing the
    // previous picture.
    m_Item_Icon->Node()->SetActive(!strIcon.empty());
    if (strIcon.empty()) return;
    ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    m_Item_Icon->SetAtlas(atlases != nullptr ? atlases->GetItemAtlas(strIcon, eShowType_Item) : nullptr);
    m_Item_Icon->SetSpriteName(strIcon);
}

void Icon_LvUpSkillCtrl::SetName(const std::string& strName, std::int32_t nQuality) {
    m_strName = strName;
    if (m_Item_name == nullptr) return;
    m_Item_name->SetText(strName);
    // A quality outside 1 to 7 leaves the label's colour as it was; callers pass 0 with an empty
    // name for this.
    if (nQuality >= 1 && nQuality <= kIconQualities)
        m_Item_name->SetColour(CColor_Configure::Instance().getColorex(kIconQualityColourBase + nQuality));
}

void Icon_LvUpSkillCtrl::SetQuality(std::int32_t nQuality) {
    herocell::SetSprite(m_Item_Quality, stage::Format("QualityBg{0}", nQuality));
}

void Icon_LvUpSkillCtrl::ShowRow(std::int64_t nSkillID, std::int32_t nQuality) {
    const auto row = hero_rows::SkillRow(nSkillID);
    SetIcon(row ? row->m_strSkillIcon : std::string());
    if (row) SetName(row->GetSkillName(), nQuality);
    else SetName({}, 0);
    // The frame follows the given quality even when the row was not found and icon and name are
    // empty.
    SetQuality(nQuality);
}

void Icon_LvUpSkillCtrl::InitData(const CCharSkill* pSkill) {
    Bind();
    if (pSkill == nullptr) return ClearLvUpCtrl();
    const auto row = hero_rows::SkillRow(pSkill->GetSkillID());
    ShowRow(pSkill->GetSkillID(), row ? row->m_nQuality : 1);
    SetSkillStar(pSkill->GetSkillStar());
    SetSelect(false);
}

void Icon_LvUpSkillCtrl::InitData(std::int64_t nSkillID) {
    Bind();
    const auto row = hero_rows::SkillRow(nSkillID);
    ShowRow(nSkillID, row ? row->m_nQuality : 1);
    SetSkillStar(0);
    SetSelect(false);
}

void Icon_LvUpSkillCtrl::InitData(const CCharItem* pItem, bool bSelect) {
    Bind();
    if (pItem == nullptr) return ClearLvUpCtrl();
    // The book's own quality is used here, not the one in the skill row as in the two forms above.
    ShowRow(pItem->m_nItemID, pItem->m_nQuality);
    SetSkillStar(0);
    SetSelect(bSelect);
    // The cell remembers the book's only id, although its looks came from the table id, so two
    // books of the same skill can be told apart.
    m_nSkillID = pItem->nOnlyInt;
}

void Icon_LvUpSkillCtrl::InitDataByQuality(std::int32_t nQuality, std::int32_t nChildType) {
    Bind();
    SetIcon({});
    std::string name;
    if (nQuality >= 1 && nQuality <= kIconQualities) {
        // Both texts are found by offset. Quality 3 with child type 2 joins the row 3 after
        // eEnumType_SkillQuality1 and row 706 (704 + 2). An invalid quality gives an empty name,
        // whatever the child type.
        name = LogicCommon::TableString(eEnumType_SkillQuality1 + nQuality);
        if (nChildType >= 1 && nChildType <= kIconChildTypes)
            name += LogicCommon::TableString(eEnumType_SkillChildType + nChildType);
    }
    SetName(name, nQuality);
    SetQuality(nQuality);
    SetSkillStar(0);
    SetSelect(false);
}

void Icon_LvUpSkillCtrl::ClearLvUpCtrl() {
    Bind();
    SetIcon({});
    SetName({}, 0);
    SetQuality(1);
    SetSkillStar(0);
    m_nSkillID = 0;
}

void Icon_LvUpSkillCtrl::SetSkillStar(std::int32_t nStar) {
    // With nStar 3 the indexes 0 to 2 are shown and the rest hidden. Values of 0 or less hide all
    // twelve, and values above 12 show them all.
    for (std::int32_t k = 0; k < kStars; ++k) herocell::Show(m_Sprite_Star[k], nStar >= k + 1);
}

void Icon_LvUpSkillCtrl::SetSelect(bool bSelect) { herocell::Show(m_Sprite_Select, bSelect); }
