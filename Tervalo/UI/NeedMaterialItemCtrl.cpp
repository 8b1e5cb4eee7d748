/*
 * Fills a cell for one needed item. OnCreated finds the child widgets by name and stores them;
 * UpdateData then writes the name, the icon and the owned count against the needed one, skipping a
 * part whose widget is null.
 */
#include "Tervalo/UI/NeedMaterialItemCtrl.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

using uicommoncell::Child;
using uicommoncell::WidgetOf;

void NeedMaterialItemCtrl::OnCreated() {
    stage::SceneNode& node = *Node();
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
    m_Sprite = WidgetOf<stage::ImageSprite>(Child(node, "Sprite"));
    m_Sprite_Sel = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Sel"));
    m_MaterialItem = WidgetOf<stage::PushButton>(Child(node, "MaterialItem"));
}

void NeedMaterialItemCtrl::UpdateData(std::int32_t nItemID, std::int32_t nItemCount) {
    m_nItemID = nItemID;
    m_nItemCount = nItemCount;
    // Ids below 1 are not looked up. Without a row the name is emptied and the icon cleared, so a
    // reused cell keeps nothing of its former item.
    const std::shared_ptr<const CItemPair> row = nItemID >= 1 ? uicommoncell::ItemRow(nItemID) : nullptr;
    if (m_Label_Name != nullptr) {
        // The quality is an offset from the constant for quality 0: quality 3 takes the third
        // constant after it, so these constants must stay consecutive. The colour string goes in
        // front of the name.
        m_Label_Name->SetText(row ? CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_0 +
                                                                                row->GetFirstQuality()) +
                                        row->GetItemName()
                                  : std::string());
    }
    if (m_MaterialItem != nullptr) {
        stage::SceneNode* cell = m_MaterialItem->Node();
        const auto id = static_cast<std::uint16_t>(nItemID);
        if (row) {
            UICommon::SetItemBaseIcon(cell, id, row->GetFirstQuality(), 0, false, false, false, false, false, false,
                                      false, false);
        } else {
            UICommon::ClearItemIcon(cell, true, false);
        }
    }
    // The count does not depend on the row and is written even when the name is empty.
    if (m_Label_Count == nullptr) return;
    const CPack* bag = UICommon::MainRoleBag();
    // With no bag the player counts as owning 0.
    const std::int32_t owned = bag ? bag->GetItemCount(static_cast<std::uint16_t>(nItemID), false) : 0;
    // Owning exactly enough counts as full: for a need of 5, owning 5 picks the full string and
    // owning 4 the other.
    const std::string format = LogicCommon::TableString(owned >= nItemCount ? eEnumType_FullBagItemCount : eEnumType_NotBagItemCount);
    std::string text;
    // The format comes from a table, so it can only be checked at run time. Its first argument is
    // the owned count, its second the needed one. A failure is logged with the string's number,
    // and the label is still written.
    if (!stage::TryFormat(text, format, owned, nItemCount)) {
        DebugCustom::LogError("NeedMaterialItemCtrl: the count format of string " +
                              std::to_string(owned >= nItemCount ? eEnumType_FullBagItemCount : eEnumType_NotBagItemCount) + " is malformed");
    }
    m_Label_Count->SetText(text);
}
