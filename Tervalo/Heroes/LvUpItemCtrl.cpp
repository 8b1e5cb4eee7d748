/*
 * Fills one item cell from a table row and the master's bag. UpdateData binds the children first,
 * then works out how many copies are held; that count drives the text, its colour and the icon's
 * tint, while the quality drives the frame and the name's colour. The count, icon and name steps
 * are each skipped when their child was not found.
 */
#include "Tervalo/Heroes/LvUpItemCtrl.h"

#include <memory>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemTable.h"

namespace lvupitem {

constexpr std::int32_t kMaxRandQuality = 7;

// Gives zero when there is no master or no bag, so the cell then looks like one for an item that
// is not held.
std::int32_t HeldCount(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag ? bag->GetItemCount(nItemID) : 0;
}

}  // namespace lvupitem

void LvUpItemCtrl::Bind() {
    // Repeated calls stop here once bound. A different node triggers a fresh lookup, so the
    // pointers do not go on naming another node's children.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    using herocell::Find;
    m_Item_Icon = Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = Find<stage::ImageSprite>(node, "Item_Quality");
    m_Label_Count = Find<stage::TextLabel>(node, "Label_Count");
    m_Sprite_Sel = Find<stage::ImageSprite>(node, "Sprite_Sel");
    m_Item_name = Find<stage::TextLabel>(node, "Item_name");
}

void LvUpItemCtrl::UpdateData(const CItemPair* row, bool bSelected) {
    Bind();
    if (row == nullptr) {
        m_nItemID = 0;
        UICommon::ClearItemIcon(Node(), true, false);
        SetSel(false);
        return;
    }
    m_nItemID = row->m_nID;
    const std::int32_t count = lvupitem::HeldCount(m_nItemID);
    const bool bHave = count >= 1;
    const CColor_Configure& colours = CColor_Configure::Instance();
    if (m_Label_Count != nullptr) {
        m_Label_Count->SetText(stage::Format("{0}/{1}", count, 1));
        m_Label_Count->SetColour(colours.getColorex(bHave ? CC_Meet_Color : CC_NotMeet_Color));
    }
    if (m_Item_Icon != nullptr) {
        // Without an atlas for this icon file the sprite keeps its former one; the sprite name
        // below is set either way.
        if (auto atlas = uicommoncell::ItemAtlas(row->m_strIconFile, eShowType_Item)) m_Item_Icon->SetAtlas(atlas);
        m_Item_Icon->SetSpriteName(row->m_strIconFile);
        m_Item_Icon->SetColour(bHave ? stage::Colour::White() : herocell::kBlack);
    }
    m_nQuality = LogicCommon::RandItemQuality(m_nItemID, lvupitem::kMaxRandQuality);
    herocell::SetSprite(m_Item_Quality, stage::Format("QualityBg{0}", m_nQuality));
    if (m_Item_name != nullptr) {
        m_Item_name->SetText(row->m_strName);
        // The colour index is the quality plus 18, so quality 3 uses colour 21.
        m_Item_name->SetColour(colours.getColorex(m_nQuality + 18));
    }
    SetSel(bSelected);
}

void LvUpItemCtrl::SetSel(bool bSel) {
    Bind();
    m_bSel = bSel;
    herocell::Show(m_Sprite_Sel, bSel);
}

